/*
 * Builds the ReadMe text as a list of lines: a title put together at run time, followed by the
 * entries of a fixed table. QT_TRANSLATE_NOOP only marks a literal for the translation tools and
 * leaves it unchanged, so the table holds plain English source texts. The lookup happens in
 * ReadMeLines, with whatever translators are installed at the time of the call. The context
 * "velox::ReadMe" and the English text together form the lookup key, so both must be the same in
 * the marking and in the lookup, and rewording a paragraph detaches it from its existing
 * translations.
 */
#include "readme_text.h"

#include <QCoreApplication>
#include <iterator>

#include "copyright.h"

namespace velox {
namespace {

// Lines 2 to 54; line 1 carries the copyright notice and is built below. Each paragraph and
// heading is one text for translators; the structure around them stays as it is.
constexpr const char* kBody[] = {
    "",
    // 3
    QT_TRANSLATE_NOOP(
        "velox::ReadMe",
        "Pat Example wrote this program on 14 March 1998, the day of the year on which Albert "
        "Einstein was born, back in 1879."),
    "",
    // 5
    QT_TRANSLATE_NOOP("velox::ReadMe",
                      "Albert Einstein, \"Relativity\", (date of edition), (publisher)."),
    "",
    // 7
    QT_TRANSLATE_NOOP("velox::ReadMe", "The following text was updated on 2/20/99."),
    "",
    // 9
    QT_TRANSLATE_NOOP("velox::ReadMe", "What this program shows you:"),
    // 10
    "===",
    "",
    // 12
    QT_TRANSLATE_NOOP(
        "velox::ReadMe",
        "This program applies the Lorentz transformations to work out the position, shape and time "
        "of clocks that travel relative to a fixed frame of reference. You choose the speed of an "
        "imaginary spaceship and watch the clock at each end of that moving ship. A second, "
        "identical spaceship stands parked and also carries a clock at each of its ends; from on "
        "board this parked ship we watch the other one as it goes by. Our ship has a laser "
        "transmitter that fires light pulses in two directions, so we can use it to measure the "
        "speed of light."),
    "",
    // 14
    QT_TRANSLATE_NOOP(
        "velox::ReadMe",
        "The number at the left end of the main window's status bar is the spaceship's speed as it "
        "passes our parked ship. A value of 1.0 would be the speed of light, which can never be "
        "reached; the reason why comes later on."),
    "",
    // 16
    QT_TRANSLATE_NOOP("velox::ReadMe", "Two things will be evident from this demonstration."),
    "",
    // 18
    QT_TRANSLATE_NOOP(
        "velox::ReadMe",
        "First: the speed of light measured on board each of the two ships comes out as the very "
        "same number. This is lucky, because if the speed of light changed, engineers could not "
        "use the equations of electromagnetism to design a radio: the wavelength multiplied by the "
        "frequency equals the speed of light, and things would soon get out of control."),
    "",
    // 20
    QT_TRANSLATE_NOOP(
        "velox::ReadMe",
        "Second: think of the clocks as momentum clocks, an almost frictionless mechanism in which "
        "masses keep circling around, and picture the clock faces turned at right angles to the "
        "direction of travel, that is, ninety degrees away from the way they are drawn here. The "
        "masses then move perpendicular to the ship's velocity, and special relativity tells us "
        "that their momentum in that direction stays constant. Momentum is mass times velocity. "
        "Seen from our ship, the masses inside the moving clocks creep around very slowly, and "
        "since their momentum has not changed, we have to conclude that those clock masses must be "
        "getting huge, and ever larger as the ship goes faster and faster."),
    "",
    // 22
    QT_TRANSLATE_NOOP(
        "velox::ReadMe",
        "How, then, can the ship be driven forward if it grows so massive? A laser beam pushing "
        "the ship along would no longer be able to shove such an enormous mass. And if the ship "
        "throws mass or energy out behind it to gain speed, we look at that exhaust, which is "
        "slowed down as well in our eyes, and judge that the ship will never get anywhere at all "
        "with so tiny an amount of it being pushed out."),
    "",
    // 24
    QT_TRANSLATE_NOOP(
        "velox::ReadMe",
        "So the speed of light is a tough obstacle, a speed limit that no ship can cross. On the "
        "other hand the limit is rather a nice one, because close to it even a very long-distance "
        "trip goes by very fast for the traveller who is on board the ship."),
    "",
    // 26
    QT_TRANSLATE_NOOP(
        "velox::ReadMe",
        "Special relativity has been put to the test in many experiments; for example, the atomic "
        "clocks on board the moving GPS satellites change their rates just as special relativity "
        "says they should. Those clocks also change through general relativity, in which mass "
        "curves the space-time around it, but such effects are small and this demonstration "
        "ignores them."),
    "",
    // 28
    QT_TRANSLATE_NOOP("velox::ReadMe", "Keys that do things:"),
    // 29
    "===",
    "",
    // 31
    QT_TRANSLATE_NOOP(
        "velox::ReadMe",
        "The Up arrow key increases the spaceship's speed and the Down arrow key decreases it. "
        "PgUp and PgDn increase or decrease the speed by a larger amount. Home sets the maximum "
        "speed and End sets the minimum speed. Leave the program with the Esc key or by closing "
        "its window."),
    "",
    // 33
    QT_TRANSLATE_NOOP("velox::ReadMe",
                      "Calculating the speed of light on board each of the spaceships:"),
    // 34
    "===",
    "",
    // 36
    QT_TRANSLATE_NOOP(
        "velox::ReadMe",
        "Our reference frame is the stationary (lower) clocks. Imagine a row of high-speed cameras "
        "that snap pictures of the ship's clocks as they go by."),
    "",
    // 38
    QT_TRANSLATE_NOOP(
        "velox::ReadMe",
        "Our left clock sends out a laser pulse every time it completes one full rotation. The "
        "pulses reach our second clock after one and a half rotations of our clocks. Since speed "
        "is travel distance divided by travel time, the speed of light is the distance between the "
        "stationary clocks divided by 1.5 rotations, or, in the units of this demonstration, the "
        "distance between clocks per 1.5 clock revolutions."),
    "",
    // 40
    QT_TRANSLATE_NOOP(
        "velox::ReadMe",
        "From our point of view the moving right clock always lags behind the moving left clock, "
        "because distance and time are coupled in special relativity. Yet on board the ship that "
        "carries them, the two clocks always agree and show exactly the same time."),
    "",
    // 42
    QT_TRANSLATE_NOOP(
        "velox::ReadMe",
        "Set the speed to about 0.6 times the speed of light. In our frame the moving right clock "
        "then falls close to one revolution behind the moving left clock, and the pulses heading "
        "right take 2.5 revolutions of the moving clocks to cover the distance between them. Now "
        "measure on board the ship: the travel time runs from 0, the reading of the moving left "
        "clock when the pulse passes it, to the reading of the moving right clock when the pulse "
        "reaches it, which is -1.0 (the lag) plus 2.5 revolutions, that is 1.5. This is the same "
        "travel time that we found for the stationary clocks. So the crew of the moving ship also "
        "gets the distance between clocks per 1.5 revolutions for the speed of light, which is the "
        "very same value that we got ourselves."),
    "",
    // 44
    QT_TRANSLATE_NOOP(
        "velox::ReadMe",
        "It works the other way as well. The pulses heading left reach the moving right clock at "
        "time 0 and then reach the moving left clock 0.5 revolutions later. Counting from time 0 "
        "at the right clock to the reading of the left clock, which is 1.0 (its lead) plus 0.5 "
        "revolutions, the travel time is 1.5, so once again the speed of light comes out as the "
        "distance between clocks per 1.5 revolutions."),
    "",
    // 46
    QT_TRANSLATE_NOOP("velox::ReadMe", "Squished slow-running clocks:"),
    // 47
    "===",
    "",
    // 49
    QT_TRANSLATE_NOOP(
        "velox::ReadMe",
        "Watch the clocks get squished and run slower as the speed goes up; this is really what we "
        "would see. The passengers do not look squished to one another, but they age very slowly "
        "compared with us. They reach nearby stars in weeks and could in principle visit anywhere "
        "in the universe within their lifetimes, yet when they return to Earth a long time will "
        "have passed."),
    "",
    // 51
    QT_TRANSLATE_NOOP("velox::ReadMe", "Better ships will pick passengers up along the way:"),
    // 52
    "===",
    "",
    // 54
    QT_TRANSLATE_NOOP(
        "velox::ReadMe",
        "Suppose a first ship is sent off at high speed on a mission to the stars. More advanced "
        "ships may reach it in perhaps weeks of ship time, which is decades of Earth time, and "
        "pick up its passengers, who will then be younger than their own great-great-grandchildren "
        "riding on the faster ships. The process repeats itself with ever more advanced ships, and "
        "the passengers get to see Earth's future in extreme fast forward as they visit the "
        "stars."),
};

// The table has to hold 53 entries, the 54 lines less the title, or the build stops. A new
// paragraph with its empty line makes 55 entries, so kReadMeLineCount must then become 56. The
// check also catches a forgotten comma: neighbouring string literals are joined by the compiler,
// which would silently merge two lines into one and leave 52 entries. It does not look at the
// order, nor at the line numbers in the table's comments, which have to be kept up by hand.
static_assert(std::size(kBody) == kReadMeLineCount - 1);

}  // namespace

QStringList ReadMeLines() {
    // The title goes in first and by itself, because it is the one line with a placeholder. It is
    // looked up with %1 still in place and the notice is filled in afterwards, so the lookup key
    // does not depend on the notice. A translation has to keep %1: without it arg() has nowhere to
    // put the notice, and the title would appear without one. The notice is decoded as UTF-8, so
    // characters beyond ASCII in it come out correctly.
    QStringList lines;
    // Room for the title and the whole table at once, so the list does not have to grow while it
    // is filled. This affects only speed: the number of lines returned comes from the appends, not
    // from this value.
    lines.reserve(kReadMeLineCount);
    //: The ReadMe's title line; %1 is the copyright notice, which stays in English.
    lines.append(QCoreApplication::translate("velox::ReadMe",
                                             "'VELOX.EXE' - SPECIAL RELATIVITY DEMONSTRATION %1")
                     .arg(QString::fromUtf8(kCopyrightNotice)));
    // Empty lines and underlines are not translated; translate() returns them as they are.
    for (const char* line : kBody) lines.append(QCoreApplication::translate("velox::ReadMe", line));
    // The list now has kReadMeLineCount entries, the title and the 53 of the table. The table's
    // entries went through translate() alone, without arg(), so a "%1" written in a paragraph
    // would be shown literally.
    return lines;
}

}  // namespace velox
