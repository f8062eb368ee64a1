/*
 * Keeps three maps of settings under one mutex: registered defaults, the last fetched set and the
 * active set. A fetch is first answered from the cache or an ongoing throttle if possible;
 * otherwise the HTTP answer is parsed and stored as the fetched set. Readers see none of it until
 * an activation copies the fetched set over the active one. Lookups try the active set, then the
 * defaults. Completion callbacks are called with the mutex released, so they may call back into
 * the service.
 */
#include "services/remoteconfig/HttpRemoteConfigService.h"

#include "engine/core/Debug.h"
#include "engine/platform/Background.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/WallClock.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

// Ignores case but does not trim: "YES" is true, while " yes", "2" and the empty text are all
// false.
bool IRemoteConfigService::BooleanValue(const std::string& text) {
    std::string lower;
    for (char c : text)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower == "true" || lower == "1" || lower == "yes" || lower == "y" || lower == "on";
}

// The captured `self` keeps the service alive until the work ends, which lets callers' lambdas
// capture a bare `this`. The count drops only after the work, its completion callback included,
// has returned.
template <class F> void HttpRemoteConfigService::OnWorker(F&& work) {
    running++;
    RunInBackground([self = shared_from_this(), work = std::forward<F>(work)]() mutable {
        work();
        self->running--;
    });
}

void HttpRemoteConfigService::SetDefaultsAsync(std::map<std::string, std::string> values, Done done) {
    OnWorker([this, values = std::move(values), done = std::move(done)] {
        {
            std::lock_guard lock(mutex);
            // Replaces the whole set of defaults; keys registered earlier and absent here are
            // gone.
            defaults = values;
        }
        if (done)
            done(TaskStatus::Completed);
    });
}

void HttpRemoteConfigService::FetchAsync(double cacheExpirationSeconds, Done done) {
    {
        std::lock_guard lock(mutex);
        info.LastFetchStatus = LastFetchStatus::Pending;
    }
    auto asked = std::chrono::steady_clock::now();
    std::optional<TaskStatus> known = Known(asked, cacheExpirationSeconds);
    // Both cases need no request, but still report through OnWorker. With no address, Finish
    // checks that first and never looks at the empty response.
    if (known || settings.url.empty()) {
        OnWorker([this, known, asked, done = std::move(done)] {
            TaskStatus status = known ? *known : Finish(asked, HttpResponse{});
            if (done)
                done(status);
        });
        return;
    }
    HttpRequest request;
    request.url = settings.url;
    request.timeoutSeconds = settings.timeoutSeconds;
    request.maxBodyBytes = settings.maxBodyBytes;
    request.headers = {"Accept: application/json"};
    // This path bypasses OnWorker, so it keeps the count and the service's lifetime itself.
    running++;
    HttpClient::SendAsync(std::move(request),
                          [self = shared_from_this(), asked, done = std::move(done)](HttpResponse response) {
                              TaskStatus status = self->Finish(asked, response);
                              if (done)
                                  done(status);
                              self->running--;
                          });
}

std::optional<std::map<std::string, std::string>> HttpRemoteConfigService::Parse(const std::string& body,
                                                                                 std::string& reason) {
    // With exceptions turned off, malformed input comes back as a discarded value instead of
    // throwing.
    nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded()) {
        reason = "the answer is not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        reason = "the answer is not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    // Everything is stored as text: {"a": 5, "b": true} becomes "5" and "true". One null, array or
    // nested object refuses the whole body, so a set is never taken in part.
    for (auto& [key, value] : json.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_boolean())
            values[key] = value.get<bool>() ? "true" : "false";
        else if (value.is_number())
            values[key] = value.dump();
        else {
            reason = fmt::format("the value of \"{}\" is neither a text, a number nor a boolean", key);
            return std::nullopt;
        }
    }
    return values;
}

