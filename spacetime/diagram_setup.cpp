#include "diagram_setup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "frame_boost.h"
#include "json_key_lines.h"

namespace velox {
namespace {

using json = nlohmann::json;

// A new field needs its name here, a read in Read and a line in DiagramSetupText; without its name
// here a file that carries it is refused as having an unknown field.
constexpr std::array<std::string_view, 5> kSetupFields = {
    "velox_diagram_setup", "diagram_frame_beta", "speed", "frame", "events"};
constexpr std::array<std::string_view, 3> kSetupEventFields = {"name", "parked_x_m",
                                                               "parked_ct_m"};

// A template because the two name arrays differ in length and so in type. For the event fields it
// gives "name, parked_x_m, parked_ct_m".
template <typename Names>
std::string ListedFields(const Names& names) {
    std::string text;
    for (std::string_view name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

// json's dump gives the shortest text that parses back to the same double, such as 0.6 for 0.6.
// The value must be finite: infinity and NaN dump as null, which Number refuses.
std::string SetupNumberText(double value) {
    return json(value).dump();
}

// Reads the parsed file, stopping at the first problem in the order the fields are read; the
// caller then reports the earliest by line.
class SetupReader {
  public:
    // Keeps a reference only, so the key lines must outlive the reader.
    explicit SetupReader(const JsonKeyLines& lines) : lines_(lines) {}

    struct Problem {
        int line;
        std::string field;
        std::string message;
    };
    // Public because ParseDiagramSetup adds the duplicate keys before it calls Read. The setup
    // counts only if this is still empty afterwards.
    std::vector<Problem> problems;

    DiagramSetup Read(const json& root) {
        DiagramSetup setup;
        if (!root.is_object()) {
            Error("", "must be an object ({ ... })");
            return setup;
        }
        for (const auto& [key, value] : root.items())
            if (std::find(kSetupFields.begin(), kSetupFields.end(), key) == kSetupFields.end())
                Error(key, "unknown field (known here: " + ListedFields(kSetupFields) + ")");
        // The type is tested before get, and 1.0 is no integer to the parser, so it is refused. A
        // version of 2 or more gets its own message, telling the user that the program is older
        // than the file.
        if (const json* version = Field(root, "velox_diagram_setup")) {
            if (!version->is_number_integer())
                Error("velox_diagram_setup", "must be a whole number");
            else if (version->get<long long>() > kDiagramSetupVersion)
                Error("velox_diagram_setup",
                      "is " + std::to_string(version->get<long long>()) +
                          ": the file is for a later Velox (this one reads version " +
                          std::to_string(kDiagramSetupVersion) + ")");
            else if (version->get<long long>() < 1)
                Error("velox_diagram_setup", "must be 1");
        }
        if (const json* beta = Field(root, "diagram_frame_beta"))
            setup.frameBeta = Number(*beta, "diagram_frame_beta", -kMostFrameBeta, kMostFrameBeta);
        if (const json* speed = Field(root, "speed"))
            setup.speed = Number(*speed, "speed", kSetupLeastSpeed, kSetupMostSpeed);
        // Compared as long long before narrowing to int: 4294967297 would narrow to 1 and pass as
        // a good frame.
        if (const json* frame = Field(root, "frame")) {
            if (!frame->is_number_integer() || frame->get<long long>() < 0 ||
                frame->get<long long>() > kSetupLastFrame)
                Error("frame",
                      "must be a whole frame from 0 to " + std::to_string(kSetupLastFrame));
            else
                setup.frame = frame->get<int>();
        }
        const auto events = root.find("events");
        if (events != root.end()) ReadEvents(*events, setup.events);
        return setup;
    }

  private:
    void Error(std::string_view path, std::string message) {
        problems.push_back({lines_.LineOf(path), std::string(path), std::move(message)});
    }

    // The pointer leads into the parsed tree and holds as long as that does. Null means the lack
    // is already noted, so callers just skip the field.
    const json* Field(const json& object, const char* key) {
        const auto found = object.find(key);
        if (found != object.end()) return &*found;
        Error("", std::string("lacks the field \"") + key + "\"");
        return nullptr;
    }

    // After a problem the return value is a mere filler: 0.0 is not even within the range of
    // speed.
    double Number(const json& value, std::string_view path, double least, double most) {
        if (!value.is_number()) {
            Error(path, "must be a number");
            return 0.0;
        }
        const double number = value.get<double>();
        // Written as a negated "in range", so that a NaN, which fails every comparison, would be
        // refused too.
        if (!(number >= least && number <= most)) {
            Error(path, "is " + (std::isfinite(number) ? SetupNumberText(number) : "too large") +
                            ", out of range (" + SetupNumberText(least) + " to " +
                            SetupNumberText(most) + ")");
            return 0.0;
        }
        return number;
    }

    // Goes on to the next event after a bad one, so that each problem gets its line; the events
    // are put in order only at the end.
    void ReadEvents(const json& value, std::vector<OwnEvent>& events) {
        if (!value.is_array() || value.size() > OwnEvents::kMost) {
            Error("events", "must be a list of up to " + std::to_string(OwnEvents::kMost) +
                                " events");
            return;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string path = ElementPath("events", i);
            const json& event = value[i];
            if (!event.is_object()) {
                Error(path, "must be an object ({\"name\": \"A\", ...})");
                continue;
            }
            for (const auto& [key, field] : event.items())
                if (std::find(kSetupEventFields.begin(), kSetupEventFields.end(), key) ==
                    kSetupEventFields.end())
                    Error(ChildPath(path, key), "unknown field (known here: " +
                                                    ListedFields(kSetupEventFields) + ")");
            OwnEvent read;
            const auto name = event.find("name");
            // The length is tested before the first character is read. It counts bytes, so an
            // accented capital, two bytes or more in UTF-8, is refused as well.
            if (name == event.end()) {
                Error(path, "lacks the field \"name\"");
            } else if (!name->is_string() || name->get_ref<const std::string&>().size() != 1 ||
                       name->get_ref<const std::string&>()[0] < 'A' ||
                       name->get_ref<const std::string&>()[0] > 'Z') {
                Error(ChildPath(path, "name"), "must be one capital letter, \"A\" to \"Z\"");
            } else {
                read.name = name->get_ref<const std::string&>()[0];
                // Looks only at the events before this one, which is pushed at the end of the loop
                // body. For the names A, B, A the problem therefore falls on the third.
                const bool taken = std::any_of(events.begin(), events.end(), [&](const OwnEvent& e) {
                    return e.name == read.name;
                });
                if (taken) Error(ChildPath(path, "name"), "names an event twice");
            }
            // Pairs each key with the address of its coordinate, so both go through the same
            // lookup and range check.
            for (const auto& [key, coordinate] :
                 {std::pair{"parked_x_m", &read.parked.x}, std::pair{"parked_ct_m", &read.parked.ct}}) {
                const auto found = event.find(key);
                if (found == event.end())
                    Error(path, std::string("lacks the field \"") + key + "\"");
                else
                    *coordinate =
                        Number(*found, ChildPath(path, key), -kSetupMostMetres, kSetupMostMetres);
            }
            events.push_back(read);
        }
        // DiagramSetup promises events by name. An accepted setup has no two equal names, so it
        // does not matter that std::sort is not stable.
        std::sort(events.begin(), events.end(),
                  [](const OwnEvent& a, const OwnEvent& b) { return a.name < b.name; });
    }

    const JsonKeyLines& lines_;
};

DiagramSetupResult Refused(int line, std::string field, std::string message) {
    DiagramSetupResult result;
    result.line = line;
    result.field = std::move(field);
    result.message = std::move(message);
    return result;
}

}  // namespace

// The limit itself still fits: 65536 bytes pass, 65537 are refused.
DiagramSetupResult CheckDiagramSetupSize(std::uintmax_t bytes) {
    if (bytes > kMaxDiagramSetupBytes)
        return Refused(0, "", "is larger than a diagram setup can be (" +
                                  std::to_string(kMaxDiagramSetupBytes / 1024) + " KiB)");
    DiagramSetupResult fits;
    fits.ok = true;
    return fits;
}

DiagramSetupResult ParseDiagramSetup(std::string_view text) {
    if (DiagramSetupResult size = CheckDiagramSetupSize(text.size()); !size.ok) return size;
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& error) {
        // The parser counts bytes from 1, and LineAtOffset takes an offset from 0: byte 12 is
        // offset 11. A count of 0 must not be lowered, since it would wrap round to a huge offset.
        const std::size_t offset = error.byte == 0 ? 0 : error.byte - 1;
        return Refused(LineAtOffset(text, offset), "",
                       "not valid JSON: " + JsonParseReason(error.what()));
    } catch (const json::out_of_range& error) {
        // A number beyond any double ("1e400"): the parser names the number but not where it
        // is, so its line is that of the number's text.
        const std::string_view what = error.what();
        // The message quotes the number, as in '1e400'; what stands between the first and the last
        // quote is searched for in the text. If there are no quotes or no match, the line is 0,
        // meaning the file as a whole.
        const std::size_t open = what.find('\'');
        const std::size_t close = what.rfind('\'');
        std::size_t at = std::string_view::npos;
        if (open != std::string_view::npos && close > open)
            at = text.find(what.substr(open + 1, close - open - 1));
        return Refused(at == std::string_view::npos ? 0 : LineAtOffset(text, at), "",
                       "not valid JSON: a number too large (" + std::string(what.substr(
                           open == std::string_view::npos ? what.size() : open)) + ")");
    }
    const JsonKeyLines lines = FindJsonKeyLines(text);
    SetupReader reader(lines);
    // The parser keeps one value for a repeated key, so the tree cannot show the repeat; it has to
    // come from the scan of the text.
    for (const std::string& path : lines.duplicatePaths)
        reader.problems.push_back({lines.LineOf(path), path, "is given twice"});
    DiagramSetup setup = reader.Read(root);
    if (reader.problems.empty()) {
        DiagramSetupResult result;
        result.ok = true;
        result.setup = std::move(setup);
        return result;
    }
    // min_element returns the first of equals, so on one line a duplicate key goes before what
    // Read found there.
    const auto first = std::min_element(
        reader.problems.begin(), reader.problems.end(),
        [](const SetupReader::Problem& a, const SetupReader::Problem& b) { return a.line < b.line; });
    return Refused(first->line, first->field, first->message);
}

DiagramSetupResult ReadDiagramSetupFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return Refused(0, "", "cannot be read: " + error.message());
    if (DiagramSetupResult fits = CheckDiagramSetupSize(size); !fits.ok) return fits;
    // Binary, so that the bytes read match the size on systems that translate line ends. If the
    // file has shrunk since it was measured, the read falls short and the file is refused.
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(size)))
        return Refused(0, "", "cannot be read");
    return ParseDiagramSetup(text);
}

