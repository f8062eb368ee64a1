/*
 * Queues work under a mutex and runs it in batches on the draining thread.
 */
#include "services/util/MainThreadDispatcher.h"

#include "engine/core/Debug.h"

#include <exception>

void MainThreadDispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    pending.push_back(std::move(work));
}

int MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(mutex);
        // Takes the batch and releases the lock before running it, so work may call Post without
        // deadlocking.
        now.swap(pending);
    }
    for (auto& work : now) {
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Main-thread work failed: ") + e.what());
        }
    }
    // Counts items that threw as well.
    return static_cast<int>(now.size());
}

// Drops only waiting work, not a batch Drain has already taken.
void MainThreadDispatcher::Clear() {
    std::lock_guard lock(mutex);
    pending.clear();
}
