// Steps per second of the whole main window, run as fast as possible, real scene included,
// against a minimal Qt loop that presents one changed 100 x 100 rectangle of a 541 x 279 image
// per step, and the share of a core the window and the display server take at the default pace,
// measured in turns in the same process. Meant for a real X server (run.sh starts Xvfb) or a
// Wayland compositor (run.sh --wayland starts weston). Last, on X,
// how often the window's pixels change on the X server (presents per second), as fast as
// possible and at the default pace, counted from outside by count_presents.py when run.sh names
// it in COUNT_PRESENTS.
//
// A second minimal loop presents 541 x 218 per step instead: about the bounding rectangle of
// what a Velox step touches (the pulse track spans the scene's width, between the moving clocks
// above and the parked hands below), so the ratio against it shows what the scene and the event
// pumps cost beyond the presenting itself.
//
// The shares of a core at the default pace are set against a minimal Qt program that shows 60
// whole pictures a second: a QWidget::update of a scene-sized rectangle from a 60 Hz timer,
// nothing else. Velox is measured plain, with both panels open (spacetime diagram and
// readings), and at zoom 4 against the same program at the zoomed scene's size.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "classroom_view.h"
#include "idle_driver.h"
#include "main_form.h"
#include "shown_picture.h"

namespace {

class MinimalLoop final : public QWidget {
  public:
    explicit MinimalLoop(const QRect& changed)
        : image_(541, 279, QImage::Format_RGB32), changed_(changed) {
        image_.fill(Qt::black);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(image_.size());
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Step(); });
    }
    void Start() { timer_.start(); }
    void Stop() { timer_.stop(); }
    long long Steps() const { return steps_; }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), image_, r);
    }

  private:
    void Step() {
        QCoreApplication::processEvents();
        ++steps_;
        const QRect& r = changed_;
        const quint32 colour = (steps_ & 1) != 0 ? 0xFFFFFF00u : 0xFF000000u;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* line = reinterpret_cast<quint32*>(image_.scanLine(y));
            std::fill(line + r.left(), line + r.right() + 1, colour);
        }
        update(r);
    }

    QImage image_;
    const QRect changed_;
    QTimer timer_;
    long long steps_ = 0;
};

