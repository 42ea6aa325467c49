// The real main window under a long storm while the animation runs: each Help window opened and
// closed hundreds of times, thousands of random resizes down to nothing with minimising and
// maximising, and keys all the while. The speed must stay sane, keys must never reach a window
// that a modal window blocks, memory must settle, and no window may be left over.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <functional>
#include <iostream>
#include <memory>
#include <random>

#include "about_form.h"
#include "app_test_support.h"
#include "idle_driver.h"
#include "main_form.h"
#include "memory_use.h"
#include "readme_form.h"

namespace velox {
namespace {

constexpr int kRounds = 100;
constexpr int kMeasureAfterRound = kRounds / 10;
constexpr int kReadMePerRound = 3;
constexpr int kAboutPerRound = 3;
// Animation steps that must run behind an open Help window before the soak acts on it.
constexpr long long kStepsWhileOpen = 3;
constexpr long kMaxGrowthBytes = 2L * 1024 * 1024;
constexpr int kWaitMs = 20000;
// Random window sizes stay below these.
constexpr int kMaxWidth = 1200;
constexpr int kMaxHeight = 900;

enum class HelpWindow { ReadMe, About };
// How the Help command is chosen: from the top of the event loop, from inside an animation step
// (where nearly every real click lands), or with the menu's access keys.
enum class OpenBy { QueuedCall, InsideStep, AccessKeys };
enum class CloseBy { CloseBox, Escape, Return, OKButton };

constexpr std::array kSpeedKeys{Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End,   Qt::Key_Home,
                                Qt::Key_Left,   Qt::Key_Up,       Qt::Key_Right, Qt::Key_Down};
// Alt and Meta are the menu's; Shift, Control and the keypad flag come with any key.
constexpr std::array kModifiers{
    Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
    Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::KeypadModifier),
    Qt::ShiftModifier | Qt::ControlModifier};

struct MemoryReading {
    long resident = 0;
    long heap = 0;
};

struct Figures {
    long long openings[2] = {0, 0};
    long keys = 0;         // reached the main window
    long blockedKeys = 0;  // sent to the main window while a Help window blocked it
    long dialogKeys = 0;
    long resizes = 0;
    long minimised = 0;
    long maximised = 0;
    long belowStatusBar = 0;  // resizes asking for less height than the status bar's
    long helpResizes = 0;
    int smallestSceneWidth = 1 << 30;
    int smallestSceneHeight = 1 << 30;
    MemoryReading afterTenth;
    MemoryReading atEnd;
};

class WindowSoak : public ::testing::Test {
  protected:
    void SetUp() override {
        form_ = std::make_unique<TMainForm>();
        startSize_ = form_->size();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        window_ = form_->windowHandle();
        // The scene's pixel buffer, like Qt's backing store, keeps the largest size it has had.
        // Reaching that at once makes the first memory reading hold it as the last one does.
        form_->resize(kMaxWidth, kMaxHeight);
        Settle();
        ExpectCanvasFitsScene();

        FullSpeed();

        // A key that opened a window or a menu nobody closes would hold the soak forever.
        watchdog_.setInterval(200);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            if (helpWindowExpected_) return;
            for (QWidget* stray :
                 {QApplication::activeModalWidget(), QApplication::activePopupWidget()}) {
                if (stray == nullptr) continue;
                ADD_FAILURE() << "a key opened " << stray->metaObject()->className();
                stray->close();
            }
        });
        watchdog_.start();
    }

    double Ratio() const { return form_->scene().Velocity / form_->scene().LightSpeed; }
    long long Steps() const { return form_->idleDriver().StepsRun(); }

    void ExpectSpeedShown(int key) {
        const double c = form_->scene().LightSpeed;
        ASSERT_GE(form_->scene().Velocity, 0.01 * c) << "key " << key;
        ASSERT_LE(form_->scene().Velocity, 0.999 * c) << "key " << key;
        const QString label = QStringLiteral("Relative Velocity: ");
        const QString text = form_->PanelText(0);
        ASSERT_TRUE(text.startsWith(label)) << text.toStdString();
        bool parsed = false;
        const double shown = QString(text.mid(label.size()))
                                 .replace(QLocale().decimalPoint(), ".")
                                 .toDouble(&parsed);
        ASSERT_TRUE(parsed) << text.toStdString();
        ASSERT_NEAR(shown, Ratio(), 0.00005 + 1e-12) << text.toStdString();
    }

    // Any key but Esc and the space bar, which end the program: speed keys, printable keys, Qt's
    // function, cursor, lock and modifier keys, and codes no keyboard has.
    Qt::Key RandomKey() {
        const int pick = Percent();
        if (pick < 40) return kSpeedKeys[Below(kSpeedKeys.size())];
        if (pick < 75) {
            const int ascii = 0x21 + Below(0x7f - 0x21);
            return static_cast<Qt::Key>(ascii);
        }
        if (pick < 98) {
            // Escape is 0x01000000; Alt and Meta alone would wake the menu bar.
            int special = 0x01000001 + Below(0x60);
            if (special == Qt::Key_Alt || special == Qt::Key_Meta) special = Qt::Key_Shift;
            return static_cast<Qt::Key>(special);
        }
        return pick == 98 ? Qt::Key_unknown : static_cast<Qt::Key>(0);
    }

    // A press and release as the window system delivers them, for any key code at all (QTest's
    // own clicks know only the keys it can name).
    static void Click(QWindow* window, int key, Qt::KeyboardModifiers modifiers = {}) {
        const QString text = TextOf(key);
        QTest::simulateEvent(window, true, key, modifiers, text, false);
        QTest::simulateEvent(window, false, key, modifiers, text, false);
    }

    static QString TextOf(int key) {
        return key > 0x20 && key < 0x7f ? QString(QChar(key)) : QString();
    }

    // A click, or a press held through a burst of auto-repeats; returns the presses.
    int Press(QWindow* window, int key, Qt::KeyboardModifiers modifiers) {
        if (Percent() >= 8) {
            Click(window, key, modifiers);
            return 1;
        }
        const QString text = TextOf(key);
        QTest::simulateEvent(window, true, key, modifiers, text, false);
        const int repeats = 1 + Below(20);
        for (int repeat = 0; repeat < repeats; ++repeat) {
            QTest::simulateEvent(window, false, key, modifiers, text, true);
            QTest::simulateEvent(window, true, key, modifiers, text, true);
        }
        QTest::simulateEvent(window, false, key, modifiers, text, false);
        return 1 + repeats;
    }

    void RandomKeys(int count) {
        for (int i = 0; i < count; ++i) {
            const Qt::Key key = RandomKey();
            figures_.keys += Press(window_, key, kModifiers[Below(kModifiers.size())]);
            ExpectSpeedShown(key);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(form_->isVisible()) << "a key closed the main window";
    }

    // End and Home set the lowest and highest speed whatever came before: proof that keys still
    // reach the window's handler and are not taken by anything else.
    void SpeedKeysStillWork() {
        const double c = form_->scene().LightSpeed;
        QTest::keyClick(window_, Qt::Key_End);
        ASSERT_EQ(form_->scene().Velocity, 0.01 * c);
        QTest::keyClick(window_, Qt::Key_Home);
        ASSERT_EQ(form_->scene().Velocity, 0.999 * c);
        ExpectSpeedShown(Qt::Key_Home);
    }

    // Runs the event loop, animation steps included, until done() holds or kWaitMs have passed.
    static bool RunUntil(const std::function<bool()>& done) {
        return RunEventLoopUntil(done, kWaitMs);
    }

    void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void ExpectCanvasFitsScene() {
        const QWidget* view = form_->findChild<QWidget*>(QStringLiteral("SceneView"));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(RunUntil([&] {
            return form_->canvas().Width() == view->width() &&
                   form_->canvas().Height() == view->height();
        })) << "canvas "
            << form_->canvas().Width() << "x" << form_->canvas().Height() << ", scene "
            << view->width() << "x" << view->height();
        figures_.smallestSceneWidth = std::min(figures_.smallestSceneWidth, view->width());
        figures_.smallestSceneHeight = std::min(figures_.smallestSceneHeight, view->height());
    }

    // A new size for the main window, often smaller than its status bar, or a trip to the task
    // bar or to the whole screen and back.
    void RandomResize() {
        ++figures_.resizes;
        const int pick = Percent();
        if (pick < 5) {
            form_->showMinimized();
            Settle();
            ++figures_.minimised;
        } else if (pick < 10) {
            form_->showMaximized();
            Settle();
            ++figures_.maximised;
        }
        if (pick < 10) {
            form_->showNormal();
        } else if (pick < 40) {
            form_->resize(Below(60), Below(19));
            ++figures_.belowStatusBar;
        } else {
            form_->resize(Below(kMaxWidth), Below(kMaxHeight));
        }
        Settle();
        ExpectCanvasFitsScene();
    }

    // Done while a Help window is open and the animation runs behind it.
    void ActOnOpenWindow(QDialog& dialog, HelpWindow which, CloseBy closeBy) {
        // The main window is blocked: no key, not even Esc or the space bar, may reach it.
        const double velocity = form_->scene().Velocity;
        for (const Qt::Key key :
             {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Home, Qt::Key_End, RandomKey()}) {
            Click(window_, key);
            ++figures_.blockedKeys;
        }
        EXPECT_EQ(form_->scene().Velocity, velocity) << "a key passed the modal window";
        EXPECT_TRUE(form_->isVisible());
        RandomResize();

        QPointer<QDialog> alive(&dialog);
        if (which == HelpWindow::ReadMe) {
            dialog.resize(Below(800), Below(600));
            ++figures_.helpResizes;
            for (int i = 0; i < 4; ++i, ++figures_.dialogKeys)
                Click(dialog.windowHandle(), 0x21 + Below(0x5e));
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
            figures_.dialogKeys += 2;
            EXPECT_TRUE(alive && alive->isVisible()) << "Esc closed the ReadMe window";
        } else {
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Right, Qt::Key_A, Qt::Key_Backtab}) {
                QTest::keyClick(dialog.windowHandle(), key);
                ++figures_.dialogKeys;
            }
            EXPECT_TRUE(alive && alive->isVisible());
        }
        if (!alive) return;

        switch (closeBy) {
            case CloseBy::CloseBox:
                alive->close();
                break;
            case CloseBy::Escape:
                QTest::keyClick(alive->windowHandle(), Qt::Key_Escape);
                break;
            case CloseBy::Return:
                QTest::keyClick(alive->windowHandle(), Qt::Key_Return);
                break;
            case CloseBy::OKButton:
                alive->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
                break;
        }
    }

    // The storm's keys may have paused the animation or slowed it down (Pause, Ctrl+-); the
    // Help windows are to open while it runs, and the soak is to end soon.
    void FullSpeed() {
        QAction* pause = form_->findChild<QAction*>("Pause");
        QAction* fastest = form_->findChild<QAction*>("AsFastAsPossible");
        ASSERT_TRUE(pause != nullptr && fastest != nullptr);
        if (pause->isChecked()) pause->trigger();
        if (!fastest->isChecked()) fastest->trigger();
    }

    void OpenAndClose(HelpWindow which, OpenBy openBy, CloseBy closeBy) {
        FullSpeed();
        if (HasFatalFailure()) return;
        const bool readMe = which == HelpWindow::ReadMe;
        QAction* command = form_->findChild<QAction*>(readMe ? "Readme" : "About");
        ASSERT_NE(command, nullptr);

        helpWindowExpected_ = true;
        const auto expectedNoMore = qScopeGuard([this] { helpWindowExpected_ = false; });
        QPointer<QDialog> dialog;
        long long stepsAtShow = 0;
        bool acted = false;
        QElapsedTimer shownFor;
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (dialog.isNull()) {
                const bool ours = readMe ? qobject_cast<TReadMeForm*>(modal) != nullptr
                                         : qobject_cast<TAboutForm*>(modal) != nullptr;
                if (!ours) return;
                dialog = static_cast<QDialog*>(modal);
                stepsAtShow = Steps();
                shownFor.start();
                return;
            }
            if (Steps() < stepsAtShow + kStepsWhileOpen) {
                // Closing it all the same keeps a stalled animation from holding the soak.
                if (!shownFor.hasExpired(kWaitMs)) return;
                ADD_FAILURE() << "the animation stood still behind the Help window";
            }
            acted = true;
            watch.stop();
            ActOnOpenWindow(*dialog, which, closeBy);
        });
        watch.start();

        QTimer insideStep;
        switch (openBy) {
            case OpenBy::QueuedCall:
                QMetaObject::invokeMethod(command, &QAction::trigger, Qt::QueuedConnection);
                break;
            case OpenBy::InsideStep:
                insideStep.setInterval(0);
                QObject::connect(&insideStep, &QTimer::timeout, [&] {
                    if (!form_->idleDriver().InStep()) return;
                    insideStep.stop();
                    command->trigger();
                });
                insideStep.start();
                break;
            case OpenBy::AccessKeys: {
                // The window has to be the active one for its access keys, as if the user had
                // clicked it: without a window manager nothing activates it again once a Help
                // window has closed, and the offscreen platform does not activate a window that
                // has once been sized to nothing.
                QApplication::setActiveWindow(form_.get());
                ASSERT_EQ(QApplication::activeWindow(), form_.get());
                QTest::keyClick(window_, Qt::Key_H, Qt::AltModifier);
                QWidget* menu = QApplication::activePopupWidget();
                ASSERT_NE(menu, nullptr) << "Alt+H opened no menu";
                // Opens the window and runs its modal loop before it returns.
                QTest::keyClick(menu->windowHandle(), readMe ? Qt::Key_R : Qt::Key_A);
                break;
            }
        }
        ASSERT_TRUE(RunUntil([&] { return acted && dialog.isNull(); }))
            << (readMe ? "ReadMe" : "About") << " window: opened " << !dialog.isNull() << ", "
            << Steps() - stepsAtShow << " steps behind it";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // Each opening builds a window and destroys it when it closes.
        EXPECT_TRUE(form_->findChildren<QDialog*>().isEmpty());
        ++figures_.openings[readMe ? 0 : 1];
    }

    // Memory with the window back at its first size, the event loop idle for a while and the
    // allocator's free pages handed back, so that two readings compare like with like: how much
    // free memory the allocator keeps depends on the order of the last frees.
    MemoryReading SettledMemory() {
        form_->showNormal();
        form_->resize(startSize_);
        Settle();
        QTest::qWait(100);
        ReleaseFreeMemory();
        return {ResidentBytes(), HeapBytesInUse()};
    }

    void Round(int round) {
        // Three of each Help window, opened and closed every way there is, with resizes and keys
        // between them and while they are open.
        for (int i = 0; i < kReadMePerRound + kAboutPerRound; ++i) {
            const HelpWindow which = i % 2 == 0 ? HelpWindow::ReadMe : HelpWindow::About;
            const auto openBy = static_cast<OpenBy>((round + i) % 3);
            const CloseBy closeBy = which == HelpWindow::ReadMe
                                        ? CloseBy::CloseBox
                                        : static_cast<CloseBy>((round + i / 2) % 4);
            OpenAndClose(which, openBy, closeBy);
            if (HasFatalFailure()) return;
            SpeedKeysStillWork();
            if (HasFatalFailure()) return;
            // One resize inside each Help window and two or three after it: 20 a round.
            const int resizesHere = i < 2 ? 3 : 2;
            for (int r = 0; r < resizesHere; ++r) {
                RandomResize();
                RandomKeys(1 + Below(8));
                if (HasFatalFailure()) return;
            }
        }
    }

    int Below(std::size_t n) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random_);
    }
    int Percent() { return Below(100); }

    std::unique_ptr<TMainForm> form_;
    QWindow* window_ = nullptr;
    QSize startSize_;
    std::mt19937 random_{20261217};
    QTimer watchdog_;
    bool helpWindowExpected_ = false;
    Figures figures_;
};

