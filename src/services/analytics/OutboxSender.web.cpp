#include "services/analytics/OutboxSender.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <emscripten.h>

// The page has no threads: the batch goes out as the browser's own asynchronous request, and after a
// failure a timer tries it again with the same growing delay as the desktop's sender, all on the main
// thread. The outbox sees the same calls either way.

namespace {
struct Timer {
    std::weak_ptr<int> alive;
    OutboxSender* sender;
    std::function<void(OutboxSender&)> fire;
};

void Fire(void* arg) {
    std::unique_ptr<Timer> timer(static_cast<Timer*>(arg));
    if (!timer->alive.expired())
        timer->fire(*timer->sender);
}
} // namespace

OutboxSender::OutboxSender(const OutboxSettings& settings, std::function<void()> onDelivered)
    : _settings(settings), _onDelivered(std::move(onDelivered)) {}

OutboxSender::~OutboxSender() {
    Stop();
}

bool OutboxSender::Running() const {
    return _started;
}

void OutboxSender::Start() {
    if (_started)
        return;
    _started = true;
    _stopping = false;
    _failing = false;
    _batch.reset();
    _delay = _settings.firstRetrySeconds;
    _alive = std::make_shared<int>(0);
}

void OutboxSender::Stop() {
    // Answers and timers still on their way find the token gone and do nothing.
    _started = false;
    _stopping = true;
    _alive.reset();
    _batch.reset();
}

void OutboxSender::Give(OutboxBatch batch) {
    if (!_started)
        return;
    _batch = std::move(batch);
    Attempt();
}

std::vector<int64_t> OutboxSender::TakeDelivered() {
    return std::exchange(_delivered, {});
}

void OutboxSender::WaitForDelivery(std::chrono::steady_clock::time_point) {
    // Nothing can arrive while the page's only thread waits: the answer comes between frames.
}

bool OutboxSender::Deliver(const OutboxBatch& batch) {
    return AppendLines(batch);
}

void OutboxSender::Attempt() {
    if (!_batch)
        return;
    auto delivered = [](OutboxSender& self) {
        OutboxBatch batch = std::move(*self._batch);
        self._batch.reset();
        self._delivered.insert(self._delivered.end(), batch.seqs.begin(), batch.seqs.end());
        if (self._failing)
            Debug::Log("Analytics collector reached again");
        self._failing = false;
        self._delay = self._settings.firstRetrySeconds;
        self._onDelivered();
    };
    if (_settings.collectorUrl.empty()) {
        if (Deliver(*_batch))
            delivered(*this);
        else
            Retry();
        return;
    }
    std::weak_ptr<int> alive = _alive;
    HttpClient::SendAsync(CollectorRequest(*_batch), [this, alive, delivered](HttpResponse response) {
        if (alive.expired() || !_batch)
            return;
        if (response.Ok()) {
            delivered(*this);
            return;
        }
        LogFailure(*_batch, response);
        Retry();
    });
}

void OutboxSender::Retry() {
    _failed++;
    _failing = true;
    double wait = _delay;
    _delay = std::min(_delay * 2.0, _settings.maxRetrySeconds);
    emscripten_async_call(Fire, new Timer{_alive, this, [](OutboxSender& self) { self.Attempt(); }},
                          static_cast<int>(wait * 1000.0));
}
