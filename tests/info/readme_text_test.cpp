/*
 * Pins the 54 lines of the ReadMe text by number, counted from 1. Eight lines are matched word for
 * word, five are underlines, 24 are empty, and the remaining 17 are paragraphs held only to a
 * length and some facts. Adding or removing a line therefore shifts the numbers of all later lines
 * in the tables of these tests.
 */
#include "readme_text.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "copyright.h"

namespace velox {
namespace {

// Turns a line number from 1 to 54 into a list index; other numbers are out of range for at().
QString Line(int number) {
    return ReadMeLines().at(number - 1);
}

TEST(ReadMeText, FiftyFourLinesEndingWithTheParagraphAboutBetterShips) {
    const QStringList lines = ReadMeLines();
    ASSERT_EQ(lines.size(), 54);
    EXPECT_FALSE(lines.last().isEmpty());
    EXPECT_TRUE(lines.last().contains(QStringLiteral("great-great-grandchildren")));
    // A break inside a line would show as an extra line in the window while the list still counted
    // 54.
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            << line.toStdString();
    }
}

TEST(ReadMeText, QuotedLinesExactly) {
    const std::pair<int, QString> quoted[] = {
        {1, QStringLiteral("'VELOX.EXE' - SPECIAL RELATIVITY DEMONSTRATION ") +
                QString::fromUtf8(kCopyrightNotice)},
        {7, QStringLiteral("The following text was updated on 2/20/99.")},
        {9, QStringLiteral("What this program shows you:")},
        {16, QStringLiteral("Two things will be evident from this demonstration.")},
        {28, QStringLiteral("Keys that do things:")},
        {33, QStringLiteral("Calculating the speed of light on board each of the spaceships:")},
        {46, QStringLiteral("Squished slow-running clocks:")},
        {51, QStringLiteral("Better ships will pick passengers up along the way:")},
    };
    for (const auto& [number, text] : quoted) EXPECT_EQ(Line(number), text) << "line " << number;
}

TEST(ReadMeText, HeadingsUnderlinedWithThreeEqualsSignsThenAnEmptyLine) {
    for (int heading : {9, 28, 33, 46, 51}) {
        EXPECT_EQ(Line(heading + 1), QStringLiteral("===")) << "under line " << heading;
        EXPECT_EQ(Line(heading + 2), QString()) << "after line " << heading;
    }
    // The lead-in sentence is no heading.
    EXPECT_EQ(Line(17), QString());
    // Only an entry equal to the whole of "===" counts, so a sixth underline elsewhere fails.
    EXPECT_EQ(ReadMeLines().count(QStringLiteral("===")), 5);
}

TEST(ReadMeText, EmptyLinesWhereTheTableHasThem) {
    const QList<int> empty = {2,  4,  6,  8,  11, 13, 15, 17, 19, 21, 23, 25,
                              27, 30, 32, 35, 37, 39, 41, 43, 45, 48, 50, 53};
    for (int number = 1; number <= 54; ++number) {
        // Compares both ways: a listed line with text fails, and so does an unlisted line without
        // any.
        EXPECT_EQ(Line(number).isEmpty(), empty.contains(number)) << "line " << number;
    }
}

// What a reworded paragraph must still meet: line counts from 1, length is in QChars, and facts
// are case-sensitive pieces of the text.
struct ParagraphCase {
    int line;
    int length;
    // Facts the line must keep, in its own words around them.
    QStringList facts;
};

TEST(ReadMeText, OurParagraphsKeepTheirLengthWithinTenPercentAndTheirFacts) {
    const ParagraphCase paragraphs[] = {
        {3, 117, {"14 March", "Albert Einstein", "1879"}},
        {5, 61, {"Einstein", "Relativity", "date", "publisher"}},
        {12, 532, {"Lorentz transformations", "laser", "speed of light"}},
        {14, 207, {"status bar", "1.0", "speed of light"}},
        {18, 339, {"First:", "wavelength", "frequency", "radio"}},
        {20, 699, {"Second:", "momentum", "ninety degrees", "mass times velocity", "huge"}},
        {22, 406, {"laser", "exhaust"}},
        {24, 252, {"speed limit"}},
        {26, 356, {"GPS", "general relativity", "space-time"}},
        {31, 273, {"Up", "Down", "PgUp", "PgDn", "Home", "End", "Esc"}},
        {36, 150, {"stationary (lower) clocks", "high-speed cameras"}},
        {38, 412, {"one and a half rotations", "1.5"}},
        {40, 253, {"lags", "same time"}},
        {42, 752, {"0.6", "one revolution", "2.5 revolutions", "-1.0 (the lag)", "1.5"}},
        {44, 400, {"0.5 revolutions", "1.0 (its lead)", "1.5"}},
        {49, 369, {"squished", "weeks", "universe"}},
        {54, 454, {"weeks of ship time", "decades of Earth time", "great-great-grandchildren"}},
    };
    for (const ParagraphCase& paragraph : paragraphs) {
        const QString text = Line(paragraph.line);
        // A tenth either way: for 117 the tolerance is 11.7, so lengths from 106 to 128 pass.
        EXPECT_NEAR(text.size(), paragraph.length, paragraph.length / 10.0)
            << "line " << paragraph.line;
        for (const QString& fact : paragraph.facts) {
            EXPECT_TRUE(text.contains(fact))
                << "line " << paragraph.line << " lacks " << fact.toStdString();
        }
    }
}

}  // namespace
}  // namespace velox
