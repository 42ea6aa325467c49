#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "scene.h"

namespace velox {

// The clocks count seconds of scene time; the readings show nanoseconds.
inline constexpr double kNanosecondsPerSecond = 1e9;

// The numbers behind the frame on screen, for a reader who wants to check the picture. All are
// at one speed, the one the frame was finished at (the speed text's): when a speed key came
// between the two moving clocks of a frame, it erased the rear clock just drawn, and the rear
// readings are what that clock reads at the new speed.
// What an eye sees of each clock at the frame's moment (the seen view): the reading its dial
// shows, ns, and where along the track it is seen, px of the parked picture.
struct SeenReadings {
    double rear_clock = 0;
    double front_clock = 0;
    double parked_left_clock = 0;
    double parked_right_clock = 0;
    double rear_x = 0;
    double front_x = 0;
    double parked_left_x = 0;
    double parked_right_x = 0;
};

struct Readings {
    int frame = 0;               // the frame on screen (Scene::Shown.Frame)
    double velocity = 0;         // m/s
    double v_over_c = 0;
    double gamma = 0;
    double parked_clock = 0;     // ns, the parked clocks' time t of the frame, frame + 1
    double rear_clock = 0;       // ns, ship time whose angle the rear moving hand shows
    double front_clock = 0;      // ns, same for the front clock
    double lag = 0;              // ns, rear minus front
    double lag_closed_form = 0;  // ns, v*L/c^2 with L = 100 m
    double ship_length = 0;      // m, 200/gamma as the parked frame measures it
    int rear_face_width = 0;     // px, width of the rear moving face as drawn
    int front_face_width = 0;    // px, width of the front moving face as drawn
    // ns, what each parked clock reads: in the parked frame both read parked_clock; in the ship's
    // they disagree, the left one (leading in their motion) behind by v*L/c^2.
    double parked_left_clock = 0;
    double parked_right_clock = 0;
    // The frame that measured these: "parked" or "ship".
    std::string_view scene_frame = "parked";
    // Only with the seen view on; without it the readings have none of its fields.
    std::optional<SeenReadings> seen;
};

// The readings of the frame the scene last drew, taken from its own transformation results.
Readings ReadingsOf(const Scene& scene);

struct ReadingField {
    std::string_view name;
    double value;
    std::string_view unit;
};

// In this order: frame, velocity (m/s), v_over_c, gamma, parked_clock (ns), rear_clock (ns),
// front_clock (ns), lag (ns), ship_length (m), rear_face_width (px), front_face_width (px),
// parked_left_clock (ns), parked_right_clock (ns). Units empty where none. The frame's name
// (scene_frame) is text and follows them in the text and the table.
std::array<ReadingField, 13> ReadingFieldsOf(const Readings& r);
inline constexpr std::string_view kSceneFrameField = "scene_frame";
// In this order: seen_rear_clock, seen_front_clock, seen_parked_left_clock,
// seen_parked_right_clock (ns), seen_rear_clock_x, seen_front_clock_x, seen_parked_left_clock_x,
// seen_parked_right_clock_x (px). In the text and the table they follow scene_frame.
std::array<ReadingField, 8> SeenReadingFieldsOf(const SeenReadings& s);

// C-locale shortest decimal text that round-trips the double (std::to_chars).
std::string FormatReadingValue(double value);

// Copy readings text: one line per field "name\tvalue\tunit\n".
std::string ReadingsAsText(const Readings& r);

// A table of readings (CSV): the header line of the field names and the row of r, without
// their line ends. The header names the seen view's fields only when asked to; the row has them
// when r does.
std::string ReadingsCsvHeader(bool seenView = false);
std::string ReadingsCsvRow(const Readings& r);

}  // namespace velox
