#include "services/analytics/EventOutbox.h"

#include "engine/core/Debug.h"
#include "engine/platform/Background.h"
#include "engine/platform/HttpClient.h"
#include "services/util/MainThreadDispatcher.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <fstream>

namespace {
std::unique_ptr<EventOutbox>& Slot() {
    static std::unique_ptr<EventOutbox> outbox;
    return outbox;
}

// Worker lines reach the log on the main thread, in order with everything else the game logs.
void LogFromWorker(std::string line) {
    MainThreadDispatcher::Post([line = std::move(line)] { Debug::LogError(line); });
}

int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
} // namespace

EventOutbox::EventOutbox(std::string_view databasePath, OutboxSettings s)
    : settings(std::move(s)), queue(databasePath, TABLE, settings.capacity), idSource(std::random_device{}()) {
    if (settings.linesFile.empty() && queue.IsPersistent())
        settings.linesFile = std::filesystem::path(databasePath).parent_path() / "analytics.jsonl";
}

EventOutbox::~EventOutbox() {
    StopSending();
}

std::string EventOutbox::NewId() {
    std::lock_guard lock(idMutex);
    return fmt::format("{:016x}{:016x}", idSource(), idSource());
}

void EventOutbox::Add(nlohmann::json record) {
    record["id"] = NewId();
    record["time_ms"] = NowMilliseconds();
    size_t dropped = queue.Push(record.dump());
    if (dropped > 0)
        Debug::LogError(
            fmt::format("Analytics outbox full ({} records): dropped the oldest {}", queue.Capacity(), dropped));
    {
        std::lock_guard lock(mutex);
        woken = true;
    }
    wake.notify_all();
}

std::vector<nlohmann::json> EventOutbox::Waiting(size_t max) {
    std::vector<nlohmann::json> records;
    for (const auto& item : queue.Peek(max))
        records.push_back(nlohmann::json::parse(item.payload, nullptr, false));
    return records;
}

void EventOutbox::StartSending() {
    std::lock_guard lock(mutex);
    if (worker.joinable())
        return;
    if (!BackgroundLoopsAvailable()) {
        // The events stay in the outbox, kept with the saved state, until a build that can send runs.
        Debug::Log("Analytics: this build keeps events in the outbox without sending them");
        return;
    }
    stopping = false;
    worker = std::thread([this] { Run(); });
}

void EventOutbox::StopSending() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (worker.joinable())
        worker.join();
}

bool EventOutbox::WaitUntilEmpty(double maxSeconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      std::chrono::duration<double>(maxSeconds));
    std::unique_lock lock(mutex);
    // An empty queue alone is not enough: the last batch leaves the queue before it is counted.
    return settled.wait_until(lock, end, [this] { return !busy && queue.Size() == 0; });
}

void EventOutbox::Run() {
    double delay = settings.firstRetrySeconds;
    bool failing = false;
    for (;;) {
        {
            std::lock_guard lock(mutex);
            if (stopping) {
                busy = false;
                settled.notify_all();
                return;
            }
            woken = false;
            busy = true;
        }
        std::vector<DurableQueue::Item> batch = queue.Peek(settings.batchSize);
        if (batch.empty()) {
            std::unique_lock lock(mutex);
            busy = false;
            settled.notify_all();
            wake.wait(lock, [this] { return stopping || woken; });
            continue;
        }
        bool sent = Deliver(batch);
        if (sent) {
            std::vector<int64_t> seqs;
            for (const auto& item : batch)
                seqs.push_back(item.seq);
            queue.Remove(seqs);
            delivered++;
            if (failing)
                MainThreadDispatcher::Post([] { Debug::Log("Analytics collector reached again"); });
            failing = false;
            delay = settings.firstRetrySeconds;
        } else {
            failed++;
            failing = true;
        }
        std::unique_lock lock(mutex);
        busy = false;
        settled.notify_all();
        if (sent)
            continue;
        wake.wait_for(lock, std::chrono::duration<double>(delay), [this] { return stopping; });
        delay = std::min(delay * 2.0, settings.maxRetrySeconds);
    }
}

bool EventOutbox::Deliver(const std::vector<DurableQueue::Item>& items) {
    if (settings.collectorUrl.empty())
        return AppendLines(items);
    nlohmann::json batch = nlohmann::json::array();
    for (const auto& item : items) {
        nlohmann::json record = nlohmann::json::parse(item.payload, nullptr, false);
        if (!record.is_discarded())
            batch.push_back(std::move(record));
    }
    HttpRequest request;
    request.method = "POST";
    request.url = settings.collectorUrl;
    request.headers = {"Content-Type: application/json"};
    request.body = nlohmann::json{{"batch", batch}}.dump();
    request.timeoutSeconds = settings.timeoutSeconds;
    request.maxBodyBytes = 64 * 1024;
    HttpResponse response = HttpClient::Send(request);
    if (response.Ok())
        return true;
    // One line per failed attempt; the address is the collector's origin only.
    LogFromWorker(fmt::format("Analytics batch of {} not delivered to {}: {}; retrying later", items.size(),
                              HttpClient::Origin(settings.collectorUrl),
                              response.error.empty() ? fmt::format("status {}", response.status) : response.error));
    return false;
}

bool EventOutbox::AppendLines(const std::vector<DurableQueue::Item>& items) {
    if (settings.linesFile.empty())
        return true; // a store in memory keeps nothing, so neither does its outbox
    std::ofstream out(settings.linesFile, std::ios::app);
    for (const auto& item : items)
        out << item.payload << '\n';
    out.flush();
    if (!out) {
        LogFromWorker(fmt::format("Analytics file {} cannot be written; retrying later", settings.linesFile.string()));
        return false;
    }
    return true;
}

EventOutbox& EventOutbox::Current() {
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<EventOutbox>(":memory:", OutboxSettings{});
    return *slot;
}

EventOutbox& EventOutbox::Open(std::string_view databasePath, OutboxSettings settings) {
    auto& slot = Slot();
    slot.reset();
    slot = std::make_unique<EventOutbox>(databasePath, std::move(settings));
    return *slot;
}

void EventOutbox::Close() {
    Slot().reset();
}
