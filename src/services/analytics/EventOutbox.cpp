/*
 * Keeps analytics records in a stored queue and moves them to the sender one batch at a time. Add
 * stores a record and calls Feed, which hands over the oldest records while their rows stay
 * queued. Once the sender reports a delivery, Collect removes those rows by sequence number and
 * calls Feed again. `batchOut` marks the batch in flight, so a second one is not given out before
 * the first is collected. One shared outbox lives in a slot that Current, Open and Close manage.
 */
#include "services/analytics/EventOutbox.h"

#include "engine/core/Debug.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/util/MainThreadDispatcher.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <set>

namespace {
std::unique_ptr<EventOutbox>& Slot() {
    static std::unique_ptr<EventOutbox> outbox;
    return outbox;
}

int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(WallClock::Now().time_since_epoch()).count();
}

// How much of the end of the JSON-lines file is read for the batch that was out at a kill.
constexpr std::streamoff LINES_TAIL_BYTES = 1 << 20;

// The ids of the records on the last lines of `file`; a last line without its end (a write cut by a
// kill) is cut off, as its record is still queued and is written again whole.
std::set<std::string> IdsAtTheEnd(const std::filesystem::path& file) {
    std::set<std::string> ids;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return ids;
    std::streamoff size = in.tellg();
    std::streamoff start = std::max<std::streamoff>(0, size - LINES_TAIL_BYTES);
    std::string tail(static_cast<size_t>(size - start), '\0');
    in.seekg(start);
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    in.close();
    // Only text up to the last newline counts. For a tail of "a\nb\ncu" that newline is at 3, so
    // `whole` is 4 and "cu" is cut from the file. With no newline `whole` is 0 and the loop below
    // does not run.
    size_t end = tail.rfind('\n');
    size_t whole = end == std::string::npos ? 0 : end + 1;
    if (whole < tail.size()) {
        std::error_code ec;
        std::filesystem::resize_file(file, static_cast<uintmax_t>(start) + whole, ec);
        if (ec)
            Debug::LogError(fmt::format("Analytics file {} ends in a cut line that cannot be removed ({})",
                                        file.string(), ec.message()));
    }
    // The first line of a tail that starts mid-file may be cut at its front: its id is not read.
    size_t from = start > 0 ? tail.find('\n') + 1 : 0;
    for (size_t at = from; at < whole;) {
        size_t next = tail.find('\n', at);
        nlohmann::json record = nlohmann::json::parse(tail.substr(at, next - at), nullptr, false);
        if (record.is_object() && record.contains("id") && record["id"].is_string())
            ids.insert(record["id"].get<std::string>());
        at = next + 1;
    }
    return ids;
}
} // namespace

// The sender's callback holds only a weak pointer to `self`, so a posted request that runs after
// the outbox is gone does nothing. `self` is declared before `sender` because the callback is
// built from it.
EventOutbox::EventOutbox(OutboxSettings s)
    : settings(std::move(s)), self(std::make_shared<EventOutbox*>(this)),
      sender(settings,
             [weak = std::weak_ptr<EventOutbox*>(self)] {
                 MainThreadDispatcher::Post([weak] {
                     if (auto outbox = weak.lock())
                         (*outbox)->Collect();
                 });
             }),
      idSource(std::random_device{}()) {
    const PrefsStore& store = PlayerPrefs::Current();
    if (settings.linesFile.empty() && store.IsPersistent())
        settings.linesFile = std::filesystem::path(store.Path()).parent_path() / "analytics.jsonl";
}

EventOutbox::~EventOutbox() {
    StopSending();
}

// Looks up the current store on each call, so that store must still be usable when the destructor
// collects for the last time.
DurableQueue EventOutbox::Queue() {
    return DurableQueue(PlayerPrefs::Current(), TABLE, settings.capacity);
}

std::string EventOutbox::NewId() {
    return fmt::format("{:016x}{:016x}", idSource(), idSource());
}

