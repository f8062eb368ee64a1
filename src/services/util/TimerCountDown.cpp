/*
 * Each Start replaces the time and callback, and Tick counts down only while running. Dispose is
 * final: Start does nothing after it.
 */
#include "services/util/TimerCountDown.h"

void TimerCountDown::Start(float seconds, std::function<void()> done) {
    if (status == Status::Disposed)
        return;
    remaining = seconds > 0.0f ? seconds : 0.0f;
    completed = std::move(done);
    status = Status::Running;
    // A zero or negative time finishes here, so the callback runs before Start returns.
    if (remaining == 0.0f)
        Tick(0.0f);
}

void TimerCountDown::Stop() {
    if (status == Status::Running)
        status = Status::Stopped;
}

void TimerCountDown::Dispose() {
    status = Status::Disposed;
    completed = nullptr;
}

void TimerCountDown::Tick(float deltaSeconds) {
    if (status != Status::Running)
        return;
    remaining -= deltaSeconds;
    if (remaining > 0.0f)
        return;
    remaining = 0.0f;
    // The state is settled and the callback moved out before the call, so the callback can call
    // Start again without its new countdown being overwritten.
    status = Status::Finished;
    if (auto done = std::move(completed))
        done();
}