std::string DiagramSetupText(const DiagramSetup& setup) {
    // Written by hand, field by field, so that the file reads in the order it is documented;
    // each number is the shortest text that reads back as the same double.
    std::string text = "{\n  \"velox_diagram_setup\": " + std::to_string(kDiagramSetupVersion) +
                       ",\n  \"diagram_frame_beta\": " + SetupNumberText(setup.frameBeta) +
                       ",\n  \"speed\": " + SetupNumberText(setup.speed) +
                       ",\n  \"frame\": " + std::to_string(setup.frame) + ",\n  \"events\": [";
    for (std::size_t i = 0; i < setup.events.size(); ++i) {
        const OwnEvent& e = setup.events[i];
        text += i == 0 ? "\n" : ",\n";
        // The name goes in without escaping, which relies on its being a letter from A to Z, as
        // the reader demands.
        text += "    {\"name\": \"" + std::string(1, e.name) +
                "\", \"parked_x_m\": " + SetupNumberText(e.parked.x) +
                ", \"parked_ct_m\": " + SetupNumberText(e.parked.ct) + "}";
    }
    text += setup.events.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

std::string DiagramSetupErrorText(std::string_view where, const DiagramSetupResult& result) {
    std::string text(where);
    if (result.line > 0) text += ':' + std::to_string(result.line);
    text += ": ";
    if (!result.field.empty()) text += result.field + ": ";
    return text + result.message;
}

}  // namespace velox
