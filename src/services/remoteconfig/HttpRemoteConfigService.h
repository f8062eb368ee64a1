#pragma once

#include "engine/platform/HttpClient.h"
#include "services/remoteconfig/IRemoteConfigService.h"

#include <atomic>
#include <memory>
#include <mutex>

// The remote-configuration service of this game: an HTTP GET of a JSON object of keys and values from
// the configured address, in the background (a worker thread on the desktop, the browser's own request
// in the page). Values are texts, numbers or booleans; an answer that is
// slow, failing, not JSON, not an object, oversized or holds any other kind of value changes nothing
// and logs one line.
class HttpRemoteConfigService : public IRemoteConfigService,
                                public std::enable_shared_from_this<HttpRemoteConfigService> {
public:
    static constexpr double DEFAULT_EXPIRATION_SECONDS = 12 * 3600;
    struct Settings {
        std::string url; // "" = no service: every fetch fails
        double timeoutSeconds = 5.0;
        size_t maxBodyBytes = 1 << 20;
    };
    explicit HttpRemoteConfigService(Settings settings) : settings(std::move(settings)) {}

    void SetDefaultsAsync(std::map<std::string, std::string> defaults, Done done) override;
    void FetchAsync(double cacheExpirationSeconds, Done done) override;
    void FetchAsync(Done done) override { FetchAsync(DEFAULT_EXPIRATION_SECONDS, std::move(done)); }
    void ActivateAsync(std::function<void(TaskStatus, bool)> done) override;
    std::optional<std::string> GetValue(const std::string& key) override;
    std::vector<std::string> Keys() override;
    ConfigInfo Info() override;
    // Operations started and not yet completed.
    int Running() const { return running.load(); }

    // The fetched values of a JSON body, or a reason why the body is refused.
    static std::optional<std::map<std::string, std::string>> Parse(const std::string& body, std::string& reason);

private:
    // The answer a fetch has without asking the service (a fresh cache, a throttle), if any.
    std::optional<TaskStatus> Known(std::chrono::steady_clock::time_point now, double cacheExpirationSeconds);
    // Takes the service's answer in; `asked` starts the cache's time.
    TaskStatus Finish(std::chrono::steady_clock::time_point asked, const HttpResponse& response);
    template <class F> void OnWorker(F&& work);

    Settings settings;
    std::mutex mutex;
    std::map<std::string, std::string> defaults, fetched, active;
    bool hasFetched = false;
    bool fetchedActivated = true;
    std::optional<std::chrono::steady_clock::time_point> lastGoodFetch;
    ConfigInfo info;
    std::atomic<int> running{0};
};
