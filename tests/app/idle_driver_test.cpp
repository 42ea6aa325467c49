#include "idle_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

#include "app_test_support.h"

namespace velox {
namespace {

// Counts events delivered to it.
class EventCounter : public QObject {
  public:
    int count = 0;

  protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++count;
        return true;
    }
};

TEST(IdleDriver, RunsStepsBackToBackWithPendingEventsHandledBetween) {
    EventCounter counter;
    int steps = 0;
    int handledBeforeLastStep = 0;
    bool inStepInside = false;
    IdleDriver driver([&] {
        handledBeforeLastStep = counter.count;
        inStepInside = driver.InStep();
        ++steps;
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    });
    EXPECT_FALSE(driver.IsRunning());
    driver.Start();
    EXPECT_TRUE(RunEventLoopUntil([&] { return steps >= 100; }));
    driver.Stop();

    EXPECT_EQ(driver.StepsRun(), steps);
    EXPECT_EQ(handledBeforeLastStep, steps - 1);  // each step's event came before the next step
    EXPECT_TRUE(inStepInside);
    EXPECT_FALSE(driver.InStep());

    RunEventLoopFor(20);
    EXPECT_EQ(driver.StepsRun(), steps);  // stopped means stopped
}

TEST(IdleDriver, ExceptionInAStepIsShownAndTheStepsGoOn) {
    int steps = 0;
    IdleDriver driver([&] {
        if (++steps == 3) throw std::runtime_error("step 3 failed");
    });
    QString shownText;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownText = box->text();
            box->accept();
        }
    });
    watcher.start();
    driver.Start();

    EXPECT_TRUE(RunEventLoopUntil([&] { return steps > 50; }));
    driver.Stop();
    EXPECT_EQ(shownText, "step 3 failed");
    EXPECT_FALSE(driver.InStep());
    EXPECT_TRUE(VisibleTopLevels().isEmpty()) << VisibleTopLevels().toStdString();
}

}  // namespace
}  // namespace velox
