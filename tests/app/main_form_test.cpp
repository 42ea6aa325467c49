/*
 * Runs the main window under Qt's event loop and checks what a user would meet: layout, pixels,
 * status panels, menus, keys, resizing, repainting, errors and screen reader texts. Input goes in
 * as Qt events, and results are read back from the scene, the canvas, the panels and the step
 * driver. The driver's step count is the sign of life: a test notes it, runs the loop and expects
 * it to grow. Layout, painting and timers need the loop to run before they are checked. The tests
 * of damage and painting start with the driver stopped, so that no animation step changes the
 * pixels.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QExposeEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <stdexcept>
#include <vector>

#include "app_icon.h"
#include "app_test_support.h"
#include "copyright.h"
#include "elided_label.h"
#include "scene_view.h"

namespace velox {
namespace {

const QString kHint =
    QStringLiteral("Use the cursor keys (Home, PgUp, etc.) to change the Relative Velocity.");

// Both corners count, so a strip one column wide, such as x0 = x1 = 170, is still searched. One
// white pixel is enough, so a probe of seven pixels accepts an outline without fixing where it
// touches the edge.
bool AnyWhite(const PixelCanvas& canvas, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (canvas.PixelAt(x, y) == kWhite) return true;
        }
    }
    return false;
}

TEST_F(MainFormTest, StartsWithTheDesignedSceneWindowAndPanels) {
    EXPECT_EQ(View().size(), QSize(541, 279));
    const Scene& s = form_.scene();
    EXPECT_EQ(s.SceneWidth, 541);
    EXPECT_EQ(s.SceneHeight, 279);
    EXPECT_EQ(s.LowerY, 219);
    EXPECT_EQ(s.UpperY, 99);
    // Both widths checked here fit half the width, rounded down, less 50: 541 gives 270 - 50 =
    // 220, and 400 gives 150 in the resize test.
    EXPECT_EQ(s.StationaryX, 220);
    EXPECT_EQ(s.BandStarQuota, 35);
    // The parked faces' outlines reach the edges of their boxes (170, 169, 270, 269) and
    // (270, 169, 370, 269).
    const PixelCanvas& c = form_.canvas();
    EXPECT_TRUE(AnyWhite(c, 170, 216, 170, 222));
    // The right and bottom bounds lie just outside a box, so the face ending at 270 is probed at
    // column 269, and its neighbour, which starts at 270, at column 270.
    EXPECT_TRUE(AnyWhite(c, 269, 216, 269, 222));
    EXPECT_TRUE(AnyWhite(c, 216, 169, 223, 169));
    EXPECT_TRUE(AnyWhite(c, 216, 268, 223, 268));
    EXPECT_TRUE(AnyWhite(c, 270, 216, 270, 222));
    EXPECT_TRUE(AnyWhite(c, 369, 216, 369, 222));

    EXPECT_EQ(form_.PanelText(0), "Relative Velocity: 0.6");
    EXPECT_EQ(form_.PanelText(1), QString::fromUtf8(kCopyrightNotice));
    EXPECT_EQ(form_.statusBar()->height(), 19);
    EXPECT_EQ(form_.windowTitle(), "Velox");
    EXPECT_FALSE(form_.windowIcon().isNull());
    EXPECT_EQ(AppIconPixmap().size(), QSize(32, 32));
}

TEST_F(MainFormTest, MenusCarryTheirCaptionsAndTheExitShortcut) {
    const auto* file = form_.findChild<QMenu*>("File1");
    const auto* help = form_.findChild<QMenu*>("Help");
    // These checks end the test on failure, since a missing menu would be dereferenced below.
    ASSERT_NE(file, nullptr);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(file->title(), "&File");
    EXPECT_EQ(help->title(), "&Help");
    // The figure and diagram commands come before Exit, which stays last.
    ASSERT_FALSE(file->actions().isEmpty());
    EXPECT_EQ(file->actions().back()->text(), "&Exit");
    EXPECT_EQ(file->actions().back()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    // Keys and panels and Lessons join the designed Readme and About, between them.
    ASSERT_EQ(help->actions().size(), 4);
    EXPECT_EQ(help->actions()[0]->text(), "&Readme");
    EXPECT_EQ(help->actions()[1]->text(), "&Keys and panels");
    EXPECT_EQ(help->actions()[2]->text(), "&Lessons");
    EXPECT_EQ(help->actions()[3]->text(), "&About");
}

TEST_F(MainFormTest, HintReplacesTheCopyrightNoticeOnceAndTheTimerStops) {
    auto* timer = form_.findChild<QTimer*>("Timer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 3000);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(form_.PanelText(1), QString::fromUtf8(kCopyrightNotice));

    timer->setInterval(20);  // rather than wait the three seconds
    EXPECT_TRUE(RunEventLoopUntil([&] { return form_.PanelText(1) == kHint; }));
    EXPECT_FALSE(timer->isActive());
    // Three more intervals of 20 ms pass, so a timer still running would have the chance to fire
    // again and change the text.
    RunEventLoopFor(60);
    EXPECT_EQ(form_.PanelText(1), kHint);
}

// The key hint is wider than its panel in the designed window: it shows cut short with "…",
// whole as the tooltip and for screen readers, and whole once the window is wide enough.
TEST_F(MainFormTest, KeyHintTooWideEndsInAnEllipsisAndIsOfferedWhole) {
    form_.findChild<QTimer*>("Timer")->setInterval(20);
    ASSERT_TRUE(RunEventLoopUntil([&] { return form_.PanelText(1) == kHint; }));
    const auto* panel = form_.findChild<ElidedLabel*>("Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->toolTip(), kHint);
    EXPECT_EQ(panel->accessibleDescription(), kHint);
    const QString shown = panel->ShownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // Without its ellipsis the text must be a beginning of the hint, so nothing was dropped from
    // the front or the middle.
    EXPECT_TRUE(kHint.startsWith(shown.chopped(1)));
    // Measured in the label's own font, the ellipsis included, the text must fit the label's
    // contents rectangle.
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(shown), panel->contentsRect().width());

    // The new width reaches the label through layout events, hence the wait instead of a direct
    // check.
    form_.resize(1000, form_.height());
    EXPECT_TRUE(RunEventLoopUntil([&] { return panel->ShownText() == kHint; }));
}

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The keys are pressed in order on a fresh window at 0.6. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct SpeedKeyCase {
    const char* name;
    std::vector<KeyStroke> keys;
    double ratio;  // v / c afterwards
    const char* shown;
};

// GoogleTest finds this function by argument-dependent lookup and prints the row's name on a
// failure instead of its raw bytes.
void PrintTo(const SpeedKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class SpeedKeyTest : public MainFormTest, public ::testing::WithParamInterface<SpeedKeyCase> {};

TEST_P(SpeedKeyTest, ChangesTheSpeedAndItsStatusText) {
    const SpeedKeyCase& c = GetParam();
    for (const KeyStroke& k : c.keys) QTest::keyClick(form_.windowHandle(), k.key, k.modifiers);
    // The ratio gets a tolerance because it is computed. The panel's text is compared exactly,
    // which also pins its rounding: 0.656506 must show as 0.6565.
    EXPECT_NEAR(SpeedRatio(), c.ratio, 1e-9);
    EXPECT_EQ(form_.PanelText(0), QString("Relative Velocity: ") + c.shown);
    EXPECT_TRUE(form_.isVisible());
}

using K = KeyStroke;
// Up leaves 0.97 of the gap to the speed of light: 1 - 0.4 * 0.97 = 0.612, and five presses
// compound to 0.656506. PageUp leaves 0.7 of it: 1 - 0.4 * 0.7 = 0.72. The clamped rows go to an
// end of the range first, where one more step must change nothing; PageUp from 0.999 would
// otherwise give 0.9997. The last six rows are keys that must leave the starting 0.6 alone.
INSTANTIATE_TEST_SUITE_P(
    Keys, SpeedKeyTest,
    ::testing::Values(
        SpeedKeyCase{"Up", {K{Qt::Key_Up}}, 0.612, "0.612"},
        SpeedKeyCase{"Right", {K{Qt::Key_Right}}, 0.612, "0.612"},
        SpeedKeyCase{"Down", {K{Qt::Key_Down}}, 0.588, "0.588"},
        SpeedKeyCase{"Left", {K{Qt::Key_Left}}, 0.588, "0.588"},
        SpeedKeyCase{"PageUp", {K{Qt::Key_PageUp}}, 0.72, "0.72"},
        SpeedKeyCase{"PageDown", {K{Qt::Key_PageDown}}, 0.48, "0.48"},
        SpeedKeyCase{"Home", {K{Qt::Key_Home}}, 0.999, "0.999"},
        SpeedKeyCase{"End", {K{Qt::Key_End}}, 0.01, "0.01"},
        SpeedKeyCase{"FiveUps",
                     {K{Qt::Key_Up}, K{Qt::Key_Up}, K{Qt::Key_Up}, K{Qt::Key_Up}, K{Qt::Key_Up}},
                     1 - 0.4 * 0.97 * 0.97 * 0.97 * 0.97 * 0.97,
                     "0.6565"},
        SpeedKeyCase{"KeypadUp", {K{Qt::Key_Up, Qt::KeypadModifier}}, 0.612, "0.612"},
        SpeedKeyCase{"ShiftUp", {K{Qt::Key_Up, Qt::ShiftModifier}}, 0.612, "0.612"},
        SpeedKeyCase{"ControlHome", {K{Qt::Key_Home, Qt::ControlModifier}}, 0.999, "0.999"},
        SpeedKeyCase{"UpAtTheTopIsClamped", {K{Qt::Key_Home}, K{Qt::Key_PageUp}}, 0.999, "0.999"},
        SpeedKeyCase{"DownAtTheBottomIsClamped", {K{Qt::Key_End}, K{Qt::Key_Down}}, 0.01, "0.01"},
        SpeedKeyCase{"LetterA", {K{Qt::Key_A}}, 0.6, "0.6"},
        SpeedKeyCase{"ShiftAlone", {K{Qt::Key_Shift, Qt::ShiftModifier}}, 0.6, "0.6"},
        SpeedKeyCase{"Tab", {K{Qt::Key_Tab}}, 0.6, "0.6"},
        SpeedKeyCase{"F5", {K{Qt::Key_F5}}, 0.6, "0.6"},
        SpeedKeyCase{"Ampersand", {K{Qt::Key_Ampersand, Qt::ShiftModifier}}, 0.6, "0.6"},
        SpeedKeyCase{"Return", {K{Qt::Key_Return}}, 0.6, "0.6"}),
    [](const ::testing::TestParamInfo<SpeedKeyCase>& row) { return std::string(row.param.name); });

// The first press is a plain one; the four after it carry the auto-repeat flag, each followed by a
// repeat release. All five must count, giving the same 0.6565 as the five separate presses of the
// FiveUps row.
TEST_F(MainFormTest, EveryAutoRepeatOfAHeldKeyApplies) {
    for (int i = 0; i < 5; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), i > 0);
        // sendEvent delivers before it returns, so the event can live on the stack and the text
        // can be read without running the loop.
        QCoreApplication::sendEvent(form_.windowHandle(), &press);
        if (i > 0) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(form_.windowHandle(), &release);
        }
    }
    EXPECT_EQ(form_.PanelText(0), "Relative Velocity: 0.6565");
}

// The ship's state, which a new layout must leave as it is.
struct ShipState {
    int frame;
    double velocity;
    int rearCenterX;
    double pulseOffset;
    // The doubles are compared exactly, so a layout that altered them by even a rounding error
    // would fail the test.
    friend bool operator==(const ShipState&, const ShipState&) = default;
};

// Copies the values, so that a snapshot stays put while the scene goes on animating.
ShipState ShipOf(const Scene& s) {
    return {s.FrameCount, s.Velocity, s.MovingLeft.PrevCenterX, s.PulseOffsetRight};
}

// Records the ship just before a resize reaches the scene view.
class BeforeResize : public QObject {
  public:
    // Only a reference is kept, so the scene must outlive the filter.
    explicit BeforeResize(const Scene& scene) : scene_(scene) {}
    ShipState before{};
    bool seen = false;

  protected:
    // An event filter runs before the view's own handler, so this is the last state the old layout
    // had. A further resize overwrites the snapshot, which then belongs to the latest one.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            before = ShipOf(scene_);
            seen = true;
        }
        // The event must travel on: returning true would swallow the resize and the view would not
        // see it.
        return false;
    }

  private:
    const Scene& scene_;
};

TEST_F(MainFormTest, ResizeLaysOutAnewAndKeepsTheShipGoing) {
    // Leaves the starting speed and lets time pass, so that a layout which reset the ship would
    // show as a difference.
    QTest::keyClick(form_.windowHandle(), Qt::Key_Up);
    RunEventLoopFor(50);

    BeforeResize filter(form_.scene());
    View().installEventFilter(&filter);
    ShipState after{};
    int width = 0;
    int height = 0;
    // Connected after the window's own handler, so this runs right after the layout pass.
    QObject receiver;
    // The receiver ties the connection to its own lifetime. Declared after the captured locals, it
    // is destroyed before them, so the lambda cannot run on dead variables.
    QObject::connect(form_.findChild<SceneView*>(), &SceneView::Resized, &receiver,
                     [&](int w, int h) {
                         after = ShipOf(form_.scene());
                         width = w;
                         height = h;
                     });

    // The added 50 go to the scene alone, which becomes 279 + 50 = 329 high, with LowerY at 329 -
    // 60 = 269.
    form_.resize(400, form_.height() + 50);
    ASSERT_TRUE(RunEventLoopUntil([&] { return width == 400; }));
    ASSERT_TRUE(filter.seen);
    EXPECT_EQ(after, filter.before);
    EXPECT_EQ(form_.scene().SceneWidth, 400);
    EXPECT_EQ(form_.scene().SceneHeight, height);
    EXPECT_EQ(height, 279 + 50);
    EXPECT_EQ(form_.scene().LowerY, height - 60);
    EXPECT_EQ(form_.scene().StationaryX, 150);
    EXPECT_EQ(form_.PanelText(0), "Relative Velocity: 0.612");

    const long long steps = Driver().StepsRun();
    EXPECT_TRUE(RunEventLoopUntil([&] { return Driver().StepsRun() > steps + 10; }));
    EXPECT_NEAR(SpeedRatio(), 0.612, 1e-9);
    View().removeEventFilter(&filter);
}

// A window larger than any screen gets a scene of at most 8192 pixels each way (the rest of the
// window stays black), which keeps animating; a small window afterwards gets its memory back.
TEST_F(MainFormTest, HugeSizeKeepsTheSceneAtItsMaximum) {
    const QSize designed = View().size();
    // Sent straight to the view, the event gives its handler a size that the window itself does
    // not take.
    QResizeEvent huge(QSize(9000, 5000), designed);
    QCoreApplication::sendEvent(&View(), &huge);
    // Only the side above the limit is cut: 9000 becomes 8192, while 5000 stays.
    EXPECT_EQ(form_.scene().SceneWidth, 8192);
    EXPECT_EQ(form_.scene().SceneHeight, 5000);
    EXPECT_EQ(form_.canvas().Width(), 8192);
    const long long steps = Driver().StepsRun();
    EXPECT_TRUE(RunEventLoopUntil([&] { return Driver().StepsRun() > steps + 3; }));

    QResizeEvent back(designed, huge.size());
    QCoreApplication::sendEvent(&View(), &back);
    EXPECT_EQ(form_.scene().SceneWidth, designed.width());
    // The bound is 10,240,000 pixels, a quarter of the huge scene. The designed scene needs 541 *
    // 279 = 150,939, so the canvas may reserve more than it shows but may not keep the huge block.
    EXPECT_LT(form_.canvas().PixelsReserved(), 8192u * 5000u / 4);
}

TEST_F(MainFormTest, AnySizeDownToNothingKeepsTheAnimationGoing) {
    for (const QSize size : {QSize(1, 1), QSize(90, 60), QSize(2000, 1500), QSize(549, 348)}) {
        form_.resize(size);
        // Gives the layout a limited time to settle. The window may end at a size other than the
        // one asked for, so the canvas is compared with the view's actual size.
        RunEventLoopUntil([&] { return View().size() == form_.centralWidget()->size(); }, 200);
        const long long steps = Driver().StepsRun();
        EXPECT_TRUE(RunEventLoopUntil([&] { return Driver().StepsRun() > steps + 5; }))
            << size.width() << " x " << size.height();
        EXPECT_EQ(form_.canvas().Width(), View().width());
        EXPECT_EQ(form_.canvas().Height(), View().height());
    }
}

// Holds the animation still, so that a changed pixel can only come from the event under test. The
// loop runs once more after the stop to let drawing already queued finish before a test places its
// marks.
class FrozenFormTest : public MainFormTest {
  protected:
    void SetUp() override {
        MainFormTest::SetUp();
        Driver().Stop();
        RunEventLoopFor(30);
    }
};

TEST_F(FrozenFormTest, PresentingOurOwnPictureNeverRedrawsTheScene) {
    Mark();
    View().update();
    // update() only queues a paint for the loop, while repaint() paints at once, so both ways are
    // covered.
    View().repaint();
    form_.update();
    for (const QEvent::Type type : {QEvent::FocusIn, QEvent::FocusOut}) {
        QFocusEvent focus(type, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(&View(), &focus);
        QCoreApplication::sendEvent(&form_, &focus);
    }
    for (const QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
        QEvent activation(type);
        QCoreApplication::sendEvent(&form_, &activation);
    }
    RunEventLoopFor(50);
    // Both ends count: columns 5 to 60 hold 60 - 5 + 1 = 56 marks, and a scene drawn anew would
    // have wiped them.
    EXPECT_EQ(MarkedPixels(5, 60), 56);
}

TEST_F(FrozenFormTest, WindowSystemDamageRedrawsOnlyTheDamagedArea) {
    Mark();
    Expose(QRect(0, 0, 30, 10));
    // The damage covers columns 0 to 29, so all 30 marks from 31 to 60 must survive, while those
    // from 5 to 29 must be gone.
    EXPECT_EQ(MarkedPixels(31, 60), 30);
    EXPECT_LT(MarkedPixels(5, 29), 3);  // a star may fall there

    Expose(QRect(0, 0, 541, 279));
    EXPECT_LT(MarkedPixels(5, 60), 3);
}

TEST_F(FrozenFormTest, ScreenShowsTheCanvasAfterEachBatchOfDrawing) {
    Driver().Start();
    QTest::keyClick(form_.windowHandle(), Qt::Key_PageUp);
    RunEventLoopFor(100);
    Driver().Stop();
    RunEventLoopFor(50);  // the last step's drawing reaches the screen

    // The sizes are settled first, so that the comparison of pixels covers the whole designed
    // scene.
    ASSERT_EQ(form_.canvas().Width(), 541);
    ASSERT_EQ(form_.canvas().Height(), 279);
    EXPECT_EQ(ShownPixelsDifferingFromCanvas(), 0);
}

// Throws out of a Qt event handler for the User event alone; other events keep their normal
// handling.
class Thrower : public QObject {
  protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("the handler failed");
        return QObject::event(e);
    }
};

TEST_F(MainFormTest, ExceptionInAHandlerIsShownAndTheLoopGoesOn) {
    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QTimer watcher;
    watcher.setInterval(5);
    // The message box is modal, so a timer watches for it while the loop runs, notes its contents
    // and closes it.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        // The cast gives null when no modal widget is up or when it is not a message box, so such
        // ticks do nothing.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownText = box->text();
            shownIcon = box->icon();
            box->accept();
        }
    });
    watcher.start();

    Thrower thrower;
    // The event queue takes ownership of a posted event, hence the new. The handler then throws
    // inside the loop run below, not at this call.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    EXPECT_TRUE(RunEventLoopUntil([&] { return !shownText.isEmpty(); }));
    EXPECT_EQ(shownText, "the handler failed");
    EXPECT_EQ(shownIcon, QMessageBox::Critical);

    // Steps and keys must both still work after the box has closed.
    const long long steps = Driver().StepsRun();
    EXPECT_TRUE(RunEventLoopUntil([&] { return Driver().StepsRun() > steps + 10; }));
    EXPECT_TRUE(form_.isVisible());
    QTest::keyClick(form_.windowHandle(), Qt::Key_Home);
    EXPECT_EQ(form_.PanelText(0), "Relative Velocity: 0.999");
}

TEST_F(MainFormTest, ScreenReadersLearnWhatTheSceneAndPanelsShow) {
    QAccessibleInterface* scene = QAccessible::queryAccessibleInterface(&View());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->text(QAccessible::Name), "Relativity scene");
    EXPECT_TRUE(scene->text(QAccessible::Description).contains("0.6 of the speed of light"));
    QTest::keyClick(form_.windowHandle(), Qt::Key_Up);
    // The same interface is asked again after the key, so the description has to follow the speed
    // instead of being fixed when first queried.
    EXPECT_TRUE(scene->text(QAccessible::Description).contains("0.612 of the speed of light"));
    for (const char* panel : {"Panel0", "Panel1"}) {
        QWidget* label = form_.findChild<QWidget*>(panel);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->accessibleName().isEmpty()) << panel;
        EXPECT_FALSE(label->accessibleDescription().isEmpty()) << panel;
    }
}

}  // namespace
}  // namespace velox
