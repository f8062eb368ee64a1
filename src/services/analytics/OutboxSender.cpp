#include "services/analytics/OutboxSender.h"

#include "engine/core/Debug.h"
#include "engine/platform/HttpClient.h"
#include "services/util/MainThreadDispatcher.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {
// Worker lines reach the log on the main thread, in order with everything else the game logs.
void LogFromWorker(std::string line) {
    MainThreadDispatcher::Post([line = std::move(line)] { Debug::LogError(line); });
}
} // namespace

OutboxSender::OutboxSender(const OutboxSettings& settings, std::function<void()> onDelivered)
    : _settings(settings), _onDelivered(std::move(onDelivered)) {}

OutboxSender::~OutboxSender() {
    Stop();
}

void OutboxSender::Start() {
    if (_worker.joinable())
        return;
    {
        std::lock_guard lock(_mutex);
        _stopping = false;
        _batch.reset();
    }
    _worker = std::thread([this] { Run(); });
}

void OutboxSender::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_worker.joinable())
        _worker.join();
    std::lock_guard lock(_mutex);
    _batch.reset();
}

void OutboxSender::Give(OutboxBatch batch) {
    {
        std::lock_guard lock(_mutex);
        _batch = std::move(batch);
    }
    _wake.notify_all();
}

std::vector<int64_t> OutboxSender::TakeDelivered() {
    std::lock_guard lock(_mutex);
    return std::exchange(_delivered, {});
}

void OutboxSender::WaitForDelivery(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(_mutex);
    _reported.wait_until(lock, until, [this] { return !_delivered.empty() || _stopping; });
}

void OutboxSender::Run() {
    double delay = _settings.firstRetrySeconds;
    bool failing = false;
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || _batch.has_value(); });
        if (_stopping)
            return;
        // The batch is this thread's until it is delivered: the main thread gives none while one is out.
        OutboxBatch batch = std::move(*_batch);
        _batch.reset();
        for (;;) {
            lock.unlock();
            bool sent = Deliver(batch);
            lock.lock();
            if (sent)
                break;
            _failed++;
            failing = true;
            _wake.wait_for(lock, std::chrono::duration<double>(delay), [this] { return _stopping; });
            delay = std::min(delay * 2.0, _settings.maxRetrySeconds);
            if (_stopping)
                return;
        }
        _delivered.insert(_delivered.end(), batch.seqs.begin(), batch.seqs.end());
        if (failing)
            MainThreadDispatcher::Post([] { Debug::Log("Analytics collector reached again"); });
        failing = false;
        delay = _settings.firstRetrySeconds;
        _reported.notify_all();
        lock.unlock();
        _onDelivered();
        lock.lock();
    }
}

bool OutboxSender::Deliver(const OutboxBatch& items) {
    if (_settings.collectorUrl.empty())
        return AppendLines(items);
    nlohmann::json batch = nlohmann::json::array();
    for (const auto& payload : items.payloads) {
        nlohmann::json record = nlohmann::json::parse(payload, nullptr, false);
        if (!record.is_discarded())
            batch.push_back(std::move(record));
    }
    HttpRequest request;
    request.method = "POST";
    request.url = _settings.collectorUrl;
    request.headers = {"Content-Type: application/json"};
    request.body = nlohmann::json{{"batch", batch}}.dump();
    request.timeoutSeconds = _settings.timeoutSeconds;
    request.maxBodyBytes = 64 * 1024;
    HttpResponse response = HttpClient::Send(request);
    if (response.Ok())
        return true;
    // One line per failed attempt; the address is the collector's origin only.
    LogFromWorker(fmt::format("Analytics batch of {} not delivered to {}: {}; retrying later", items.payloads.size(),
                              HttpClient::Origin(_settings.collectorUrl),
                              response.error.empty() ? fmt::format("status {}", response.status) : response.error));
    return false;
}

bool OutboxSender::AppendLines(const OutboxBatch& items) {
    if (_settings.linesFile.empty())
        return true; // a store in memory keeps nothing, so neither does its outbox
    // The whole batch in one write, so that a kill cuts at most its last line (mended at the next start).
    // Each record written again from its JSON, so that one line is one record whatever the store held;
    // a payload that is no record (a damaged or edited file) is left out with one line.
    std::string lines;
    size_t unreadable = 0;
    for (const auto& payload : items.payloads) {
        nlohmann::json record = nlohmann::json::parse(payload, nullptr, false);
        if (record.is_object())
            lines += record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
        else
            unreadable++;
    }
    if (unreadable > 0)
        LogFromWorker(fmt::format("Analytics: {} queued record(s) are not JSON objects and are left out", unreadable));
    std::ofstream out(_settings.linesFile, std::ios::app | std::ios::binary);
    out << lines;
    out.flush();
    if (!out) {
        LogFromWorker(fmt::format("Analytics file {} cannot be written; retrying later", _settings.linesFile.string()));
        return false;
    }
    return true;
}
