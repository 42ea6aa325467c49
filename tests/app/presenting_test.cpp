#include <QAction>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app_test_support.h"

namespace velox {
namespace {

using std::chrono::milliseconds;

// Calls seen with each event of one type a widget receives.
class EventWatch : public QObject {
  public:
    EventWatch(QWidget& widget, QEvent::Type type, std::function<void(QEvent*)> seen)
        : widget_(widget), type_(type), seen_(std::move(seen)) {
        widget_.installEventFilter(this);
    }
    ~EventWatch() override { widget_.removeEventFilter(this); }
    EventWatch(const EventWatch&) = delete;
    EventWatch& operator=(const EventWatch&) = delete;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) seen_(event);
        return false;
    }

  private:
    QWidget& widget_;
    QEvent::Type type_;
    std::function<void(QEvent*)> seen_;
};

// Counts the paints of a widget: each is a picture handed to the window system.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~PaintCounter() override { widget_.removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count_;
        return false;
    }

  private:
    QWidget& widget_;
    int count_ = 0;
};

class PresentingTest : public MainFormTest {
  protected:
    QAction& Action(const char* name) { return *form_.findChild<QAction*>(name); }

    // Runs the step due on a new clock or pace and lets its drawing reach the screen.
    void Settle() {
        const long long steps = Driver().StepsRun();
        ASSERT_TRUE(RunEventLoopUntil([&] { return Driver().StepsRun() > steps; }));
        RunEventLoopFor(40);
    }
};

// The steps and presents of the running animation, from one point on, on a clock moved by hand.
class RefreshTest : public PresentingTest {
  protected:
    void SetUp() override {
        PresentingTest::SetUp();
        clock_.emplace(Driver());
        Settle();
        start_ = Driver().StepsRun();
        frame_ = form_.scene().FrameCount;
        paints_.emplace(View());
        shown_.emplace(&form_, &TMainForm::FrameShown);
    }

    // Waits for a present, then expects it to be the only one, after exactly steps steps, to
    // show the last of them, and the panels to have heard of it once.
    void ExpectOnePresentAfter(int steps) {
        ASSERT_TRUE(RunEventLoopUntil([&] { return paints_->Count() > 0; }));
        RunEventLoopFor(40);
        EXPECT_EQ(Driver().StepsRun(), start_ + steps);
        EXPECT_EQ(form_.scene().FrameCount, frame_ + steps);
        EXPECT_EQ(paints_->Count(), 1);
        EXPECT_EQ(shown_->count(), 1);
        EXPECT_EQ(ShownPixelsDifferingFromCanvas(), 0);
    }

    std::optional<HandClock> clock_;
    long long start_ = 0;
    int frame_ = 0;
    std::optional<PaintCounter> paints_;
    std::optional<QSignalSpy> shown_;
};

TEST_F(RefreshTest, StepsDueWithinOneRefreshRunAtItAndShareOnePresent) {
    // Three steps come due at 200 frames per second within 15 ms, less than a refresh at 60 Hz:
    // the loop sleeps on, and the screen shows what it showed.
    for (int i = 0; i < 3; ++i) {
        clock_->Advance(milliseconds(5));
        RunEventLoopFor(20);
    }
    EXPECT_EQ(Driver().StepsRun(), start_);
    EXPECT_EQ(paints_->Count(), 0);
    EXPECT_EQ(shown_->count(), 0);
    // 17 ms after the last present the refresh has come.
    clock_->Advance(milliseconds(2));
    ExpectOnePresentAfter(3);
}

TEST_F(RefreshTest, ManyStepsDueAtOneRefreshAreRunExactlyAndPresentedOnce) {
    // 90 ms in which the loop could not run: 18 steps are due when it can.
    clock_->Advance(milliseconds(90));
    ExpectOnePresentAfter(18);
}

TEST_F(PresentingTest, WhileNothingChangesNothingIsPresentedAndThePanelsHearNothing) {
    HandClock clock(Driver());
    Action("Pause").trigger();
    RunEventLoopFor(40);
    PaintCounter paints(View());
    QSignalSpy shown(&form_, &TMainForm::FrameShown);
    clock.Advance(milliseconds(1000));
    RunEventLoopFor(60);
    EXPECT_EQ(paints.Count(), 0);
    EXPECT_EQ(shown.count(), 0);
    // A key changes the frame: one present, and the panels hear of it once.
    QTest::keyClick(form_.windowHandle(), Qt::Key_Up);
    RunEventLoopFor(40);
    EXPECT_EQ(paints.Count(), 1);
    EXPECT_EQ(shown.count(), 1);
}

