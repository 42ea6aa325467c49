#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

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
    // Chooses the menu command from inside a step, then keeps the window open for ms
    // milliseconds; returns the steps that ran meanwhile.
    long long StepsWhileOpen(int ms) {
        QAction* command = form_.findChild<QAction*>(GetParam().action);
        EXPECT_NE(command, nullptr);
        long long before = -1;
        long long during = -1;
        QTimer watcher;
        watcher.setInterval(5);
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (before < 0 && modal != nullptr && GetParam().isTheWindow(modal)) {
                before = Driver().StepsRun();
                openFor.start();
                window = static_cast<QDialog*>(modal);
                closer.start(ms);
            }
        });
        QObject::connect(&closer, &QTimer::timeout, [&] {
            during = Driver().StepsRun() - before;
            openMs = openFor.elapsed();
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
    QElapsedTimer openFor;
    qint64 openMs = 0;  // how long the window really stayed open
};

TEST_P(HelpWindowTest, AnimationGoesOnBehindTheWindowOpenedFromInsideAStep) {
    DialogShowWatch watch(Driver());
    EXPECT_GT(StepsWhileOpen(300), 20);
    EXPECT_EQ(watch.shown, 1);
    EXPECT_FALSE(watch.shownInsideStep);
    // Closed windows are destroyed at once.
    EXPECT_TRUE(window.isNull());

    const long long steps = Driver().StepsRun();
    EXPECT_TRUE(RunEventLoopUntil([&] { return Driver().StepsRun() > steps + 10; }));
    EXPECT_TRUE(form_.isVisible());
}

TEST_P(HelpWindowTest, PaceHoldsBehindTheWindow) {
    // 200 frames per second, within 5 %, give or take the 0.1 s of steps that building the
    // window held back and that follow it.
    const long long steps = StepsWhileOpen(2000);
    const double expected = 0.2 * static_cast<double>(openMs);
    EXPECT_NEAR(static_cast<double>(steps), expected, 0.05 * expected + 20) << openMs << " ms";
}

TEST_P(HelpWindowTest, EachOpeningBuildsANewWindow) {
    StepsWhileOpen(20);
    EXPECT_TRUE(window.isNull());
    StepsWhileOpen(20);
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