std::optional<TaskStatus> HttpRemoteConfigService::Known(std::chrono::steady_clock::time_point now,
                                                         double cacheExpirationSeconds) {
    std::lock_guard lock(mutex);
    // The cache is checked before the throttle, so a fresh answer still counts as success while
    // throttled. A fetch made an hour ago satisfies an expiration of 21600 seconds; an expiration
    // of 0 is never satisfied, since the age cannot be below zero.
    if (lastGoodFetch && std::chrono::duration<double>(now - *lastGoodFetch).count() < cacheExpirationSeconds) {
        info.LastFetchStatus = LastFetchStatus::Success;
        return TaskStatus::Completed;
    }
    if (info.ThrottledEndTime > WallClock::Now()) {
        info.LastFetchStatus = LastFetchStatus::Failure;
        info.LastFetchFailureReason = FetchFailureReason::Throttled;
        return TaskStatus::Faulted;
    }
    return std::nullopt;
}

TaskStatus HttpRemoteConfigService::Finish(std::chrono::steady_clock::time_point asked, const HttpResponse& response) {
    std::string reason;
    bool throttled = false;
    std::optional<std::map<std::string, std::string>> values;
    if (settings.url.empty())
        reason = "no remote-configuration address is set";
    else if (!response.error.empty())
        reason = response.error;
    else if (response.status == 429)
        throttled = true, reason = "the service asks to wait";
    else if (!response.Ok())
        reason = fmt::format("status {}", response.status);
    else
        values = Parse(response.body, reason);
    // Taken only after parsing, so that readers do not wait while a large body is read.
    std::lock_guard lock(mutex);
    // A failure leaves `fetched`, `active` and `lastGoodFetch` as they were. Status 429 also
    // blocks further requests for 60 seconds through ThrottledEndTime, which Known checks.
    if (!values) {
        // The address's origin only: its path and query may carry the game's keys.
        // No address is the ordinary offline game, not a fault to show the player.
        Debug::Write(settings.url.empty() ? LogLevel::Info : LogLevel::Warning,
                     fmt::format("Remote config not fetched from {}: {}; the known values stay",
                                 settings.url.empty() ? "(none)" : HttpClient::Origin(settings.url), reason));
        info.LastFetchStatus = LastFetchStatus::Failure;
        info.LastFetchFailureReason = throttled ? FetchFailureReason::Throttled : FetchFailureReason::Error;
        if (throttled)
            info.ThrottledEndTime = WallClock::Now() + std::chrono::seconds(60);
        return TaskStatus::Faulted;
    }
    fetched = std::move(*values);
    hasFetched = true;
    fetchedActivated = false;
    // The age counts from when the fetch was asked for, not when it was answered, so a slow answer
    // expires no later.
    lastGoodFetch = asked;
    info.LastFetchStatus = LastFetchStatus::Success;
    info.FetchTime = WallClock::Now();
    return TaskStatus::Completed;
}

void HttpRemoteConfigService::ActivateAsync(std::function<void(TaskStatus, bool)> done) {
    OnWorker([this, done = std::move(done)] {
        bool changed = false;
        {
            std::lock_guard lock(mutex);
            // A repeated activation without a new fetch between them reports `changed` as false.
            // After a new fetch it reports true even if the values are equal.
            if (hasFetched && !fetchedActivated) {
                // The active set is replaced, not merged: a key missing from the latest fetch
                // falls back to its default.
                active = fetched;
                fetchedActivated = true;
                changed = true;
            }
        }
        if (done)
            done(TaskStatus::Completed, changed);
    });
}

std::optional<std::string> HttpRemoteConfigService::GetValue(const std::string& key) {
    std::lock_guard lock(mutex);
    if (auto it = active.find(key); it != active.end())
        return it->second;
    if (auto it = defaults.find(key); it != defaults.end())
        return it->second;
    return std::nullopt;
}

std::vector<std::string> HttpRemoteConfigService::Keys() {
    std::lock_guard lock(mutex);
    std::vector<std::string> keys;
    for (const auto& [key, value] : active)
        keys.push_back(key);
    // Defaults already listed as active are skipped, so no key appears twice.
    for (const auto& [key, value] : defaults)
        if (!active.count(key))
            keys.push_back(key);
    return keys;
}

ConfigInfo HttpRemoteConfigService::Info() {
    std::lock_guard lock(mutex);
    return info;
}