// Updates a size-sized image on its window 60 times a second from a precise timer, on a grid
// of whole refresh intervals, and does nothing else.
class RefreshLoop final : public QWidget {
  public:
    explicit RefreshLoop(const QSize& size) : image_(size, QImage::Format_RGB32) {
        image_.fill(Qt::darkGray);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        clock_.start();
        Schedule();
    }
    long long Ticks() const { return ticks_; }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), image_, r);
    }

  private:
    static constexpr qint64 kIntervalNs = 16'666'667;

    void Tick() {
        ++ticks_;
        update(image_.rect());
        next_ += kIntervalNs;
        Schedule();
    }
    void Schedule() {
        const qint64 wait = next_ - clock_.nsecsElapsed();
        timer_.start(static_cast<int>(std::max<qint64>(0, (wait + 999'999) / 1'000'000)));
    }

    QImage image_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 next_ = kIntervalNs;
    long long ticks_ = 0;
};

// CPU seconds this process has used.
double OwnCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU seconds the display server (the X server, or the Wayland compositor) has used, if run.sh
// told us its process id (SERVER_PID); else 0. Read
// to the nanosecond from the scheduler's account of each of its threads where the kernel keeps
// one: in clock ticks (10 ms) a server using half a percent of a core over a few seconds moves
// by one or two ticks, which made its share jump from round to round.
double ServerCpuSeconds() {
    const char* pid = std::getenv("SERVER_PID");
    if (pid == nullptr) return 0.0;
    const std::string process = std::string("/proc/") + pid;
    std::error_code error;
    double nanoseconds = 0.0;
    bool accounted = false;
    for (const auto& task : std::filesystem::directory_iterator(process + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0.0;
        if (schedstat >> onCpu) {
            nanoseconds += onCpu;
            accounted = true;
        }
    }
    if (accounted) return nanoseconds * 1e-9;
    std::ifstream stat(process + "/stat");
    std::string line;
    std::getline(stat, line);
    // Fields after the parenthesised command name; utime and stime are the 12th and 13th.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0.0;
    for (int i = 1; i <= 13 && rest >> field; ++i) {
        if (i >= 12) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Measurement {
    double stepsPerSecond;    // wall clock
    double cpuMicrosPerStep;  // this process and the display server together
    double ownShare;          // of a core, this process
    double serverShare;       // of a core, the display server
};

void RunEventLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Shows window, lets it settle, then counts its steps for ms milliseconds.
template <class Window, class StepCount>
Measurement Measure(Window& window, StepCount steps, int ms) {
    window.show();
    RunEventLoopFor(300);
    const long long before = steps();
    const double ownBefore = OwnCpuSeconds();
    const double serverBefore = ServerCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    RunEventLoopFor(ms);
    const double counted = static_cast<double>(steps() - before);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    const double own = OwnCpuSeconds() - ownBefore;
    const double server = ServerCpuSeconds() - serverBefore;
    window.close();
    RunEventLoopFor(100);
    return {counted / seconds, (own + server) * 1e6 / counted, own / seconds, server / seconds};
}

// Counts the window's presents per second for ms milliseconds with the counter COUNT_PRESENTS
// names (a command line, the window id and the seconds are appended), keeping the event loop
// running meanwhile; also the steps per second in the same time. Negative presents: no counter.
struct PresentCount {
    double stepsPerSecond;
    double presentsPerSecond;
};

template <class StepCount>
PresentCount CountPresents(QWidget& window, StepCount steps, int ms) {
    window.show();
    RunEventLoopFor(300);
    PresentCount result{0.0, -1.0};
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("COUNT_PRESENTS"));
    if (command.isEmpty()) {
        window.close();
        return result;
    }
    QProcess counter;
    counter.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString program = command.takeFirst();
    counter.start(program,
                  command << QString::number(window.winId()) << QString::number(ms * 1e-3));
    // Counting starts once the counter watches the window.
    QEventLoop wait;
    QObject::connect(&counter, &QProcess::readyReadStandardOutput, &wait, [&] {
        if (counter.canReadLine()) wait.quit();
    });
    QObject::connect(&counter, &QProcess::finished, &wait, &QEventLoop::quit);
    wait.exec();
    if (counter.readLine().trimmed() == "ready") {
        const long long before = steps();
        QElapsedTimer clock;
        clock.start();
        QObject::disconnect(&counter, &QProcess::readyReadStandardOutput, nullptr, nullptr);
        if (counter.state() != QProcess::NotRunning) wait.exec();
        const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        result.stepsPerSecond = static_cast<double>(steps() - before) / seconds;
        bool ok = false;
        result.presentsPerSecond = counter.readAll().trimmed().toDouble(&ok);
        if (!ok || counter.exitCode() != 0) result.presentsPerSecond = -1.0;
    }
    counter.waitForFinished();
    window.close();
    RunEventLoopFor(100);
    return result;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int ms = argc > 2 ? std::max(100, std::atoi(argv[2])) : 1000;

    // Rounds take turns so that changes in the machine's load fall on every measurement alike.
    // The wall-clock rates follow that load; the CPU time per step (ours and the server's)
    // does much less so. Then, in each round, the shares of a core at the default pace, which
    // should leave the machine nearly idle: the loops sleep between wake-ups. They are counted
    // over twice the time, as the server's share was once read in hundredths of a second; each is
    // set against its neighbour in the same round, and the ratios' medians are given.
    std::vector<double> small, wide, velox, vsSmall, vsWide, cpuSmall, cpuWide, cpuVelox;
    std::vector<double> refreshLoop, plain, panels, refreshLoopZoomed, zoomed;
    std::vector<double> plainVsLoop, panelsVsPlain, zoomedVsLoop, plainOwn, serverAtRest;
    const QSize scene(velox::kDesignedSceneWidth, velox::kDesignedSceneHeight);
    constexpr int kZoom = 4;
    for (int round = 0; round < rounds; ++round) {
        auto measureLoop = [&](const QRect& changed) {
            MinimalLoop loop(changed);
            loop.Start();
            const Measurement m = Measure(
                loop, [&] { return loop.Steps(); }, ms);
            loop.Stop();
            return m;
        };
        const Measurement s100 = measureLoop(QRect(220, 90, 100, 100));
        const Measurement s541 = measureLoop(QRect(0, 49, 541, 218));
        velox::TMainForm form;
        form.findChild<QAction*>("AsFastAsPossible")->trigger();
        const Measurement v = Measure(
            form, [&] { return form.idleDriver().StepsRun(); }, ms);

        // Shares of a core at the default pace, Velox and the display server together.
        auto share = [](const Measurement& m) { return 100.0 * (m.ownShare + m.serverShare); };
        auto measureRefreshLoop = [&](const QSize& size) {
            RefreshLoop loop(size);
            return share(Measure(
                loop, [&] { return loop.Ticks(); }, 2 * ms));
        };
        auto measurePaced = [&](velox::TMainForm& paced) {
            return share(Measure(
                paced, [&] { return paced.idleDriver().StepsRun(); }, 2 * ms));
        };
        // What the display server takes with no window of ours changing: part of every share below.
        const double restBefore = ServerCpuSeconds();
        QElapsedTimer rest;
        rest.start();
        RunEventLoopFor(2 * ms);
        serverAtRest.push_back(100.0 * (ServerCpuSeconds() - restBefore) /
                               (static_cast<double>(rest.nsecsElapsed()) * 1e-9));
        const double loop60 = measureRefreshLoop(scene);
        velox::TMainForm plainForm;
        const double ownBefore = OwnCpuSeconds();
        QElapsedTimer plainClock;
        plainClock.start();
        const double plainShare = measurePaced(plainForm);
        // Roughly Velox's own part (its settling and closing included).
        plainOwn.push_back(100.0 * (OwnCpuSeconds() - ownBefore) /
                           (static_cast<double>(plainClock.nsecsElapsed()) * 1e-9));
        velox::TMainForm panelsForm;
        panelsForm.show();
        panelsForm.findChild<QDockWidget*>("SpacetimeDiagram")->show();
        panelsForm.findChild<QAction*>("Readings")->trigger();
        const double panelsShare = measurePaced(panelsForm);
        const double loop60Zoomed = measureRefreshLoop(scene * kZoom);
        velox::TMainForm zoomedForm;
        // As --zoom 4 does: the window grows with the zoom.
        zoomedForm.resize(zoomedForm.width() + (kZoom - 1) * scene.width(),
                          zoomedForm.height() + (kZoom - 1) * scene.height());
        zoomedForm.findChild<velox::ClassroomView*>()->SetZoom(kZoom);
        const double zoomedShare = measurePaced(zoomedForm);

        small.push_back(s100.stepsPerSecond);
        wide.push_back(s541.stepsPerSecond);
        velox.push_back(v.stepsPerSecond);
        vsSmall.push_back(v.stepsPerSecond / s100.stepsPerSecond);
        vsWide.push_back(v.stepsPerSecond / s541.stepsPerSecond);
        cpuSmall.push_back(s100.cpuMicrosPerStep);
        cpuWide.push_back(s541.cpuMicrosPerStep);
        cpuVelox.push_back(v.cpuMicrosPerStep);
        refreshLoop.push_back(loop60);
        plain.push_back(plainShare);
        panels.push_back(panelsShare);
        refreshLoopZoomed.push_back(loop60Zoomed);
        zoomed.push_back(zoomedShare);
        plainVsLoop.push_back(plainShare / loop60);
        panelsVsPlain.push_back(panelsShare / plainShare);
        zoomedVsLoop.push_back(zoomedShare / loop60Zoomed);
        std::printf(
            "round %2d: steps/s  100x100 %6.0f  541x218 %6.0f  Velox %6.0f | "
            "Velox/100x100 %.2f  Velox/541x218 %.2f\n"
            "          default pace, %% of a core: 60 Hz program %.1f, Velox %.1f (%.2f x), "
            "both panels %.1f (%.2f x plain) | zoom %d: 60 Hz program %.1f, Velox %.1f (%.2f x)\n",
            round + 1, small.back(), wide.back(), velox.back(), vsSmall.back(), vsWide.back(),
            loop60, plainShare, plainVsLoop.back(), panelsShare, panelsVsPlain.back(), kZoom,
            loop60Zoomed, zoomedShare, zoomedVsLoop.back());
        std::fflush(stdout);
    }
    std::printf(
        "median:   steps/s  100x100 %6.0f  541x218 %6.0f  Velox %6.0f | "
        "Velox/100x100 %.2f  Velox/541x218 %.2f\n",
        Median(small), Median(wide), Median(velox), Median(vsSmall), Median(vsWide));
    std::printf(
        "median CPU time per step, this process and the display server: 100x100 %.1f us, "
        "541x218 %.1f us, Velox %.1f us\n",
        Median(cpuSmall), Median(cpuWide), Median(cpuVelox));
    std::printf(
        "median share of a core at the default pace (the process and the display server): "
        "60 Hz program %.1f %%, Velox %.1f %% (%.2f x), both panels open %.1f %% (%.2f x plain)\n",
        Median(refreshLoop), Median(plain), Median(plainVsLoop), Median(panels),
        Median(panelsVsPlain));
    std::printf(
        "median share of a core: the display server at rest %.1f %%, Velox's own process at the "
        "default pace about %.1f %%\n",
        Median(serverAtRest), Median(plainOwn));
    std::printf(
        "median share of a core at zoom %d: 60 Hz program at the zoomed scene's size %.1f %%, "
        "Velox %.1f %% (%.2f x)\n",
        kZoom, Median(refreshLoopZoomed), Median(zoomed), Median(zoomedVsLoop));

    if (qEnvironmentVariableIsEmpty("COUNT_PRESENTS")) {
        std::printf("presents per second: not counted (COUNT_PRESENTS names no counter)\n");
    } else {
        const int countMs = 2 * ms;
        for (const bool fastest : {true, false}) {
            velox::TMainForm form;
            if (fastest) form.findChild<QAction*>("AsFastAsPossible")->trigger();
            const PresentCount c = CountPresents(
                form, [&] { return form.idleDriver().StepsRun(); }, countMs);
            const char* pace = fastest ? "as fast as possible" : "default pace";
            if (c.presentsPerSecond < 0) {
                std::printf("%s: the present counter failed\n", pace);
            } else {
                std::printf(
                    "%s: %.0f steps/s, %.0f presents/s (the screen refreshes %.0f times/s)\n", pace,
                    c.stepsPerSecond, c.presentsPerSecond, form.screen()->refreshRate());
            }
            std::fflush(stdout);
        }
    }

    return 0;
}
