#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velox {

// A lesson: steps that each set the scene up, ask the student for a prediction, and reveal the
// answer by showing the moment that decides it. Read from a lesson file (lesson_file.h); every
// value here has been checked against the ranges the program accepts.

// The file format's version this program reads; a file of a later version is refused.
inline constexpr int kLessonFormatVersion = 1;

// A text in the program's languages (en, de, fr, es), UTF-8. English is always present and is
// what a language without its own text shows.
struct LessonText {
    std::map<std::string, std::string, std::less<>> byLanguage;

    // The text in language (a code such as "de" or "de_CH"), else the English one.
    const std::string& In(std::string_view language) const;
};

// A moment of the crossing the scene reaches by running, named by what happens there.
enum class LessonMoment {
    RearOverLeftParked,     // the rear ship clock's centre reaches the left parked clock's
    RearOverRightParked,    // ... the right parked clock's
    FrontOverLeftParked,    // the front ship clock's centre reaches the left parked clock's
    FrontOverRightParked,   // ... the right parked clock's
    PulseLeavesLeftParked,  // a light pulse leaves the left parked clock
};

// Where the scene is to stand: a frame of the crossing, or the first frame of a moment.
struct LessonPlace {
    std::optional<int> frame;
    std::optional<LessonMoment> moment;
};

enum class SetupPanel { Readings, Diagram };
enum class LessonDiagramFrame { Parked, Ship };

// What a step sets up before it asks. Each setting left out keeps what the program shows.
struct LessonSetup {
    std::optional<double> speed;          // v/c, 0.01 to 0.999
    std::optional<LessonPlace> pausedAt;  // paused there; left out, the scene keeps running
    std::optional<std::vector<SetupPanel>> panels;  // exactly these panels open
    std::optional<bool> dialReadings;               // the clock readings on the dials
    std::optional<LessonDiagramFrame> diagramFrame;
};

// A reading of the frame on screen (readings.h), or one of the clocks' elapsed times since the
// step's setup.
enum class LessonReading {
    Frame,
    Velocity,
    VOverC,
    Gamma,
    ParkedClock,
    RearClock,
    FrontClock,
    Lag,
    ShipLength,
    RearFaceWidth,
    FrontFaceWidth,
    ParkedElapsed,
    RearElapsed,
    FrontElapsed,
};

// A statement about the readings at the deciding moment: reading compared with a number or with
// another reading. Near holds within tolerance.
struct LessonCondition {
    enum class Compare { Less, Greater, Near };
    LessonReading reading = LessonReading::Frame;
    Compare compare = Compare::Less;
    std::optional<double> value;
    std::optional<LessonReading> otherReading;
    double tolerance = 0;
};

struct LessonChoice {
    LessonText text;
    std::optional<LessonCondition> holds;  // true at the deciding moment when this choice is right
};

// A number to predict: its answer within tolerance, in unit, decided by one reading.
struct LessonNumber {
    double answer = 0;
    double tolerance = 0;
    std::string unit;
    LessonReading reading = LessonReading::Frame;
};

struct LessonAsk {
    LessonText question;
    std::vector<LessonChoice> choices;   // either choices and answer...
    int answer = 0;                      // index into choices
    std::optional<LessonNumber> number;  // ... or a number
    bool confidence = false;             // also ask "how sure are you?"
};

struct LessonReveal {
    std::optional<LessonPlace> at;      // the deciding moment; left out, the setup's
    bool stepFrames = false;            // reach it frame by frame (true) or run there
    std::vector<LessonReading> marked;  // the readings that decide
    LessonText explanation;
};

struct LessonStep {
    LessonSetup setup;
    LessonAsk ask;
    LessonReveal reveal;
};

struct Lesson {
    std::string name;  // lower case, digits and hyphens: what --lesson and ?lesson= take
    LessonText title;
    std::vector<LessonStep> steps;
};

// The names the files use, and back; the name functions return empty for no such name.
std::string_view MomentName(LessonMoment moment);
std::optional<LessonMoment> MomentNamed(std::string_view name);
std::string_view ReadingName(LessonReading reading);
std::optional<LessonReading> ReadingNamed(std::string_view name);

}  // namespace velox
