/*
 * Checks that a diagram setup survives being written as JSON and read back, and that faulty input
 * is refused with one message naming its place. DiagramSetupText writes a setup, ParseDiagramSetup
 * reads it, and ReadDiagramSetupFile does the same from a path. Results carry ok, the setup, and
 * for failures a line, a field and a message, which DiagramSetupErrorText joins into one line for
 * the user. The bad inputs form a table, run as one parameterised test per row.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "diagram_setup.h"

namespace velox {
namespace {

// Comparing bits tells -0.0 from 0.0, which == treats as equal, and accepts no rounding in the
// last digit.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

TEST(DiagramSetup, WrittenAndReadBackGivesTheSameValuesBitForBit) {
    DiagramSetup setup;
    setup.frameBeta = -0.1 * 3;  // 0.30000000000000004 apart from the sign: not a short decimal
    setup.speed = 0.999;
    setup.frame = 32759;
    // Awkward values: a third, the smallest subnormal, a negative zero, and the extremes allowed.
    setup.events = {{'A', {1.0 / 3.0, -0.0}},
                    {'C', {4.9406564584124654e-324, 2.0 / 3.0 * 1e11}},
                    {'Z', {-kSetupMostMetres, kSetupMostMetres}}};
    // The outermost events sit exactly on plus and minus kSetupMostMetres, so the range must
    // include its ends. The other doubles need up to 17 significant digits in the text to come
    // back unchanged.
    const DiagramSetupResult read = ParseDiagramSetup(DiagramSetupText(setup));
    ASSERT_TRUE(read.ok) << read.field << ": " << read.message;
    EXPECT_EQ(Bits(read.setup.frameBeta), Bits(setup.frameBeta));
    EXPECT_EQ(Bits(read.setup.speed), Bits(setup.speed));
    EXPECT_EQ(read.setup.frame, setup.frame);
    // Must hold before the loop, which indexes both lists by the same i.
    ASSERT_EQ(read.setup.events.size(), setup.events.size());
    for (std::size_t i = 0; i < setup.events.size(); ++i) {
        EXPECT_EQ(read.setup.events[i].name, setup.events[i].name);
        EXPECT_EQ(Bits(read.setup.events[i].parked.x), Bits(setup.events[i].parked.x));
        EXPECT_EQ(Bits(read.setup.events[i].parked.ct), Bits(setup.events[i].parked.ct));
    }
}

TEST(DiagramSetup, ReadsAHandWrittenFileWithEventsInAnyOrder) {
    const DiagramSetupResult read = ParseDiagramSetup(R"({
        "velox_diagram_setup": 1, "diagram_frame_beta": 0.6, "speed": 0.8, "frame": 120,
        "events": [{"name": "B", "parked_x_m": 5, "parked_ct_m": 7},
                   {"parked_ct_m": -2.5, "parked_x_m": 1e3, "name": "A"}]})");
    ASSERT_TRUE(read.ok) << read.field << ": " << read.message;
    // Exact comparison is right here: the file's 0.6 and the literal 0.6 both become the double
    // nearest to that decimal.
    EXPECT_EQ(read.setup.frameBeta, 0.6);
    EXPECT_EQ(read.setup.speed, 0.8);
    EXPECT_EQ(read.setup.frame, 120);
    ASSERT_EQ(read.setup.events.size(), 2u);
    // B comes first in the file but A first in the result, so events are returned in order of
    // name. Whole numbers and exponents such as 1e3 are accepted as metres.
    EXPECT_EQ(read.setup.events[0].name, 'A');
    EXPECT_EQ(read.setup.events[0].parked.x, 1000.0);
    EXPECT_EQ(read.setup.events[0].parked.ct, -2.5);
    EXPECT_EQ(read.setup.events[1].name, 'B');
}

// One event more than the 26 allowed. They all share the name A, so the expected message about the
// number of events also requires the count to be checked before repeated names.
std::string TwentySevenEvents() {
    std::string events;
    for (int i = 0; i < 27; ++i)
        events += std::string(i == 0 ? "" : ",") + R"({"name":"A","parked_x_m":0,"parked_ct_m":0})";
    return events;
}

// One faulty input and the complaint expected for it. Lines count from 1, and 0 means that no line
// applies; field is a path such as events[0].t, or empty when the problem belongs to no single
// field. The description in what also becomes the test's name, so it must differ from row to row.
struct BadSetup {
    const char* what;
    std::string text;
    int line;
    const char* field;
    const char* saying;  // a part of the message
};

class BadDiagramSetup : public testing::TestWithParam<BadSetup> {};

TEST_P(BadDiagramSetup, IsRefusedWithOneMessageNamingItsPlace) {
    const BadSetup& bad = GetParam();
    const DiagramSetupResult read = ParseDiagramSetup(bad.text);
    ASSERT_FALSE(read.ok);
    EXPECT_EQ(read.line, bad.line);
    EXPECT_EQ(read.field, bad.field);
    // Looks for a part of the message only, so the rest of its wording can change without touching
    // the table.
    EXPECT_NE(read.message.find(bad.saying), std::string::npos) << read.message;
    // A line break in the message would split one error over several lines of output.
    EXPECT_EQ(DiagramSetupErrorText("s.json", read).find('\n'), std::string::npos);
}

// The first lines every good file starts with; line 4 holds what follows.
constexpr char kHead[] =
    "{\"velox_diagram_setup\": 1,\n\"diagram_frame_beta\": 0,\n\"speed\": 0.6,\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, BadDiagramSetup,
    testing::Values(
        BadSetup{"broken syntax", std::string(kHead) + "\"frame\": 3,\n\"events\": [}\n", 5, "",
                 "not valid JSON"},
        BadSetup{"not an object", "[1, 2]", 1, "", "must be an object"},
        BadSetup{"unknown field", std::string(kHead) + "\"frame\": 3,\n\"colour\": 1}", 5,
                 "colour", "unknown field"},
        BadSetup{"unknown field in an event",
                 std::string(kHead) +
                     "\"frame\": 3, \"events\": [\n{\"name\": \"A\", \"parked_x_m\": 0, "
                     "\"parked_ct_m\": 0,\n\"t\": 1}]}",
                 6, "events[0].t", "unknown field"},
        BadSetup{"a later version", "{\"velox_diagram_setup\": 2}", 1, "velox_diagram_setup",
                 "later Velox"},
        BadSetup{"a missing field", "{\"velox_diagram_setup\": 1,\n\"speed\": 0.5, \"frame\": 0}",
                 1, "", "lacks the field \"diagram_frame_beta\""},
        BadSetup{"the frame's velocity out of range",
                 "{\"velox_diagram_setup\": 1,\n\"diagram_frame_beta\": 1,\n\"speed\": 0.6, "
                 "\"frame\": 0}",
                 2, "diagram_frame_beta", "out of range (-0.999 to 0.999)"},
        BadSetup{"a speed the ship cannot have",
                 "{\"velox_diagram_setup\": 1, \"diagram_frame_beta\": 0,\n\"speed\": 0.001, "
                 "\"frame\": 0}",
                 2, "speed", "out of range (0.01 to 0.999)"},
        BadSetup{"a frame given as text", std::string(kHead) + "\"frame\": \"3\"}", 4, "frame",
                 "whole frame from 0 to 32759"},
        BadSetup{"a number too large for a double",
                 std::string(kHead) + "\"frame\": 3, \"events\": [\n{\"name\": \"A\", "
                                      "\"parked_x_m\": 1e400, \"parked_ct_m\": 0}]}",
                 5, "", "a number too large ('1e400')"},
        BadSetup{"an event far off any diagram",
                 std::string(kHead) + "\"frame\": 3, \"events\": [\n{\"name\": \"A\", "
                                      "\"parked_x_m\": 0, \"parked_ct_m\": -2e12}]}",
                 5, "events[0].parked_ct_m", "out of range"},
        BadSetup{"a name that is not a letter A to Z",
                 std::string(kHead) + "\"frame\": 3, \"events\": [\n{\"name\": \"a\", "
                                      "\"parked_x_m\": 0, \"parked_ct_m\": 0}]}",
                 5, "events[0].name", "one capital letter"},
        BadSetup{"a name given twice",
                 std::string(kHead) +
                     "\"frame\": 3, \"events\": [\n{\"name\": \"Q\", \"parked_x_m\": 0, "
                     "\"parked_ct_m\": 0},\n{\"name\": \"Q\", \"parked_x_m\": 1, "
                     "\"parked_ct_m\": 0}]}",
                 6, "events[1].name", "names an event twice"},
        BadSetup{"more than 26 events",
                 std::string(kHead) + "\"frame\": 3,\n\"events\": [" + TwentySevenEvents() + "]}",
                 5, "events", "up to 26 events"},
        // The line of the field's first appearance, which a reader finds first.
        BadSetup{"a field given twice", std::string(kHead) + "\"frame\": 3,\n\"speed\": 0.5}", 3,
                 "speed", "given twice"},
        BadSetup{"a huge file", std::string(kMaxDiagramSetupBytes + 1, ' ') + "{}", 0, "",
                 "larger than a diagram setup can be (64 KiB)"}),
    [](const testing::TestParamInfo<BadSetup>& param) {
        // GoogleTest allows only letters, digits and underscores in these names, so "a name given
        // twice" becomes a_name_given_twice. Two descriptions that differ only in punctuation
        // would end up with the same name, which it rejects.
        std::string name;
        // The cast matters because std::isalnum is undefined for negative values, which a plain
        // char can hold.
        for (const char c : std::string(param.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(DiagramSetup, OnlyTheFirstProblemInTheFileIsReported) {
    const DiagramSetupResult read = ParseDiagramSetup(
        "{\"velox_diagram_setup\": 1,\n\"speed\": 5,\n\"diagram_frame_beta\": 7,\n\"frame\": -1}");
    ASSERT_FALSE(read.ok);
    EXPECT_EQ(read.line, 2);
    EXPECT_EQ(read.field, "speed");
    EXPECT_EQ(DiagramSetupErrorText("s.json", read),
              "s.json:2: speed: is 5.0, out of range (0.01 to 0.999)");
}

TEST(DiagramSetup, AFileTooLargeIsRefusedBeforeItIsRead) {
    const auto path = std::filesystem::path(testing::TempDir()) / "huge_setup.json";
    {
        // The inner block closes the stream, so all bytes are on disk before the file is read.
        // Binary mode keeps the size at exactly one byte over the limit.
        std::ofstream out(path, std::ios::binary);
        // A run of x is not JSON either, so a reader that parsed first would complain about the
        // syntax instead of the size.
        out << std::string(kMaxDiagramSetupBytes + 1, 'x');
    }
    const DiagramSetupResult read = ReadDiagramSetupFile(path.string());
    EXPECT_FALSE(read.ok);
    // With no line or field to name, the text goes straight from the file name to the message,
    // unlike "s.json:2: speed:" above.
    EXPECT_EQ(DiagramSetupErrorText("huge_setup.json", read),
              "huge_setup.json: is larger than a diagram setup can be (64 KiB)");
    // Removing the file also sets up the last check: the same path, now without a file, must give
    // an error result.
    std::filesystem::remove(path);
    EXPECT_NE(ReadDiagramSetupFile(path.string()).message.find("cannot be read"),
              std::string::npos);
}

}  // namespace
}  // namespace velox