TEST_F(PresentingTest, AsFastAsPossiblePresentsOncePerRefreshHoweverManyStepsRun) {
    HandClock clock(Driver());
    Action("AsFastAsPossible").trigger();
    Settle();
    PaintCounter paints(View());
    for (int refresh = 1; refresh <= 2; ++refresh) {
        clock.Advance(milliseconds(17));
        const long long steps = Driver().StepsRun();
        ASSERT_TRUE(RunEventLoopUntil([&] { return Driver().StepsRun() > steps + 300; }, 20000));
        EXPECT_EQ(paints.Count(), refresh);
    }
}

struct AtOnceCase {
    const char* name;
    std::vector<const char*> actions;  // what sets the pace
};

void PrintTo(const AtOnceCase& c, std::ostream* os) {
    *os << c.name;
}

class PresentAtOnceTest : public PresentingTest,
                          public ::testing::WithParamInterface<AtOnceCase> {};

// Paused, or slower than the screen refreshes, nothing waits for a refresh.
TEST_P(PresentAtOnceTest, AKeyIsPresentedAtOnceAndOnlyOnce) {
    HandClock clock(Driver());
    Settle();
    for (const char* action : GetParam().actions) Action(action).trigger();
    RunEventLoopFor(40);
    PaintCounter paints(View());
    QTest::keyClick(form_.windowHandle(), Qt::Key_Home);
    EXPECT_EQ(paints.Count(), 1);
    EXPECT_EQ(ShownPixelsDifferingFromCanvas(), 0);
    RunEventLoopFor(40);
    EXPECT_EQ(paints.Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Paces, PresentAtOnceTest,
    ::testing::Values(AtOnceCase{"Paused", {"Pause"}},
                      AtOnceCase{"At25FramesPerSecond", {"Slower", "Slower", "Slower"}}),
    [](const ::testing::TestParamInfo<AtOnceCase>& row) { return std::string(row.param.name); });

TEST_F(PresentingTest, AKeyDuringAStepIsPresentedWithTheWholeFrameAfterIt) {
    HandClock clock(Driver());
    Settle();
    // Slower than the screen refreshes, a key between steps would be presented at once.
    for (int i = 0; i < 3; ++i) Action("Slower").trigger();
    RunEventLoopFor(40);
    PaintCounter paints(View());
    int paintsDuringStep = -1;
    InsideStep key(Driver(), [&] {
        QTest::keyClick(form_.windowHandle(), Qt::Key_Home);
        paintsDuringStep = paints.Count();
    });
    clock.Advance(milliseconds(40));
    ASSERT_TRUE(RunEventLoopUntil([&] { return key.Done(); }));
    RunEventLoopFor(40);
    EXPECT_EQ(paintsDuringStep, 0);
    EXPECT_EQ(paints.Count(), 1);
    EXPECT_EQ(form_.PanelText(0), "Relative Velocity: 0.999");
    EXPECT_EQ(ShownPixelsDifferingFromCanvas(), 0);
}

TEST_F(PresentingTest, WindowSystemDamageWhilePausedIsRepairedAtOnce) {
    Action("Pause").trigger();
    RunEventLoopFor(40);
    // A mark where no step draws, shown by the present of a key.
    Mark();
    QTest::keyClick(form_.windowHandle(), Qt::Key_Up);
    ASSERT_EQ(ShownPixelsDifferingFromCanvas(), 0);
    PaintCounter paints(View());

    // Damage redraws the scene there, which takes the mark away, and shows it.
    Expose(QRect(0, 0, 541, 279));
    EXPECT_LT(MarkedPixels(5, 60), 3);  // a star may fall there
    EXPECT_EQ(paints.Count(), 1);
    EXPECT_EQ(ShownPixelsDifferingFromCanvas(), 0);
}

// Where the scene goes straight into the window (24-bit X screens), Qt's own copy of the window
// keeps what Qt last painted and hands it over again later: a layout, which scatters new stars,
// must reach that copy too. So the present after one paints the whole scene through Qt, whatever
// part of it the layout drew on.
TEST_F(PresentingTest, ALayoutWhilePausedIsPaintedWholeThroughQt) {
    Action("Pause").trigger();
    RunEventLoopFor(40);
    QRegion painted;
    EventWatch watch(View(), QEvent::Paint,
                     [&](QEvent* event) { painted += static_cast<QPaintEvent*>(event)->region(); });
    Expose(QRect(200, 100, 30, 20));
    EXPECT_EQ(painted, QRegion(View().rect()));
    EXPECT_EQ(ShownPixelsDifferingFromCanvas(), 0);
    // The next present of the paused picture, after a key, paints only what the key changed.
    painted = QRegion();
    QTest::keyClick(form_.windowHandle(), Qt::Key_Up);
    EXPECT_FALSE(painted.isEmpty());
    EXPECT_NE(painted, QRegion(View().rect()));
    EXPECT_EQ(ShownPixelsDifferingFromCanvas(), 0);
}

}  // namespace
}  // namespace velox
