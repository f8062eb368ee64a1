#pragma once

#include "engine/prefs/DurableQueue.h"
#include "services/analytics/OutboxSender.h"
#include "services/analytics/OutboxSettings.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

// The outbox: records are kept in a table of the current saved-state store (`PlayerPrefs`) the moment
// they are added, on the store's own connection, so a crash, a kill or a collector that is down loses
// none. The sender thread delivers them in batches, oldest first, as JSON over HTTP to the collector
// (or as JSON lines to a file when none is set); a batch leaves the queue only once it was delivered,
// and a failed one is sent again later with a growing delay. Each record carries a unique "id" so that
// a collector can drop a repeat (a batch that arrived but whose answer was lost is sent again); the
// JSON-lines file is checked at start for the batch written just before a kill, so it holds each
// record once. Main thread only: the sender never touches the store, it is handed one batch at a time
// and reports back through the main-thread dispatcher.
class EventOutbox {
public:
    static constexpr const char* TABLE = "analytics_outbox";

    explicit EventOutbox(OutboxSettings settings);
    ~EventOutbox();
    EventOutbox(const EventOutbox&) = delete;
    EventOutbox& operator=(const EventOutbox&) = delete;

    // Stamps the record with an id and the time, keeps it and hands it on when the sender is free.
    void Add(nlohmann::json record);
    void StartSending();
    // Waits for the batch being delivered; what is left waits in the store for the next start.
    void StopSending();
    size_t Pending() { return Queue().Size(); }
    // The oldest `max` records still waiting, oldest first.
    std::vector<nlohmann::json> Waiting(size_t max);
    const OutboxSettings& Settings() const { return settings; }
    // Batches delivered and attempts that failed since this outbox opened.
    int64_t DeliveredBatches() const { return delivered; }
    int64_t FailedAttempts() const { return sender.FailedAttempts(); }
    // Takes in what the sender delivered (letting it go from the queue) and hands it the next batch;
    // the sender asks for this through the main-thread dispatcher.
    void Collect();
    // Collects until the outbox is empty and no batch is out, or `maxSeconds` passed; whether it is empty.
    bool WaitUntilEmpty(double maxSeconds);

    // The game's outbox, over the current store: until Open, one that does not send.
    static EventOutbox& Current();
    static EventOutbox& Open(OutboxSettings settings);
    static void Close();

private:
    DurableQueue Queue();
    void Feed();
    void ForgetLinesWritten();
    std::string NewId();

    OutboxSettings settings;
    // What the dispatcher's requests to collect hold on to: gone with the outbox.
    std::shared_ptr<EventOutbox*> self;
    OutboxSender sender;
    bool batchOut = false; // a batch was given to the sender and not yet collected
    int64_t delivered = 0;
    std::mt19937_64 idSource;
};
