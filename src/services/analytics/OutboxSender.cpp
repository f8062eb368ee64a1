/*
 * Delivers outbox batches on a worker thread that shares a one-batch slot and a list of finished
 * sequence numbers with its callers under one mutex. Giving a batch fills the slot and wakes the
 * loop, which takes it out, attempts it until it succeeds, appends its numbers to the list and
 * then calls the delivery callback. Stopping wakes the loop from either of its waits and joins the
 * thread, after which it can be started again.
 */
#include "services/analytics/OutboxSender.h"

#include "engine/core/Debug.h"
#include "engine/platform/HttpClient.h"
#include "services/util/MainThreadDispatcher.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>

OutboxSender::OutboxSender(const OutboxSettings& settings, std::function<void()> onDelivered)
    : _settings(settings), _onDelivered(std::move(onDelivered)) {}

OutboxSender::~OutboxSender() {
    Stop();
}

bool OutboxSender::Running() const {
    return _worker.joinable();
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
    // The join happens without the mutex, because Run must take it to see `_stopping` and return.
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
        // A moved-from optional still holds a value, so without this reset the outer wait would
        // pass again at once.
        _batch.reset();
        for (;;) {
            lock.unlock();
            bool sent = Deliver(batch);
            lock.lock();
            if (sent)
                break;
            _failed++;
            failing = true;
            // Only a stop cuts this wait short. With the default settings the waits run 2, 4, 8
            // and so on to 256 seconds, then stay at 300.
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
        // The callback runs unlocked so that it may call TakeDelivered, which takes the same
        // mutex.
        lock.unlock();
        _onDelivered();
        lock.lock();
    }
}

bool OutboxSender::Deliver(const OutboxBatch& items) {
    if (_settings.collectorUrl.empty())
        return AppendLines(items);
    HttpResponse response = HttpClient::Send(CollectorRequest(items));
    if (response.Ok())
        return true;
    LogFailure(items, response);
    return false;
}
