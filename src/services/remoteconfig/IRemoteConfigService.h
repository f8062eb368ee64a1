#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// How an asynchronous operation of the remote-configuration service ended.
enum class TaskStatus { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

// What the service knows of its last fetch.
struct ConfigInfo {
    ::LastFetchStatus LastFetchStatus = ::LastFetchStatus::Pending;
    ::FetchFailureReason LastFetchFailureReason = ::FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point ThrottledEndTime{};
    std::chrono::system_clock::time_point FetchTime{};
};

// A remote-configuration service: fetched values take effect only when activated. Completions run on
// a worker thread of the service.
class IRemoteConfigService {
public:
    using Done = std::function<void(TaskStatus)>;
    virtual ~IRemoteConfigService() = default;
    virtual void SetDefaultsAsync(std::map<std::string, std::string> defaults, Done done) = 0;
    // A fetch within `cacheExpirationSeconds` of the last good one answers from the cache.
    virtual void FetchAsync(double cacheExpirationSeconds, Done done) = 0;
    virtual void FetchAsync(Done done) = 0; // the service's default expiration
    virtual void ActivateAsync(std::function<void(TaskStatus, bool)> done) = 0;
    // The active value (else the registered default) as text.
    virtual std::optional<std::string> GetValue(const std::string& key) = 0;
    // Every key the service knows: active and default ones.
    virtual std::vector<std::string> Keys() = 0;
    virtual ConfigInfo Info() = 0;

    // The service's reading of a text as a boolean.
    static bool BooleanValue(const std::string& text);
};
