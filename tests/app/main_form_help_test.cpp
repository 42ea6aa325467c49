#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>

#include "about_form.h"
#include "app_test_support.h"
#include "readme_form.h"

namespace velox {
namespace {

// Notes whether a step was on the stack when a dialog was shown.
class DialogShowWatch : public QObject {
  public:
    explicit DialogShowWatch(const IdleDriver& driver) : driver_(driver) {
        qApp->installEventFilter(this);
    }
    ~DialogShowWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;
    bool shownInsideStep = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched) != nullptr) {
            ++shown;
            shownInsideStep = shownInsideStep || driver_.InStep();
        }
        return false;
    }

  private:
    const IdleDriver& driver_;
};

struct HelpCase {
    const char* name;
    const char* action;
    bool (*isTheWindow)(QWidget*);
};

void PrintTo(const HelpCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpWindowTest : public MainFormTest, public ::testing::WithParamInterface<HelpCase> {
  protected:
    // Chooses the menu command from inside a step; once the window is up, runs whileOpen (which
    // may run the event loop) and closes the window. Returns the steps that ran meanwhile.
    long long StepsWhileOpen(const std::function<void()>& whileOpen) {
        QAction* command = form_.findChild<QAction*>(GetParam().action);
        EXPECT_NE(command, nullptr);
        long long during = -1;
        QTimer watcher;
        watcher.setInterval(5);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !GetParam().isTheWindow(modal)) return;
            // A step's event pump may have called us; an event loop run from there would hold
            // the idle timer still until it returned, so wait for a pass outside any step.
            if (Driver().InStep()) return;
            watcher.stop();
            window = static_cast<QDialog*>(modal);
            const long long before = Driver().StepsRun();
            whileOpen();
            during = Driver().StepsRun() - before;
            if (window) window->close();
        });
        watcher.start();
        InsideStep act(Driver(), [&] { command->trigger(); });
        EXPECT_TRUE(RunEventLoopUntil([&] { return during >= 0; }));
        EXPECT_TRUE(
            RunEventLoopUntil([&] { return QApplication::activeModalWidget() == nullptr; }));
        return during;
    }

    QPointer<QDialog> window;
};

TEST_P(HelpWindowTest, AnimationGoesOnBehindTheWindowOpenedFromInsideAStep) {
    DialogShowWatch watch(Driver());
    const long long steps = StepsWhileOpen([&] {
        const long long shown = Driver().StepsRun();
        EXPECT_TRUE(RunEventLoopUntil([&] { return Driver().StepsRun() >= shown + 30; }));
    });
    EXPECT_GE(steps, 30);
    EXPECT_EQ(watch.shown, 1);
    EXPECT_FALSE(watch.shownInsideStep);
    // Closed windows are destroyed at once.
    EXPECT_TRUE(window.isNull());

    const long long after = Driver().StepsRun();
    EXPECT_TRUE(RunEventLoopUntil([&] { return Driver().StepsRun() > after + 10; }));
    EXPECT_TRUE(form_.isVisible());
}

TEST_P(HelpWindowTest, PaceHoldsBehindTheWindow) {
    HandClock clock(Driver());
    // The clock moves a frame's time every 5 ms until the window is up, so that steps run and
    // the command can be chosen from inside one; then it stands still until moved by hand.
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { clock.Advance(std::chrono::milliseconds(5)); });
    ticker.start();
    StepsWhileOpen([&] {
        ticker.stop();
        // The steps already due run out at the next refresh (the loop wakes once per refresh).
        clock.Advance(std::chrono::milliseconds(17));
        RunEventLoopFor(50);
        const long long settled = Driver().StepsRun();
        RunEventLoopFor(50);
        EXPECT_EQ(Driver().StepsRun(),
                  settled);  // no step without time passing: paced, not unpaced
        clock.Advance(std::chrono::milliseconds(100));
        EXPECT_TRUE(RunEventLoopUntil([&] { return Driver().StepsRun() >= settled + 20; }));
        RunEventLoopFor(30);
        EXPECT_EQ(Driver().StepsRun(), settled + 20);  // 0.1 s at 200 frames per second
    });
}

TEST_P(HelpWindowTest, EachOpeningBuildsANewWindow) {
    StepsWhileOpen([] {});
    EXPECT_TRUE(window.isNull());
    StepsWhileOpen([] {});
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(form_.findChildren<QDialog*>().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, HelpWindowTest,
    ::testing::Values(HelpCase{"Readme", "Readme",
                               [](QWidget* w) { return qobject_cast<TReadMeForm*>(w) != nullptr; }},
                      HelpCase{"About", "About",
                               [](QWidget* w) { return qobject_cast<TAboutForm*>(w) != nullptr; }}),
    [](const ::testing::TestParamInfo<HelpCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace velox
