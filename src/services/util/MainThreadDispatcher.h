#pragma once

#include <functional>
#include <mutex>
#include <vector>

// Work handed to the main thread from any thread, run in the order it was posted when the main loop
// next drains the queue (the services' runner does so every frame).
class MainThreadDispatcher {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted so far, on the calling (main) thread. Work posted meanwhile waits for the
    // next drain. Returns how many ran.
    static int Drain();
    static void Clear();

private:
    static inline std::mutex mutex;
    static inline std::vector<std::function<void()>> pending;
};
