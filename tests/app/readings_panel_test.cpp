/*
 * Checks the panel of readings beside the animation: the text and accessible name of its rows,
 * that new values cause no new layout, and when values are announced or selectable. The fixture
 * shows one paused picture in German notation, and the tests then pass changed readings to
 * ShowReadings, whose last argument tells a held picture from a running one. The last two tests
 * need no panel: one covers scientific notation, the other steps a real scene and compares its
 * elapsed times with the closed formula.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <cmath>
#include <vector>

#include "elapsed_times.h"
#include "reading_text.h"
#include "readings.h"
#include "reading_value_label.h"
#include "readings_panel.h"
#include "scene_rig.h"

namespace velox {
namespace {

// The readings of a paused picture at 0.6c, frame 1018 (parked time 1019 ns).
Readings AtPointSix() {
    // The numbers agree with each other, so rows can be checked against their formulas: gamma is
    // 1/√(1 − 0.36) = 1.25, the ship's 200 m shrink to 200/1.25 = 160 m, and the lag is 815.0999 −
    // 614.9619 = 200.138 ns.
    Readings r;
    r.frame = 1018;
    r.velocity = 0.6 * 299792458.0;
    r.v_over_c = 0.6;
    r.gamma = 1.25;
    r.parked_clock = 1019.0;
    r.rear_clock = 815.0999;
    r.front_clock = 614.9619;
    r.lag = 200.138;
    r.lag_closed_form = 200.138;
    r.ship_length = 160.0;
    r.rear_face_width = 80;
    r.front_face_width = 79;
    return r;
}

// Parked time, ship time and their ratio: 1019 × 0.8 = 815.2. The ship time is an elapsed time, so
// it differs slightly from the rear clock's reading of 815.0999.
ElapsedTimes ElapsedAtPointSix() {
    return {1019.0, 815.2, 0.8};
}

class ReadingsPanelTest : public ::testing::Test {
  protected:
    // The locale is set before the first readings arrive, so that they are already written with a
    // decimal comma.
    void SetUp() override {
        panel_.setLocale(QLocale(QLocale::German, QLocale::Germany));
        panel_.show();
        panel_.ShowReadings(AtPointSix(), ElapsedAtPointSix(), 1, 1018, true);
    }
    // Finds a value label by its object name, which has to exist because the result is
    // dereferenced at once.
    QLabel& Value(const char* name) { return *panel_.findChild<QLabel*>(name); }
    // Every value announced from now on, in order.
    struct Announcements {
        // The connections belong to the labels and last as long as they do, while the lambda
        // points at this object. It must therefore stay where it is and outlive the last
        // ShowReadings of its test.
        explicit Announcements(ReadingsPanel& panel) {
            for (auto* value : panel.findChildren<ReadingValueLabel*>())
                QObject::connect(value, &ReadingValueLabel::Announced, value,
                                 [this, value] { announced.push_back(value); });
        }
        std::vector<QObject*> announced;
    };

    ReadingsPanel panel_;
};

struct RowCase {
    const char* field;
    const char* name;   // the row's name for eye and screen reader
    const char* shown;  // in German notation
};

TEST_F(ReadingsPanelTest, EachRowNamesItsSymbolAndShowsItsValueWithUnitToEyeAndScreenReader) {
    // Thousands are not grouped, hence 1019,000 and not 1.019,000, and values are rounded to the
    // row's decimals: 815.0999 becomes 815,100.
    const RowCase rows[] = {
        {"frame", "Animation frame", "1018"},
        {"v_over_c", "v/c", "0,6000"},
        {"velocity", "v", "1,799 × 10⁸ m/s"},
        {"gamma", "γ", "1,25000"},
        {"parked_clock", "t, parked clocks", "1019,000 ns"},
        {"rear_clock", "t′ rear", "815,100 ns"},
        {"front_clock", "t′ front", "614,962 ns"},
        {"elapsed_ratio", "Δt′/Δt = 1/γ", "815,200 ns / 1019,000 ns = 0,80000"},
        {"lag", "Lag, t′ rear − t′ front", "200,138 ns"},
        {"lag_closed_form", "Lag, v·L/c² (L = 100 m)", "200,138 ns"},
        {"ship_length", "Ship length", "160,00 m (200 m at rest)"},
        {"rear_face_width", "Rear moving face width", "80 px"},
        {"front_face_width", "Front moving face width", "79 px"},
    };
    for (const RowCase& row : rows) {
        SCOPED_TRACE(row.field);
        QLabel& value = Value(row.field);
        EXPECT_EQ(value.text(), QString::fromUtf8(row.shown));
        EXPECT_EQ(panel_.ValueText(row.field), QString::fromUtf8(row.shown));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&value);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->text(QAccessible::Name), QString::fromUtf8(row.name));
        EXPECT_EQ(spoken->text(QAccessible::Value), QString::fromUtf8(row.shown));
        EXPECT_EQ(spoken->text(QAccessible::Description), QString::fromUtf8(row.shown));
        // The name before the value on screen is the same name.
        const QLabel* label = nullptr;
        // The buddy link is what ties a name label to its value, so the name is searched for
        // through it.
        for (const QLabel* candidate : panel_.findChildren<QLabel*>())
            if (candidate->buddy() == &value) label = candidate;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.name) + ":");
    }
}

TEST_F(ReadingsPanelTest, TheAnimationFrameExplainsItsOffsetFromTheParkedTime) {
    const QString note = Value("frame").toolTip();
    EXPECT_TRUE(note.contains("N + 1 ns")) << note.toStdString();
    // Told to a screen reader by the row's name; the value's description is the value.
    const QLabel* name = nullptr;
    for (const QLabel* candidate : panel_.findChildren<QLabel*>())
        if (candidate->buddy() == &Value("frame")) name = candidate;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->accessibleDescription(), note);
}

TEST_F(ReadingsPanelTest, NewValuesLayNothingOutAgain) {
    // Returns false for each event, so the widgets still handle what is counted here.
    struct LayoutRequests : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::LayoutRequest ? 1 : 0;
            return false;
        }
    } requests;
    // Delivers the layout requests left over from the first show, which would otherwise be counted
    // below.
    QCoreApplication::processEvents();
    // The readings' own layout and everything in it (the scroll area around them manages its
    // scroll bars as it likes).
    QWidget* readings = panel_.findChild<QScrollArea*>()->widget();
    readings->installEventFilter(&requests);
    for (QWidget* widget : readings->findChildren<QWidget*>()) widget->installEventFilter(&requests);
    Readings r = AtPointSix();
    // From short values to the longest a crossing has.
    for (const double clock : {1.0, 32760.0, -0.25}) {
        // The cast drops the fraction, so the clock of -0.25 goes with frame 0. The values only
        // have to vary in width; they need not fit together physically.
        r.frame = static_cast<int>(clock);
        r.parked_clock = r.rear_clock = r.front_clock = clock;
        r.velocity = 0.999 * 299792458.0;
        r.gamma = 22.36627;
        panel_.ShowReadings(r, {clock, clock * 0.8, 0.8}, 1, 32759, false);
        // Layout requests are posted, not sent directly, so they reach the filter only when the
        // event loop runs.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(requests.count, 0);
    // Shows that the last values did arrive, since a panel that ignored them would also request no
    // layout.
    EXPECT_EQ(Value("parked_clock").text(), "-0,250 ns");
}

TEST_F(ReadingsPanelTest, PausedChangesAreAnnouncedAndARunningAnimationIsQuiet) {
    // Connected after SetUp has shown its readings, so the list starts empty.
    Announcements heard(panel_);
    Readings r = AtPointSix();
    // Running: the values change with every refresh, and nobody is told.
    for (int frame = 1019; frame < 1025; ++frame) {
        r.frame = frame;
        r.parked_clock = frame + 1.0;
        panel_.ShowReadings(r, ElapsedAtPointSix(), 1, frame, false);
    }
    EXPECT_TRUE(heard.announced.empty());
    EXPECT_EQ(Value("frame").text(), "1024");
    // Stepped while paused: exactly the two values that changed are announced.
    r.frame = 1025;
    // The parked clock runs one ahead of the frame, so a step changes both. The elapsed times and
    // the other readings stay as they were, which leaves exactly two labels to announce.
    r.parked_clock = 1026.0;
    panel_.ShowReadings(r, ElapsedAtPointSix(), 1, 1025, true);
    ASSERT_EQ(heard.announced.size(), 2u);
    EXPECT_EQ(heard.announced[0], &Value("frame"));
    EXPECT_EQ(heard.announced[1], &Value("parked_clock"));
    EXPECT_EQ(panel_.findChild<QSlider*>("FrameSlider")->value(), 1025);
    // The same picture again (a repaint, a layout pass): nothing new to say.
    panel_.ShowReadings(r, ElapsedAtPointSix(), 1, 1025, true);
    EXPECT_EQ(heard.announced.size(), 2u);
}

TEST_F(ReadingsPanelTest, HeldValuesCanBeSelectedAndRunningOnesAreDrawnPlain) {
    Readings r = AtPointSix();
    r.frame = 1019;
    panel_.ShowReadings(r, ElapsedAtPointSix(), 1, 1019, false);
    for (const char* field : {"frame", "parked_clock", "lag"})
        EXPECT_EQ(Value(field).textInteractionFlags(), Qt::NoTextInteraction) << field;
    // Only the held flag differs from the call before, so the labels have to change their
    // interaction flags even though no text changes.
    panel_.ShowReadings(r, ElapsedAtPointSix(), 1, 1019, true);
    for (const char* field : {"frame", "parked_clock", "lag"})
        EXPECT_EQ(Value(field).textInteractionFlags(), Qt::TextSelectableByMouse) << field;
    EXPECT_EQ(Value("frame").text(), "1019");
}

struct ScientificCase {
    double value;
    QLocale::Language language;
    const char* text;
};

TEST(ScientificText, WritesTheMantissaInTheLocalesNotationAndTheExponentRaised) {
    // Four significant digits are asked for. 99996000 is 9.9996 × 10⁷, whose mantissa rounds to
    // 10.00, so it has to be written as 1.000 with the exponent raised to 8. Zero has no power of
    // ten and stands alone.
    const ScientificCase cases[] = {
        {0.6 * 299792458.0, QLocale::English, "1.799 × 10⁸"},
        {0.6 * 299792458.0, QLocale::German, "1,799 × 10⁸"},
        {0.01 * 299792458.0, QLocale::French, "2,998 × 10⁶"},
        {0.999 * 299792458.0, QLocale::Spanish, "2,995 × 10⁸"},
        // Rounding up to the next power of ten.
        {99996000.0, QLocale::English, "1.000 × 10⁸"},
        {0.00125, QLocale::English, "1.250 × 10⁻³"},
        {0.0, QLocale::English, "0"},
    };
    for (const ScientificCase& c : cases) {
        EXPECT_EQ(ScientificText(QLocale(c.language), c.value, 4), QString::fromUtf8(c.text))
            << c.value;
    }
}

TEST(ElapsedTimes, TheRearClocksElapsedTimeOverTheParkedClocksIsOneOverGamma) {
    for (const double ratio : {0.1, 0.6, 0.999}) {
        for (const int steps : {1, 40, 1000}) {
            // A new scene for each pair, so that the step count starts from the beginning and the
            // whole run is made at one speed.
            testing::SceneRig rig;
            rig.scene.SetSpeed(ratio * rig.scene.LightSpeed);
            rig.Steps(steps);
            const Readings r = ReadingsOf(rig.scene);
            const ElapsedTimes e = ElapsedTimesOf(rig.scene, r);
            // 1/γ computed independently of the scene: for 0.6 it is √(1 − 0.36) = 0.8.
            const double inverseGamma = std::sqrt(1.0 - ratio * ratio);
            EXPECT_DOUBLE_EQ(e.parked_ns, r.parked_clock);
            EXPECT_NEAR(e.ratio, inverseGamma, 1e-9) << ratio << " after " << steps;
            // The tolerance is wider than the ratio's because the error grows with the time: 1e-9
            // in the ratio over 1000 ns makes 1e-6 ns.
            EXPECT_NEAR(e.ship_ns, r.parked_clock * inverseGamma, 1e-6) << ratio;
        }
    }
}

}  // namespace
}  // namespace velox