TEST_F(WindowSoak, HelpWindowsResizesAndKeysWhileTheAnimationRuns) {
    for (int round = 0; round < kRounds; ++round) {
        Round(round);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(form_->isVisible()) << "round " << round;
        if (round + 1 == kMeasureAfterRound) figures_.afterTenth = SettledMemory();
    }
    figures_.atEnd = SettledMemory();
    const long long steps = Steps();

    // After all of it Esc still ends the program.
    Click(window_, Qt::Key_Escape);
    EXPECT_TRUE(RunUntil([&] { return !form_->isVisible(); }));

    // The storm took the window down to its smallest height, where the scene keeps one row.
    EXPECT_LE(figures_.smallestSceneHeight, 1);
    const MemoryReading& tenth = figures_.afterTenth;
    const MemoryReading& end = figures_.atEnd;
    ASSERT_GT(tenth.resident, 0);
    if (kResidentSizeIsTheProgramsOwn) {
        EXPECT_LE(end.resident - tenth.resident, kMaxGrowthBytes)
            << "resident " << tenth.resident << " bytes after a tenth of the soak, " << end.resident
            << " at the end";
    }
    EXPECT_LE(end.heap - tenth.heap, kMaxGrowthBytes)
        << "heap in use " << tenth.heap << " bytes after a tenth of the soak, " << end.heap
        << " at the end";

    // Nothing but the main window and its own menus is left.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QObject* owner = w;
        while (owner != nullptr && owner != form_.get()) owner = owner->parent();
        EXPECT_NE(owner, nullptr) << "left over: " << w->metaObject()->className();
    }
    form_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());

    std::cout << "window soak: " << steps << " steps; ReadMe opened " << figures_.openings[0]
              << ", About opened " << figures_.openings[1] << "; " << figures_.resizes
              << " resizes (" << figures_.minimised << " minimised, " << figures_.maximised
              << " maximised, " << figures_.belowStatusBar
              << " below the status bar's height), smallest scene " << figures_.smallestSceneWidth
              << "x" << figures_.smallestSceneHeight << ", " << figures_.helpResizes
              << " ReadMe resizes; keys: " << figures_.keys << " to the window, "
              << figures_.blockedKeys << " blocked, " << figures_.dialogKeys
              << " to Help windows; resident " << tenth.resident << " bytes after a tenth, "
              << end.resident << " at the end (" << end.resident - tenth.resident
              << "); heap in use " << tenth.heap << " after a tenth, " << end.heap
              << " at the end (" << end.heap - tenth.heap << ")\n";
    RecordProperty("steps", static_cast<int>(steps));
    RecordProperty("keys", static_cast<int>(figures_.keys));
    RecordProperty("resident_after_tenth", static_cast<int>(tenth.resident));
    RecordProperty("resident_at_end", static_cast<int>(end.resident));
    RecordProperty("heap_after_tenth", static_cast<int>(tenth.heap));
    RecordProperty("heap_at_end", static_cast<int>(end.heap));
}

}  // namespace
}  // namespace velox
