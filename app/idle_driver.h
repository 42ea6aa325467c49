#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace velox {

// Runs one step each time the event loop has nothing else to do: a zero-interval timer, so the
// steps follow each other without waiting and pending events are handled between them. Modal
// loops keep it going as long as they are not entered from inside a step (a timer does not fire
// again while its own timeout is being handled); InStep() tells handlers when that is the case.
class IdleDriver final : public QObject {
    Q_OBJECT

  public:
    explicit IdleDriver(std::function<void()> step, QObject* parent = nullptr);

    void Start();
    void Stop();
    bool IsRunning() const { return timer_.isActive(); }
    // True while a step is on the stack, also while a handler dispatched from inside it runs.
    bool InStep() const { return depth_ > 0; }
    // Steps begun since construction.
    long long StepsRun() const { return stepsRun_; }

  private:
    void RunStep();

    std::function<void()> step_;
    QTimer timer_;
    int depth_ = 0;
    long long stepsRun_ = 0;
};

}  // namespace velox
