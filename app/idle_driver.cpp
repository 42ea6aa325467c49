#include "idle_driver.h"

#include <utility>

namespace velox {

IdleDriver::IdleDriver(std::function<void()> step, QObject* parent)
    : QObject(parent), step_(std::move(step)) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &IdleDriver::RunStep);
}

void IdleDriver::Start() {
    timer_.start();
}

void IdleDriver::Stop() {
    timer_.stop();
}

void IdleDriver::RunStep() {
    // The depth must come down again even when the step throws: the exception is reported by the
    // application and the loop goes on.
    struct DepthGuard {
        int& depth;
        explicit DepthGuard(int& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
    } guard(depth_);
    ++stepsRun_;
    step_();
}

}  // namespace velox
