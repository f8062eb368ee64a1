#pragma once

#include "engine/prefs/DurableQueue.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>

// Where analytics and attribution records wait until they are delivered, and how they leave.
struct OutboxSettings {
    std::string collectorUrl;        // "" = no collector: records go to `linesFile`
    std::filesystem::path linesFile; // JSON lines a person can read; "" = beside the saved state
    size_t capacity = 10000;         // the oldest records are dropped beyond this
    size_t batchSize = 50;
    double firstRetrySeconds = 2.0; // after a failed batch, doubled each time up to the maximum
    double maxRetrySeconds = 300.0;
    double timeoutSeconds = 10.0;
};

// The outbox: records are kept in the saved state's SQLite file the moment they are added, so a crash,
// a kill or a collector that is down loses none. A worker thread sends them in batches, oldest first,
// as JSON over HTTP to the collector, and removes a batch only once the collector answered with success;
// a failed batch is sent again later with a growing delay. Each record carries a unique "id" so that a
// collector can drop a repeat (a batch that arrived but whose answer was lost is sent again).
class EventOutbox {
public:
    static constexpr const char* TABLE = "analytics_outbox";

    EventOutbox(std::string_view databasePath, OutboxSettings settings);
    ~EventOutbox();
    EventOutbox(const EventOutbox&) = delete;
    EventOutbox& operator=(const EventOutbox&) = delete;

    // Stamps the record with an id and the time, keeps it and wakes the sender. Main thread or any.
    void Add(nlohmann::json record);
    void StartSending();
    void StopSending();
    size_t Pending() { return queue.Size(); }
    // The oldest `max` records still waiting, oldest first.
    std::vector<nlohmann::json> Waiting(size_t max);
    const OutboxSettings& Settings() const { return settings; }
    // Batches delivered and attempts that failed since this outbox opened.
    int64_t DeliveredBatches() const { return delivered.load(); }
    int64_t FailedAttempts() const { return failed.load(); }
    // Waits until the outbox is empty and the sender has finished with its last batch (so the counts
    // above include it), or `maxSeconds` passed; whether it is empty.
    bool WaitUntilEmpty(double maxSeconds);

    // The game's outbox: until Open, one in memory that does not send.
    static EventOutbox& Current();
    static EventOutbox& Open(std::string_view databasePath, OutboxSettings settings);
    static void Close();

private:
    void Run();
    bool Deliver(const std::vector<DurableQueue::Item>& items);
    bool AppendLines(const std::vector<DurableQueue::Item>& items);
    std::string NewId();

    OutboxSettings settings;
    DurableQueue queue;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable settled; // the sender finished with a batch, or found none
    bool stopping = false;
    bool woken = false;
    bool busy = false; // the sender holds a batch it has not finished with
    std::thread worker;
    std::atomic<int64_t> delivered{0};
    std::atomic<int64_t> failed{0};
    std::mt19937_64 idSource;
    std::mutex idMutex;
};
