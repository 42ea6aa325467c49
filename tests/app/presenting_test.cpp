#include <QAction>
#include <QEvent>
#include <QTest>
#include <chrono>
#include <string>
#include <vector>

#include "app_test_support.h"

namespace velox {
namespace {

using std::chrono::milliseconds;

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

TEST_F(PresentingTest, StepsWithinOneRefreshShareOnePresentShowingTheLastOfThem) {
    HandClock clock(Driver());
    Settle();
    const long long start = Driver().StepsRun();
    PaintCounter paints(View());

    // Three steps at 200 frames per second take 15 ms, less than a refresh at 60 Hz.
    for (int i = 1; i <= 3; ++i) {
        clock.Advance(milliseconds(5));
        ASSERT_TRUE(RunEventLoopUntil([&] { return Driver().StepsRun() == start + i; }));
    }
    RunEventLoopFor(40);
    EXPECT_EQ(paints.Count(), 0);
    EXPECT_GT(ShownPixelsDifferingFromCanvas(), 0);  // the screen still shows the older frame

    // 17 ms after the last present the next refresh has come: the next step is 3 ms away.
    clock.Advance(milliseconds(2));
    ASSERT_TRUE(RunEventLoopUntil([&] { return paints.Count() > 0; }));
    RunEventLoopFor(40);
    EXPECT_EQ(paints.Count(), 1);
    EXPECT_EQ(Driver().StepsRun(), start + 3);
    EXPECT_EQ(ShownPixelsDifferingFromCanvas(), 0);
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

}  // namespace
}  // namespace velox
