#include "services/analytics/OutboxSender.h"

#include "engine/core/Debug.h"
#include "services/util/MainThreadDispatcher.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>

// What every sender does with a batch, whichever way it waits between attempts.

void OutboxSender::LogFromWorker(std::string line) {
    // Worker lines reach the log on the main thread, in order with everything else the game logs.
    MainThreadDispatcher::Post([line = std::move(line)] { Debug::LogError(line); });
}

HttpRequest OutboxSender::CollectorRequest(const OutboxBatch& items) const {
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
    return request;
}

void OutboxSender::LogFailure(const OutboxBatch& items, const HttpResponse& response) {
    // One line per failed attempt; the address is the collector's origin only.
    LogFromWorker(fmt::format("Analytics batch of {} not delivered to {}: {}; retrying later", items.payloads.size(),
                              HttpClient::Origin(_settings.collectorUrl),
                              response.error.empty() ? fmt::format("status {}", response.status) : response.error));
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
