#pragma once

#include <functional>

// A countdown in seconds that the owner advances: it runs from Start until it reaches zero (calling
// its completion once), is stopped, or is disposed of.
class TimerCountDown {
public:
    enum class Status { Idle, Running, Stopped, Finished, Disposed };

    void Start(float seconds, std::function<void()> completed = {});
    void Stop();
    void Dispose();
    // Moves the countdown on by `deltaSeconds` while it runs.
    void Tick(float deltaSeconds);
    Status GetStatus() const { return status; }
    float Remaining() const { return remaining; }

private:
    Status status = Status::Idle;
    float remaining = 0.0f;
    std::function<void()> completed;
};