void EventOutbox::Add(nlohmann::json record) {
    record["id"] = NewId();
    record["time_ms"] = NowMilliseconds();
    DurableQueue queue = Queue();
    size_t dropped = queue.Push(record.dump());
    if (dropped > 0)
        Debug::LogError(
            fmt::format("Analytics outbox full ({} records): dropped the oldest {}", queue.Capacity(), dropped));
    Feed();
}

std::vector<nlohmann::json> EventOutbox::Waiting(size_t max) {
    std::vector<nlohmann::json> records;
    for (const auto& item : Queue().Peek(max))
        records.push_back(nlohmann::json::parse(item.payload, nullptr, false));
    return records;
}

void EventOutbox::StartSending() {
    if (sender.Running())
        return;
    // Must come before the sender starts: the check may shorten the file, and records already in
    // it have to leave the queue before Feed picks a batch.
    if (settings.collectorUrl.empty() && !settings.linesFile.empty())
        ForgetLinesWritten();
    sender.Start();
    Feed();
}

// Collect runs after the stop to take in a delivery whose posted request has not run yet;
// otherwise its rows would stay queued and be sent again. Clearing `batchOut` lets Feed work after
// a later start.
void EventOutbox::StopSending() {
    sender.Stop();
    Collect();
    batchOut = false; // a batch the sender still held was not delivered and stays queued
}

void EventOutbox::Feed() {
    if (batchOut || !sender.Running())
        return;
    std::vector<DurableQueue::Item> items = Queue().Peek(settings.batchSize);
    if (items.empty())
        return;
    OutboxBatch batch;
    for (auto& item : items) {
        batch.seqs.push_back(item.seq);
        batch.payloads.push_back(std::move(item.payload));
    }
    batchOut = true;
    sender.Give(std::move(batch));
}

void EventOutbox::Collect() {
    std::vector<int64_t> seqs = sender.TakeDelivered();
    // A posted request can find nothing here when StopSending or WaitUntilEmpty has already taken
    // the delivery.
    if (seqs.empty())
        return;
    Queue().Remove(seqs);
    delivered++;
    batchOut = false;
    Feed();
}

bool EventOutbox::WaitUntilEmpty(double maxSeconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      std::chrono::duration<double>(maxSeconds));
    for (;;) {
        // Collects directly because this loop holds the main thread, where the posted requests
        // would run. With 0.25 seconds and no delivery, the waits end at about 100, 200 and 250
        // ms, then it returns false.
        Collect();
        if (!batchOut && Pending() == 0)
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        sender.WaitForDelivery(std::min(end, std::chrono::steady_clock::now() + std::chrono::milliseconds(100)));
    }
}

void EventOutbox::ForgetLinesWritten() {
    // Only the batch that was out when the game last stopped can be in the file and still queued.
    std::set<std::string> written = IdsAtTheEnd(settings.linesFile);
    if (written.empty())
        return;
    DurableQueue queue = Queue();
    std::vector<int64_t> seqs;
    // The batch came from the front of the queue, so the oldest two batches' worth covers it
    // unless the batch size has since shrunk below half. With a size of 20, 40 records are
    // checked.
    for (const auto& item : queue.Peek(settings.batchSize * 2)) {
        nlohmann::json record = nlohmann::json::parse(item.payload, nullptr, false);
        if (record.is_object() && record.contains("id") && record["id"].is_string() &&
            written.count(record["id"].get<std::string>()))
            seqs.push_back(item.seq);
    }
    if (seqs.empty())
        return;
    queue.Remove(seqs);
    Debug::Log(fmt::format("{} analytics records were already in {} when the game last stopped; they are not "
                           "written again",
                           seqs.size(), settings.linesFile.string()));
}

EventOutbox& EventOutbox::Current() {
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<EventOutbox>(OutboxSettings{});
    return *slot;
}

EventOutbox& EventOutbox::Open(OutboxSettings settings) {
    auto& slot = Slot();
    // The old outbox is destroyed first, so it stops and collects before the new one reads the
    // same queue. References obtained earlier from Current or Open are invalid afterwards.
    slot.reset();
    slot = std::make_unique<EventOutbox>(std::move(settings));
    return *slot;
}

void EventOutbox::Close() {
    Slot().reset();
}
