/*
 * Lets tests wait in a real Qt event loop, act from within an animation step, and compare the
 * screen with the canvas. SetUp shows the form and waits for its exposure, so a test body starts
 * with a window on screen; TearDown closes it and waits up to two seconds for visible top-level
 * widgets to go. Mark and MarkedPixels share canvas row 3, while the screen helpers turn scene
 * coordinates into form coordinates through the view's origin.
 */
#include "app_test_support.h"

#include <QApplication>
#include <QEventLoop>
#include <QExposeEvent>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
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
    // Asked afresh, because the loop ends in the same way whether the condition held or the
    // deadline passed.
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
    // Marked done and stopped before act_ runs, so that an event loop run by act_ cannot bring the
    // poll back to call it twice.
    done_ = true;
    poll_.stop();
    act_();
}

void MainFormTest::SetUp() {
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
}

int MainFormTest::ShownPixelsDifferingFromCanvas() {
    const PixelCanvas& canvas = form_.shownCanvas();
    const QPoint origin = View().mapTo(&form_, QPoint(0, 0));
    const QImage shown =
        form_.screen()
            ->grabWindow(form_.winId(), origin.x(), origin.y(), canvas.Width(), canvas.Height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), QSize(canvas.Width(), canvas.Height()));
    // The loop below reads by canvas coordinates, so a picture of another size is given up here;
    // -1 cannot pass for a count.
    if (shown.size() != QSize(canvas.Width(), canvas.Height())) return -1;
    int differing = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            differing += (shown.pixel(x, y) & 0xFFFFFF) != canvas.PixelAt(x, y) ? 1 : 0;
        }
    }
    return differing;
}

void MainFormTest::Mark() {
    PixelCanvas& canvas = form_.canvas();
    canvas.SetPenColor(kWhite);
    canvas.MoveTo(5, 3);
    canvas.LineTo(61, 3);
    // Columns 5 to 60, both included, are 60 - 5 + 1 = 56 pixels; the line's end column, 61, is
    // not counted.
    ASSERT_EQ(MarkedPixels(5, 60), 56);
}

int MainFormTest::MarkedPixels(int x0, int x1) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += form_.canvas().PixelAt(x, 3) == kWhite ? 1 : 0;
    return n;
}

void MainFormTest::Expose(const QRect& sceneRect) {
    const QPoint origin = View().mapTo(&form_, QPoint(0, 0));
    QExposeEvent expose(QRegion(sceneRect.translated(origin)));
    // Sent, not posted: the window has handled the event when this returns.
    QCoreApplication::sendEvent(form_.windowHandle(), &expose);
}

void MainFormTest::TearDown() {
    form_.close();
    RunEventLoopUntil([] { return VisibleTopLevels().isEmpty(); }, 2000);
    EXPECT_TRUE(VisibleTopLevels().isEmpty()) << VisibleTopLevels().toStdString();
}

}  // namespace velox
