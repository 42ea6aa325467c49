#include "app_test_support.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <utility>

namespace velox {

void RunEventLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool RunEventLoopUntil(const std::function<bool()>& done, int timeoutMs) {
    if (done()) return true;
    // A real event loop rather than QTest::qWaitFor, which sleeps 10 ms between its passes and
    // so would hold an unpaced animation to a hundred steps a second.
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    // A timer of our own rather than a single shot, which would stay pending after we return.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    poll.start();
    loop.exec();
    return done();
}

QString VisibleTopLevels() {
    QString names;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) names += QString::fromUtf8(w->metaObject()->className()) + " ";
    }
    return names;
}

InsideStep::InsideStep(const IdleDriver& driver, std::function<void()> act)
    : driver_(driver), act_(std::move(act)) {
    poll_.setInterval(0);
    connect(&poll_, &QTimer::timeout, this, &InsideStep::Poll);
    poll_.start();
}

void InsideStep::Poll() {
    if (done_ || !driver_.InStep()) return;
    done_ = true;
    poll_.stop();
    act_();
}

void MainFormTest::SetUp() {
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
}

void MainFormTest::TearDown() {
    form_.close();
    RunEventLoopUntil([] { return VisibleTopLevels().isEmpty(); }, 2000);
    EXPECT_TRUE(VisibleTopLevels().isEmpty()) << VisibleTopLevels().toStdString();
}

}  // namespace velox
