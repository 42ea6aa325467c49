/*
 * Turns the state of the last drawn frame into numbers and writes them out as CSV or as
 * tab-separated text. ReadingsOf fills a Readings from the scene, leaving scene_frame and seen at
 * their defaults. The two field lists then pair each value with its name and unit, and header, row
 * and text all walk those lists, so their order and names agree. The seen fields come last, after
 * the scene frame, and only on request or when present.
 */
#include "readings.h"

#include <cmath>

#include "decimal_text.h"

namespace velox {
namespace {

// The ship is two faces of 100 ship metres; its clocks' centres are 100 ship metres apart.
constexpr double kShipRestLength = 200.0;
constexpr double kClockSeparation = 100.0;

}  // namespace

Readings ReadingsOf(const Scene& scene) {
    const FrameDrawing& shown = scene.Shown;
    // The speed the frame was finished at: a speed key since then has not been drawn yet.
    const double v = shown.Valid ? shown.FrontVelocity : scene.Velocity;
    const double c = scene.LightSpeed;
    // The same 1/gamma the transformation forms.
    const double s = std::sqrt(1.0 - (v * v) / (c * c));
    // Needs |v| below c: at v = c, s is 0 and gamma infinite, and beyond it s is not a number. At
    // v = 0.6 c, s is 0.8, gamma 1.25 and the ship length 160 m.
    Readings r;
    r.frame = shown.Frame;
    r.velocity = v;
    r.v_over_c = v / c;
    r.gamma = 1.0 / s;
    // Whole nanoseconds: frame n shows parked time (n + 1) ns.
    r.parked_clock = shown.Frame + 1.0;
    r.rear_clock = scene.MovingLeft.ShipT * kNanosecondsPerSecond;
    r.front_clock = scene.MovingRight.ShipT * kNanosecondsPerSecond;
    r.rear_face_width = scene.MovingLeft.Face.Right - scene.MovingLeft.Face.Left;
    r.front_face_width = scene.MovingRight.Face.Right - scene.MovingRight.Face.Left;
    // The rear clock was drawn at another speed than the front one, so its stored time and face
    // don't belong to v. Placing it anew at v for the same frame keeps the lag a difference at one
    // speed.
    if (shown.Valid && shown.RearVelocity != shown.FrontVelocity) {
        const Scene::ClockPlace rear = scene.PlaceClock(0, shown.Frame, v);
        r.rear_clock = rear.Centre.ShipT * kNanosecondsPerSecond;
        // In whole pixels the halving drops an odd one: a span of 87 gives 86.
        r.rear_face_width = 2 * ((rear.RightX - rear.LeftX) / 2);
    }
    r.lag = r.rear_clock - r.front_clock;
    // Follows from ShipT = T s - ShipX v / c^2 at equal T, where the T s terms cancel. At 0.6 c it
    // is about 200 ns. It is not in the field list, so no output carries it.
    r.lag_closed_form = v * kClockSeparation / (c * c) * kNanosecondsPerSecond;
    r.ship_length = kShipRestLength * s;
    r.parked_left_clock = r.parked_clock;
    r.parked_right_clock = r.parked_clock;
    return r;
}

// The order here is the column order of the CSV and the line order of the text.
std::array<ReadingField, 13> ReadingFieldsOf(const Readings& r) {
    return {{
        {"frame", static_cast<double>(r.frame), ""},
        {"velocity", r.velocity, "m/s"},
        {"v_over_c", r.v_over_c, ""},
        {"gamma", r.gamma, ""},
        {"parked_clock", r.parked_clock, "ns"},
        {"rear_clock", r.rear_clock, "ns"},
        {"front_clock", r.front_clock, "ns"},
        {"lag", r.lag, "ns"},
        {"ship_length", r.ship_length, "m"},
        {"rear_face_width", static_cast<double>(r.rear_face_width), "px"},
        {"front_face_width", static_cast<double>(r.front_face_width), "px"},
        {"parked_left_clock", r.parked_left_clock, "ns"},
        {"parked_right_clock", r.parked_right_clock, "ns"},
    }};
}

std::array<ReadingField, 8> SeenReadingFieldsOf(const SeenReadings& s) {
    return {{
        {"seen_rear_clock", s.rear_clock, "ns"},
        {"seen_front_clock", s.front_clock, "ns"},
        {"seen_parked_left_clock", s.parked_left_clock, "ns"},
        {"seen_parked_right_clock", s.parked_right_clock, "ns"},
        {"seen_rear_clock_x", s.rear_x, "px"},
        {"seen_front_clock_x", s.front_x, "px"},
        {"seen_parked_left_clock_x", s.parked_left_x, "px"},
        {"seen_parked_right_clock_x", s.parked_right_x, "px"},
    }};
}

std::string FormatReadingValue(double value) {
    return ShortestDecimal(value);
}

// Default readings serve here just for their names. seenView must match whether the rows have seen
// set, or the columns won't line up. No newline is added, here or in ReadingsCsvRow.
std::string ReadingsCsvHeader(bool seenView) {
    std::string line;
    for (const ReadingField& field : ReadingFieldsOf(Readings{})) {
        if (!line.empty()) line += ',';
        line += field.name;
    }
    line += ',';
    line += kSceneFrameField;
    if (seenView) {
        for (const ReadingField& field : SeenReadingFieldsOf(SeenReadings{})) {
            line += ',';
            line += field.name;
        }
    }
    return line;
}

std::string ReadingsCsvRow(const Readings& r) {
    std::string line;
    bool first = true;
    for (const ReadingField& field : ReadingFieldsOf(r)) {
        if (!first) line += ',';
        first = false;
        line += FormatReadingValue(field.value);
    }
    line += ',';
    // Written as it stands, without quoting, so it must hold no comma or line break.
    line += r.scene_frame;
    if (r.seen) {
        for (const ReadingField& field : SeenReadingFieldsOf(*r.seen)) {
            line += ',';
            line += FormatReadingValue(field.value);
        }
    }
    return line;
}

namespace {

void AddLine(std::string& text, const ReadingField& field) {
    text += field.name;
    text += '\t';
    text += FormatReadingValue(field.value);
    text += '\t';
    text += field.unit;
    text += '\n';
}

}  // namespace

std::string ReadingsAsText(const Readings& r) {
    std::string text;
    for (const ReadingField& field : ReadingFieldsOf(r)) AddLine(text, field);
    text += kSceneFrameField;
    text += '\t';
    text += r.scene_frame;
    // The tab before the newline leaves an empty unit, keeping three columns as in AddLine.
    text += "\t\n";
    if (r.seen) {
        for (const ReadingField& field : SeenReadingFieldsOf(*r.seen)) AddLine(text, field);
    }
    return text;
}

}  // namespace velox
