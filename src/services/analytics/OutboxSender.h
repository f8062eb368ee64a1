#pragma once

#include "engine/platform/HttpClient.h"
#include "services/analytics/OutboxSettings.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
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
    bool Running() const;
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
    HttpRequest CollectorRequest(const OutboxBatch& batch) const;
    void LogFailure(const OutboxBatch& batch, const HttpResponse& response);
    static void LogFromWorker(std::string line);
    // The page's sender (no threads): one attempt at the batch held, a timer between attempts.
    void Attempt();
    void Retry();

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
    // The page's sender: whether it runs, the next wait after a failure, and a token its pending
    // requests and timers hold weakly, so that none of them reaches a sender that is gone or restarted.
    bool _started = false;
    bool _failing = false;
    double _delay = 0.0;
    std::shared_ptr<int> _alive;
};
