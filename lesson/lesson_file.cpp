/*
 * Turns the JSON text of a lesson into a Lesson, or into a list of problems with their lines and
 * field paths. ReadLessonFile checks the size, loads the bytes and hands them to ParseLessonText,
 * which parses them, finds the lines of the fields and lets LessonReader walk the tree from the
 * root down to steps, choices and conditions. The reader's methods add to one shared error list
 * and carry on after a problem, handing back a default or empty value for what they refused. The
 * Lesson is therefore fit for use only while that list is empty, which ParseLessonText checks at
 * the end.
 */
#include "lesson_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "json_key_lines.h"

namespace velox {
namespace {

using json = nlohmann::json;

constexpr double kMinSpeed = 0.01;  // the scene's own limits for v/c
constexpr double kMaxSpeed = 0.999;
// The scene's frame counter runs from 1 to 32759 before it wraps.
constexpr int kFirstFrame = 1;
constexpr int kLastFrame = 32759;
constexpr std::size_t kMaxSteps = 50;
constexpr std::size_t kMinChoices = 2;
constexpr std::size_t kMaxChoices = 6;
constexpr std::size_t kMaxTextBytes = 2000;
constexpr std::size_t kMaxNameBytes = 64;
constexpr std::size_t kMaxUnitBytes = 16;
constexpr std::array<std::string_view, 4> kLanguages = {"en", "de", "fr", "es"};

template <typename Names>
std::string Listed(const Names& names) {
    std::string text;
    for (std::string_view name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

// Writes the number through the JSON library, which gives the shortest digits that read back as
// the same value: 0.01 comes out as "0.01", where std::to_string would give "0.010000".
std::string NumberText(double value) {
    json number = value;
    return number.dump();
}

// Reads the parsed file into a Lesson, collecting one error per problem with its line.
class LessonReader {
  public:
    LessonReader(const JsonKeyLines& lines, std::vector<LessonFileError>& errors)
        : lines_(lines), errors_(errors) {}

    // Returns whatever could be read, even after errors, so the result may hold default steps or
    // empty names. The caller must look at the error list before it uses the lesson.
    Lesson Read(const json& root) {
        Lesson lesson;
        if (!IsObject(root, "")) return lesson;
        Known(root, "", {"version", "name", "title", "steps"});
        if (const json* version = Field(root, "", "version", true)) {
            if (!version->is_number_integer()) {
                Error("version", "must be a whole number");
            } else if (const auto v = version->get<long long>(); v > kLessonFormatVersion) {
                Error("version", "is " + std::to_string(v) +
                                     ": the file is for a later Velox (this "
                                     "one reads version " +
                                     std::to_string(kLessonFormatVersion) + ")");
            } else if (v < 1) {
                Error("version", "must be 1");
            }
        }
        if (const json* name = Field(root, "", "name", true)) lesson.name = ReadName(*name, "name");
        if (const json* title = Field(root, "", "title", true))
            lesson.title = ReadText(*title, "title");
        if (const json* steps = Field(root, "", "steps", true)) {
            if (!steps->is_array() || steps->empty() || steps->size() > kMaxSteps) {
                Error("steps", "must be a list of 1 to " + std::to_string(kMaxSteps) + " steps");
            } else {
                // A step with errors is still appended, so the position in lesson.steps stays the
                // index in the file and in the error paths.
                for (std::size_t i = 0; i < steps->size(); ++i)
                    lesson.steps.push_back(ReadStep((*steps)[i], ElementPath("steps", i)));
            }
        }
        return lesson;
    }

  private:
    // The path serves twice, as the field shown to the user and as the key for finding the line,
    // so callers build it with ChildPath and ElementPath and not by hand.
    void Error(std::string_view path, std::string message) {
        errors_.push_back({lines_.LineOf(path), std::string(path), std::move(message)});
    }

    // Guards the methods that read an object with fixed fields. On false the error is already
    // recorded and the caller returns its default value at once, since Known and Field expect an
    // object.
    bool IsObject(const json& value, std::string_view path) {
        if (value.is_object()) return true;
        Error(path, "must be an object ({ ... })");
        return false;
    }

    // Names every key of object that is not one of known.
    void Known(const json& object, std::string_view path,
               std::initializer_list<std::string_view> known) {
        // A braced list gives a template nothing to deduce its type from, so the type is fixed as
        // initializer_list before the list is passed on. ReadText calls KnownIn directly with its
        // array of languages.
        KnownIn(object, path, known);
    }
    template <typename Names>
    void KnownIn(const json& object, std::string_view path, const Names& known) {
        for (const auto& [key, value] : object.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end())
                Error(ChildPath(path, key), "unknown field (known here: " + Listed(known) + ")");
        }
    }

    // Returns a pointer into the parsed document, valid as long as the root in ParseLessonText. A
    // missing field has no line of its own, so the error is filed under the object that lacks it.
    // A key whose value is JSON null counts as found and is then refused by the code that reads
    // its kind.
    const json* Field(const json& object, std::string_view path, const char* key, bool required) {
        const auto found = object.find(key);
        if (found != object.end()) return &*found;
        if (required) Error(path, std::string("lacks the field \"") + key + "\"");
        return nullptr;
    }

    std::string ReadName(const json& value, std::string_view path) {
        // The string test has to come first, as get_ref throws for a value of another kind. The
        // characters are compared as ASCII ranges: "time-2" passes, while "Time 2" fails at the
        // capital T.
        const bool valid =
            value.is_string() && !value.get_ref<const std::string&>().empty() &&
            value.get_ref<const std::string&>().size() <= kMaxNameBytes &&
            std::all_of(value.get_ref<const std::string&>().begin(),
                        value.get_ref<const std::string&>().end(), [](char c) {
                            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
                        });
        if (!valid) {
            Error(path, "must be a name of lower-case letters, digits and hyphens (up to " +
                            std::to_string(kMaxNameBytes) + ")");
            return {};
        }
        return value.get<std::string>();
    }

    LessonText ReadText(const json& value, std::string_view path) {
        LessonText text;
        if (!value.is_object()) {
            Error(path, "must be an object of texts by language, such as {\"en\": \"...\"}");
            return text;
        }
        KnownIn(value, path, kLanguages);
        for (const auto& [language, shown] : value.items()) {
            // KnownIn has already reported this key.
            if (std::find(kLanguages.begin(), kLanguages.end(), language) == kLanguages.end())
                continue;
            const std::string at = ChildPath(path, language);
            if (!shown.is_string() || shown.get_ref<const std::string&>().empty() ||
                shown.get_ref<const std::string&>().size() > kMaxTextBytes) {
                Error(at, "must be a text of 1 to " + std::to_string(kMaxTextBytes) + " bytes");
                continue;
            }
            text.byLanguage.emplace(language, shown.get<std::string>());
        }
        // Asks the JSON and not the texts collected so far: an "en" entry that is there but empty
        // was reported in the loop and would otherwise be reported again as lacking.
        if (!value.contains("en")) Error(path, "lacks the English text (\"en\")");
        return text;
    }

    std::optional<bool> ReadBool(const json& value, std::string_view path) {
        if (value.is_boolean()) return value.get<bool>();
        Error(path, "must be true or false");
        return std::nullopt;
    }

    // Accepts JSON integers as well as fractions and includes both bounds. For a speed, the value
    // 1 is refused with "is 1.0, out of range (0.01 to 0.999)".
    std::optional<double> ReadNumber(const json& value, std::string_view path, double min,
                                     double max) {
        if (!value.is_number()) {
            Error(path, "must be a number");
            return std::nullopt;
        }
        const double number = value.get<double>();
        if (!(number >= min && number <= max)) {
            Error(path, "is " + NumberText(number) + ", out of range (" + NumberText(min) + " to " +
                            NumberText(max) + ")");
            return std::nullopt;
        }
        return number;
    }

    // A value written as 100.0 is refused, because the library stores it as a floating-point
    // number. The range is checked on long long before the value is narrowed to int.
    std::optional<int> ReadFrame(const json& value, std::string_view path) {
        if (!value.is_number_integer() || value.get<long long>() < kFirstFrame ||
            value.get<long long>() > kLastFrame) {
            Error(path, "must be a whole frame from " + std::to_string(kFirstFrame) + " to " +
                            std::to_string(kLastFrame));
            return std::nullopt;
        }
        return value.get<int>();
    }

    // The function passed as named decides what is accepted; what and known only fill the error
    // message. A value that is not a string gets the same message as an unknown name.
    template <typename Value>
    std::optional<Value> ReadNamed(const json& value, std::string_view path,
                                   std::optional<Value> (*named)(std::string_view),
                                   std::string_view what, std::string_view known) {
        if (value.is_string()) {
            if (const auto found = named(value.get_ref<const std::string&>())) return found;
        }
        Error(path, "must be " + std::string(what) + " (" + std::string(known) + ")");
        return std::nullopt;
    }

    std::optional<LessonMoment> ReadMoment(const json& value, std::string_view path) {
        // The names listed here are message text only. A moment added to MomentNamed has to be
        // added here by hand, or the message will not offer it. The same goes for ReadReading and
        // ReadingNamed.
        return ReadNamed<LessonMoment>(
            value, path, &MomentNamed, "a moment",
            "rear-over-left-parked, rear-over-right-parked, front-over-left-parked, "
            "front-over-right-parked, pulse-leaves-left-parked");
    }

    std::optional<LessonReading> ReadReading(const json& value, std::string_view path) {
        return ReadNamed<LessonReading>(
            value, path, &ReadingNamed, "a reading",
            "frame, velocity, v_over_c, gamma, parked_clock, rear_clock, front_clock, lag, "
            "ship_length, rear_face_width, front_face_width, parked_elapsed, rear_elapsed, "
            "front_elapsed");
    }

    // "frame" or "moment" of object, not both.
    std::optional<LessonPlace> ReadPlace(const json& object, std::string_view path) {
        // Neither field is required, since a setup or reveal may have no place. No place, both
        // places and a wrong place all come back as nullopt; only the last two leave an error.
        const json* frame = Field(object, path, "frame", false);
        const json* moment = Field(object, path, "moment", false);
        if (frame == nullptr && moment == nullptr) return std::nullopt;
        if (frame != nullptr && moment != nullptr) {
            Error(ChildPath(path, "moment"), "cannot be given together with \"frame\"");
            return std::nullopt;
        }
        LessonPlace place;
        if (frame != nullptr) place.frame = ReadFrame(*frame, ChildPath(path, "frame"));
        if (moment != nullptr) place.moment = ReadMoment(*moment, ChildPath(path, "moment"));
        // A place is returned only when its one field was read, so callers may take it that if
        // frame is empty, moment is set.
        if (!place.frame && !place.moment) return std::nullopt;
        return place;
    }

    LessonStep ReadStep(const json& value, const std::string& path) {
        LessonStep step;
        if (!IsObject(value, path)) return step;
        Known(value, path, {"setup", "ask", "reveal"});
        if (const json* setup = Field(value, path, "setup", false))
            step.setup = ReadSetup(*setup, ChildPath(path, "setup"));
        if (const json* ask = Field(value, path, "ask", true))
            step.ask = ReadAsk(*ask, ChildPath(path, "ask"));
        if (const json* reveal = Field(value, path, "reveal", true))
            step.reveal = ReadReveal(*reveal, ChildPath(path, "reveal"));
        // A setup place that is there but wrong has its own error already.
        const json* setup = Field(value, path, "setup", false);
        // Looks at the raw JSON because pausedAt is empty both when no place was given and when
        // the given one was refused. With "frame": 0 in the setup, CheckOrder could otherwise add
        // that the setup needs a frame, though one was given.
        const bool setupNamesPlace = setup != nullptr && setup->is_object() &&
                                     (setup->contains("frame") || setup->contains("moment"));
        if (!setupNamesPlace || step.setup.pausedAt) CheckOrder(step, path);
        return step;
    }

    LessonSetup ReadSetup(const json& value, const std::string& path) {
        LessonSetup setup;
        if (!IsObject(value, path)) return setup;
        Known(value, path,
              {"speed", "frame", "moment", "panels", "dial_readings", "diagram_frame"});
        // An absent speed stays empty and does not become a default, so RehearseLesson can tell
        // when to keep the speed of the step before.
        if (const json* speed = Field(value, path, "speed", false))
            setup.speed = ReadNumber(*speed, ChildPath(path, "speed"), kMinSpeed, kMaxSpeed);
        setup.pausedAt = ReadPlace(value, path);
        if (const json* panels = Field(value, path, "panels", false))
            setup.panels = ReadPanels(*panels, ChildPath(path, "panels"));
        if (const json* dials = Field(value, path, "dial_readings", false))
            setup.dialReadings = ReadBool(*dials, ChildPath(path, "dial_readings"));
        if (const json* frame = Field(value, path, "diagram_frame", false)) {
            const std::string at = ChildPath(path, "diagram_frame");
            // Comparing a JSON value with a string is just false for other kinds, so a number or
            // null lands in the error branch without throwing.
            if (*frame == "parked")
                setup.diagramFrame = LessonDiagramFrame::Parked;
            else if (*frame == "ship")
                setup.diagramFrame = LessonDiagramFrame::Ship;
            else
                Error(at, "must be \"parked\" or \"ship\"");
        }
        return setup;
    }

    // An empty list is valid and gives an empty vector, which is not the same as no "panels" field
    // at all: LessonStepJson writes [] for the one and null for the other.
    std::optional<std::vector<SetupPanel>> ReadPanels(const json& value, const std::string& path) {
        if (!value.is_array()) {
            Error(path, "must be a list of panels (\"readings\", \"diagram\")");
            return std::nullopt;
        }
        std::vector<SetupPanel> panels;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const json& panel = value[i];
            std::optional<SetupPanel> read;
            if (panel == "readings") read = SetupPanel::Readings;
            if (panel == "diagram") read = SetupPanel::Diagram;
            if (!read) {
                Error(ElementPath(path, i), "must be \"readings\" or \"diagram\"");
            } else if (std::find(panels.begin(), panels.end(), *read) != panels.end()) {
                Error(ElementPath(path, i), "names a panel twice");
            } else {
                panels.push_back(*read);
            }
        }
        return panels;
    }

    LessonAsk ReadAsk(const json& value, const std::string& path) {
        LessonAsk ask;
        if (!IsObject(value, path)) return ask;
        Known(value, path, {"question", "choices", "answer", "number", "confidence"});
        if (const json* question = Field(value, path, "question", true))
            ask.question = ReadText(*question, ChildPath(path, "question"));
        if (const json* confidence = Field(value, path, "confidence", false))
            ask.confidence = ReadBool(*confidence, ChildPath(path, "confidence")).value_or(false);
        const json* choices = Field(value, path, "choices", false);
        const json* number = Field(value, path, "number", false);
        const json* answer = Field(value, path, "answer", false);
        // The two tests agree when both fields are given or both are missing, the cases that leave
        // the kind of question open.
        if ((choices == nullptr) == (number == nullptr)) {
            Error(path, "must have either \"choices\" (with \"answer\") or \"number\"");
            return ask;
        }
        if (number != nullptr) {
            if (answer != nullptr)
                Error(ChildPath(path, "answer"), "belongs to choices; a number has its own");
            // Stays empty if any part of the number is wrong. The step would then look like a
            // question with choices, but the recorded error keeps the lesson from being handed
            // out.
            ask.number = ReadNumberAsked(*number, ChildPath(path, "number"));
            return ask;
        }
        const std::string choicesPath = ChildPath(path, "choices");
        if (!choices->is_array() || choices->size() < kMinChoices ||
            choices->size() > kMaxChoices) {
            Error(choicesPath, "must be a list of " + std::to_string(kMinChoices) + " to " +
                                   std::to_string(kMaxChoices) + " choices");
            return ask;
        }
        // A choice with errors still takes its place in the list, because answer is an index into
        // it.
        for (std::size_t i = 0; i < choices->size(); ++i)
            ask.choices.push_back(ReadChoice((*choices)[i], ElementPath(choicesPath, i)));
        if (answer == nullptr) {
            Error(path, "lacks the field \"answer\" (the number of the right choice, from 0)");
        } else if (!answer->is_number_integer() || answer->get<long long>() < 0 ||
                   answer->get<long long>() >= static_cast<long long>(choices->size())) {
            // Counted from 0: three choices allow 0, 1 and 2. The size is at least kMinChoices
            // here, so subtracting 1 cannot wrap below zero.
            Error(ChildPath(path, "answer"), "must be the number of the right choice, 0 to " +
                                                 std::to_string(choices->size() - 1));
        } else {
            ask.answer = answer->get<int>();
        }
        return ask;
    }

    LessonChoice ReadChoice(const json& value, const std::string& path) {
        LessonChoice choice;
        if (!IsObject(value, path)) return choice;
        Known(value, path, {"text", "holds"});
        if (const json* text = Field(value, path, "text", true))
            choice.text = ReadText(*text, ChildPath(path, "text"));
        if (const json* holds = Field(value, path, "holds", false))
            choice.holds = ReadCondition(*holds, ChildPath(path, "holds"));
        return choice;
    }

    // Reads a comparison of one reading with a number or with another reading. {"reading":
    // "gamma", "near": 2, "within": 0.01} gives compare Near, value 2 and tolerance 0.01, while
    // {"reading": "rear_clock", "less_than": "front_clock"} fills otherReading in place of value.
    std::optional<LessonCondition> ReadCondition(const json& value, const std::string& path) {
        if (!IsObject(value, path)) return std::nullopt;
        Known(value, path, {"reading", "less_than", "greater_than", "near", "within"});
        LessonCondition condition;
        const json* reading = Field(value, path, "reading", true);
        if (reading == nullptr) return std::nullopt;
        const auto read = ReadReading(*reading, ChildPath(path, "reading"));
        if (!read) return std::nullopt;
        condition.reading = *read;
        const json* compared = nullptr;
        // With two comparison keys the later one in the list overwrites compared and compare, but
        // the count of 2 then refuses the condition.
        int comparisons = 0;
        for (const auto& [key, compare] :
             {std::pair{"less_than", LessonCondition::Compare::Less},
              std::pair{"greater_than", LessonCondition::Compare::Greater},
              std::pair{"near", LessonCondition::Compare::Near}}) {
            if (const json* other = Field(value, path, key, false)) {
                compared = other;
                condition.compare = compare;
                ++comparisons;
            }
        }
        if (comparisons != 1) {
            Error(path, "must have exactly one of \"less_than\", \"greater_than\", \"near\"");
            return std::nullopt;
        }
        // Exactly one comparison was found by now, so compared is not null. The key is worked out
        // again from compare because the error for a wrong reading name has to point at it.
        const std::string comparedPath = ChildPath(
            path, condition.compare == LessonCondition::Compare::Less      ? "less_than"
                  : condition.compare == LessonCondition::Compare::Greater ? "greater_than"
                                                                           : "near");
        if (compared->is_number()) {
            condition.value = compared->get<double>();
        } else {
            condition.otherReading = ReadReading(*compared, comparedPath);
            if (!condition.otherReading) return std::nullopt;
        }
        const json* within = Field(value, path, "within", false);
        if (condition.compare == LessonCondition::Compare::Near) {
            if (within == nullptr) {
                Error(path, "lacks the field \"within\" (how near)");
                return std::nullopt;
            }
            const auto tolerance = ReadNumber(*within, ChildPath(path, "within"), 0,
                                              std::numeric_limits<double>::max());
            if (!tolerance) return std::nullopt;
            condition.tolerance = *tolerance;
        } else if (within != nullptr) {
            Error(ChildPath(path, "within"), "belongs only with \"near\"");
        }
        return condition;
    }

    std::optional<LessonNumber> ReadNumberAsked(const json& value, const std::string& path) {
        if (!IsObject(value, path)) return std::nullopt;
        Known(value, path, {"answer", "tolerance", "unit", "reading"});
        LessonNumber number;
        // Lets all four fields be checked before giving up, so that one pass reports each wrong
        // one. It ends false when a required field is missing or a given one is wrong, even the
        // optional unit.
        bool complete = true;
        if (const json* answer = Field(value, path, "answer", true)) {
            // lowest() is the most negative double; min() would be the smallest positive normal
            // one and shut out 0 and negative answers.
            const auto read = ReadNumber(*answer, ChildPath(path, "answer"),
                                         std::numeric_limits<double>::lowest(),
                                         std::numeric_limits<double>::max());
            complete = complete && read;
            number.answer = read.value_or(0);
        } else {
            complete = false;
        }
        if (const json* tolerance = Field(value, path, "tolerance", true)) {
            const auto read = ReadNumber(*tolerance, ChildPath(path, "tolerance"), 0,
                                         std::numeric_limits<double>::max());
            complete = complete && read;
            number.tolerance = read.value_or(0);
        } else {
            complete = false;
        }
        if (const json* unit = Field(value, path, "unit", false)) {
            if (!unit->is_string() || unit->get_ref<const std::string&>().size() > kMaxUnitBytes) {
                Error(ChildPath(path, "unit"),
                      "must be a text of up to " + std::to_string(kMaxUnitBytes) + " bytes");
                complete = false;
            } else {
                number.unit = unit->get<std::string>();
            }
        }
        if (const json* reading = Field(value, path, "reading", true)) {
            const auto read = ReadReading(*reading, ChildPath(path, "reading"));
            complete = complete && read;
            if (read) number.reading = *read;
        } else {
            complete = false;
        }
        if (!complete) return std::nullopt;
        return number;
    }

    LessonReveal ReadReveal(const json& value, const std::string& path) {
        LessonReveal reveal;
        if (!IsObject(value, path)) return reveal;
        Known(value, path, {"frame", "moment", "step", "mark", "explanation"});
        reveal.at = ReadPlace(value, path);
        if (const json* step = Field(value, path, "step", false))
            reveal.stepFrames = ReadBool(*step, ChildPath(path, "step")).value_or(false);
        if (const json* mark = Field(value, path, "mark", false)) {
            const std::string markPath = ChildPath(path, "mark");
            if (!mark->is_array()) {
                Error(markPath, "must be a list of readings");
            } else {
                // A wrong entry is reported and left out, and the others keep their order.
                for (std::size_t i = 0; i < mark->size(); ++i) {
                    if (const auto reading = ReadReading((*mark)[i], ElementPath(markPath, i)))
                        reveal.marked.push_back(*reading);
                }
            }
        }
        if (const json* explanation = Field(value, path, "explanation", true))
            reveal.explanation = ReadText(*explanation, ChildPath(path, "explanation"));
        return reveal;
    }

    // A reveal's moment comes from the setup's: the scene only runs forward to it.
    void CheckOrder(const LessonStep& step, const std::string& path) {
        if (!step.reveal.at) return;
        const std::string revealPath = ChildPath(path, "reveal");
        if (!step.setup.pausedAt) {
            Error(revealPath,
                  "has a frame or moment, so the setup needs one to start from (\"frame\" or "
                  "\"moment\")");
            return;
        }
        // Only two frame numbers can be compared here. The frame of a moment is not known from the
        // file, so RehearseLesson finds out by stepping the scene to it. Equal frames pass: with
        // the setup at 200, a reveal at 200 is accepted here and one at 199 is an error.
        if (step.reveal.at->frame && step.setup.pausedAt->frame &&
            *step.reveal.at->frame < *step.setup.pausedAt->frame) {
            Error(ChildPath(revealPath, "frame"), "is " + std::to_string(*step.reveal.at->frame) +
                                                      ", before the setup's frame " +
                                                      std::to_string(*step.setup.pausedAt->frame));
        }
    }

    // Both references point into the LessonFileResult that ParseLessonText is filling, so the
    // reader must not outlive it.
    const JsonKeyLines& lines_;
    std::vector<LessonFileError>& errors_;
};

}  // namespace

LessonFileResult ParseLessonText(std::string_view text) {
    LessonFileResult result;
    if (text.size() > kMaxLessonFileBytes) {
        result.errors.push_back({0, "",
                                 "is larger than a lesson file can be (" +
                                     std::to_string(kMaxLessonFileBytes / 1024) + " KiB)"});
        return result;
    }
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& error) {
        // The library counts bytes from 1 and the offset counts from 0, so byte 5 becomes offset
        // 4. A byte of 0 stays 0, as subtracting would wrap round to a huge size_t.
        const std::size_t offset = error.byte == 0 ? 0 : error.byte - 1;
        result.errors.push_back(
            {LineAtOffset(text, offset), "", "not valid JSON: " + JsonParseReason(error.what())});
        return result;
    }
    // Filled in before the reader runs, which asks it for the line of each error, and kept in the
    // result even if the lesson is refused.
    result.lines = FindJsonKeyLines(text);
    const JsonKeyLines& lines = result.lines;
    // A parsed json object holds one value per key, so a repeated field can no longer be seen in
    // root. The repeats come from the scan of the text.
    for (const std::string& path : lines.duplicatePaths)
        result.errors.push_back({lines.LineOf(path), path, "is given twice"});
    LessonReader reader(lines, result.errors);
    Lesson lesson = reader.Read(root);
    std::stable_sort(
        result.errors.begin(), result.errors.end(),
        [](const LessonFileError& a, const LessonFileError& b) { return a.line < b.line; });
    if (result.errors.empty()) result.lesson = std::move(lesson);
    return result;
}

LessonFileResult ReadLessonFile(const std::string& path) {
    LessonFileResult result;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        result.errors.push_back({0, "", "cannot be read: " + error.message()});
        return result;
    }
    if (size > kMaxLessonFileBytes) {
        result.errors.push_back({0, "",
                                 "is larger than a lesson file can be (" +
                                     std::to_string(kMaxLessonFileBytes / 1024) + " KiB)"});
        return result;
    }
    // Binary mode keeps the number of bytes equal to the size on disk. With line ends translated,
    // as Windows does in text mode, the read would come up short and fail.
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // A read that ends before size bytes sets the fail state, so a file cut short since its size
    // was taken is reported and not parsed in part.
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
        result.errors.push_back({0, "", "cannot be read"});
        return result;
    }
    return ParseLessonText(text);
}

std::string LessonErrorText(std::string_view where, const LessonFileError& error) {
    std::string text(where);
    if (error.line > 0) text += ':' + std::to_string(error.line);
    text += ": ";
    if (!error.field.empty()) text += error.field + ": ";
    return text + error.message;
}

}  // namespace velox
