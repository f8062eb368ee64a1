#pragma once

#include "services/analytics/OutboxSettings.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A batch of outbox records handed to the sender: their sequence numbers in the queue and their texts.
struct OutboxBatch {
    std::vector<int64_t> seqs;
    std::vector<std::string> payloads;
};

// The outbox's worker thread. It never reads or writes the saved state: the main thread hands it one
// batch at a time, it delivers the batch (to the collector as JSON over HTTP, or as JSON lines to a
// file), trying again with a growing delay until it succeeds, and then reports the batch back through
// `onDelivered`, which it calls on its own thread (the outbox posts it to the main thread).
class OutboxSender {
public:
    OutboxSender(const OutboxSettings& settings, std::function<void()> onDelivered);
    ~OutboxSender();
    OutboxSender(const OutboxSender&) = delete;
    OutboxSender& operator=(const OutboxSender&) = delete;

    void Start();
    // Waits for the batch being delivered, if any; a batch not yet delivered is let go, as it is still
    // in the queue.
    void Stop();
    bool Running() const { return _worker.joinable(); }
    // Hands over a batch; only while none is out (given and not yet reported delivered).
    void Give(OutboxBatch batch);
    // The sequence numbers of the batches delivered since the last call.
    std::vector<int64_t> TakeDelivered();
    // Waits until a delivery is reported or `until` passes.
    void WaitForDelivery(std::chrono::steady_clock::time_point until);
    int64_t FailedAttempts() const { return _failed.load(); }

private:
    void Run();
    bool Deliver(const OutboxBatch& batch);
    bool AppendLines(const OutboxBatch& batch);

    const OutboxSettings& _settings;
    std::function<void()> _onDelivered;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _reported;
    std::optional<OutboxBatch> _batch;
    std::vector<int64_t> _delivered;
    bool _stopping = false;
    std::atomic<int64_t> _failed{0};
    std::thread _worker;
};
