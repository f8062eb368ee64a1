/*
 * Fetches remote settings through a replaceable service and gives them out as typed values with a
 * fallback. A successful fetch leads to a second fetch, an activation and then a reload of the set
 * of known keys. The remote getters consult that set first, so they return the caller's default
 * until a reload has filled it. The Playfab getters read a separate map and skip that check. Each
 * asynchronous step is counted in `inFlight`, which lets WaitIdle tell when the whole chain has
 * ended.
 */
#include "services/remoteconfig/MerrowRemoteConfig.h"

#include "services/remoteconfig/HttpRemoteConfigService.h"
#include "services/util/MainThreadDispatcher.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cxxabi.h>
#include <fmt/chrono.h>
#include <limits>
#include <thread>

namespace {
// Made on first use with no address, so fetches through this initial service fail until Use
// installs another.
std::shared_ptr<IRemoteConfigService>& ServiceSlot() {
    static std::shared_ptr<IRemoteConfigService> service =
        std::make_shared<HttpRemoteConfigService>(HttpRemoteConfigService::Settings{});
    return service;
}

// Strips blanks at both ends: " 12\n" gives "12", and a text of blanks alone gives an empty one.
std::string Trimmed(const std::string& text) {
    size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos)
        return "";
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(start, end - start + 1);
}

std::string TimeText(std::chrono::system_clock::time_point t) {
    // Flooring to whole seconds keeps fractional digits out of the %S field.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", std::chrono::floor<std::chrono::seconds>(t));
}

} // namespace

// The reference is good only while the slot keeps this service. Use and Reset replace it, so
// callers ask again each time instead of storing it.
IRemoteConfigService& MerrowRemoteConfig::Service() {
    return *ServiceSlot();
}

void MerrowRemoteConfig::Use(std::shared_ptr<IRemoteConfigService> service) {
    ServiceSlot() = std::move(service);
}

void MerrowRemoteConfig::Reset() {
    // Callbacks still running use Service() and the key set, both replaced below, so they get up
    // to 30 seconds to finish first.
    WaitIdle(30.0);
    isInit = false;
    InitSuccess = false;
    playfabConfig.clear();
    {
        std::lock_guard lock(keysMutex);
        firebaseRemoteKeys = std::make_shared<const std::set<std::string>>();
    }
    ServiceSlot() = std::make_shared<HttpRemoteConfigService>(HttpRemoteConfigService::Settings{});
}

std::set<std::string> MerrowRemoteConfig::Keys() {
    std::lock_guard lock(keysMutex);
    return *firebaseRemoteKeys;
}

// Polls every 5 milliseconds and returns false if operations are still in flight when the time
// runs out.
bool MerrowRemoteConfig::WaitIdle(double maxSeconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (inFlight.load() > 0) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool MerrowRemoteConfig::IsKnown(const std::string& key) {
    std::shared_ptr<const std::set<std::string>> keys;
    {
        // The lock covers only the copying of the pointer. A published set is never edited, only
        // replaced, so the lookup can go on unlocked even if a reload swaps in another.
        std::lock_guard lock(keysMutex);
        keys = firebaseRemoteKeys;
    }
    return keys->count(key) > 0;
}

void MerrowRemoteConfig::FetchData() {
    DebugLog("Fetching data...");
    // Raised before the call, since the completion may run on another thread before FetchAsync
    // returns. It is lowered only after FetchComplete, which has by then counted any follow-up
    // fetch, so the count does not touch zero midway.
    inFlight++;
    Service().FetchAsync(6.0 * 3600.0, [](TaskStatus status) {
        FetchComplete(status);
        inFlight--;
    });
}

void MerrowRemoteConfig::FetchDataNow() {
    DebugLog("Fetching data Now...");
    inFlight++;
    // An expiration of 0 rules out an answer from the cache in HttpRemoteConfigService, though a
    // throttle still applies.
    Service().FetchAsync(0.0, [](TaskStatus status) {
        FetchComplete(status);
        inFlight--;
    });
}

void MerrowRemoteConfig::FetchComplete(TaskStatus fetchTask) {
    if (fetchTask == TaskStatus::Canceled)
        DebugLog("Fetch canceled.");
    else if (fetchTask == TaskStatus::Faulted)
        DebugLog("Fetch encountered an error.");
    else
        DebugLog("Fetch completed successfully!");
    // The task's status only picks the log line above; what happens next depends on the service's
    // own record of its last fetch.
    ConfigInfo info = Service().Info();
    switch (info.LastFetchStatus) {
    case LastFetchStatus::Success:
        FetchAndActivateAsync(fetchTask, info);
        break;
    case LastFetchStatus::Failure:
        if (info.LastFetchFailureReason == FetchFailureReason::Throttled)
            DebugLog("Fetch throttled until " + TimeText(info.ThrottledEndTime));
        else if (info.LastFetchFailureReason == FetchFailureReason::Error)
            DebugLog("Fetch failed for unknown reason");
        break;
    case LastFetchStatus::Pending:
        DebugLog("Latest Fetch call still pending.");
        break;
    }
}

void MerrowRemoteConfig::FetchAndActivateAsync(TaskStatus fetchTask, ConfigInfo info) {
    inFlight++;
    // Uses the service's default expiration, 12 hours in HttpRemoteConfigService, so right after a
    // good fetch this is normally answered from the cache without a request.
    Service().FetchAsync([fetchTask, info](TaskStatus second) {
        // No activation follows here, so this branch must lower the count itself; otherwise
        // WaitIdle would run to its limit.
        if (second != TaskStatus::Completed) {
            inFlight--;
            return;
        }
        Service().ActivateAsync([fetchTask, info](TaskStatus activated, bool) {
            if (activated == TaskStatus::Completed) {
                if (fetchTask == TaskStatus::Completed)
                    ReloadFirebaseKeys();
                DebugLog(fmt::format("Remote data loaded and ready (last fetch time {}).", TimeText(info.FetchTime)));
            }
            inFlight--;
        });
    });
}

// The new set is built before the lock is taken, then swapped in whole. Service().Keys() includes
// registered defaults, so those become known here too.
void MerrowRemoteConfig::ReloadFirebaseKeys() {
    auto keys = std::make_shared<std::set<std::string>>();
    for (auto& key : Service().Keys())
        keys->insert(key);
    std::lock_guard lock(keysMutex);
    firebaseRemoteKeys = std::move(keys);
}

void MerrowRemoteConfig::RemoteConfigFirebaseInit() {
    if (isInit)
        return;
    isInit = true;
    InitSuccess = true;
    DebugLog("RemoteConfig configured and ready!");
}

// Registering defaults does not make their keys known: GetIntConfig("config_test_int", 7) still
// gives 7 until ReloadFirebaseKeys has run.
void MerrowRemoteConfig::InitRemoteConfigDefaultData() {
    inFlight++;
    Service().SetDefaultsAsync({{"config_test_string", "default local string"},
                                {"config_test_int", "1"},
                                {"config_test_float", "1.0"},
                                {"config_test_bool", "false"}},
                               [](TaskStatus) {
                                   // Handed back to the main thread, where nothing more is done.
                                   MainThreadDispatcher::Post([] {});
                                   inFlight--;
                               });
}

// The whole trimmed text must be one number that fits an int: " +42 " gives 42, while "42px",
// "1.5", "3000000000" and the empty text give nothing. The plus sign is removed because from_chars
// does not accept it.
std::optional<int> MerrowRemoteConfig::ParseInt(const std::string& text) {
    std::string t = Trimmed(text);
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    int value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    return value;
}

// Walks arrays and objects to any depth and fails on the first floating-point number outside the
// range of int: [2.5, {"a": 1e10}] is refused because of 1e10. An empty array or object passes.
bool MerrowRemoteConfig::NumbersFit(const nlohmann::json& doc) {
    if (doc.is_structured()) {
        for (const auto& item : doc)
            if (!NumbersFit(item))
                return false;
        return true;
    }
    if (doc.is_number_float()) {
        double value = doc.get<double>();
        return std::isfinite(value) && value >= std::numeric_limits<int>::min() &&
               value <= std::numeric_limits<int>::max();
    }
    return true;
}

// Follows the same whole-text rule as ParseInt: "+1.5" gives 1.5 and "1.5f" gives nothing.
std::optional<float> MerrowRemoteConfig::ParseFloat(const std::string& text) {
    std::string t = Trimmed(text);
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    float value = 0.0f;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // "nan" and "inf" read as floats too, but no remote setting means either.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string MerrowRemoteConfig::GetStringConfig(const std::string& key, const std::string& defaultValue) {
    if (!IsKnown(key))
        return defaultValue;
    // A known key without a value gives an empty text, not `defaultValue`.
    return Service().GetValue(key).value_or("");
}

bool MerrowRemoteConfig::GetBoolConfig(const std::string& key, bool defaultValue) {
    if (!IsKnown(key))
        return defaultValue;
    // The default serves only unknown keys; a known key with unreadable text is false even if
    // `defaultValue` is true.
    return IRemoteConfigService::BooleanValue(Service().GetValue(key).value_or(""));
}

float MerrowRemoteConfig::GetFloatConfig(const std::string& key, float defaultValue) {
    if (!IsKnown(key))
        return defaultValue;
    // Here, as in GetIntConfig, text that does not parse falls back to the default.
    return ParseFloat(Service().GetValue(key).value_or("")).value_or(defaultValue);
}

int MerrowRemoteConfig::GetIntConfig(const std::string& key, int defaultValue) {
    if (!IsKnown(key))
        return defaultValue;
    return ParseInt(Service().GetValue(key).value_or("")).value_or(defaultValue);
}

std::string MerrowRemoteConfig::PlayfabStringConfig(const std::string& key, const std::string& defaultValue) {
    auto it = playfabConfig.find(key);
    return it == playfabConfig.end() ? defaultValue : it->second;
}

int MerrowRemoteConfig::PlayfabIntConfig(const std::string& key, int defaultVal) {
    auto it = playfabConfig.find(key);
    return it == playfabConfig.end() ? defaultVal : ParseInt(it->second).value_or(defaultVal);
}

float MerrowRemoteConfig::PlayfabFloatConfig(const std::string& key, float defaultVal) {
    auto it = playfabConfig.find(key);
    return it == playfabConfig.end() ? defaultVal : ParseFloat(it->second).value_or(defaultVal);
}

bool MerrowRemoteConfig::PlayfabBoolConfig(const std::string& key, bool defaultVal) {
    auto it = playfabConfig.find(key);
    if (it == playfabConfig.end())
        return defaultVal;
    std::optional<int> value = ParseInt(it->second);
    // Only the number 1 is true: "1" gives true, "0" and "2" give false, and "true", not being an
    // integer, gives the default.
    return value ? *value == 1 : defaultVal;
}

std::string MerrowRemoteConfig::TypeName(const char* mangled) {
    int status = 0;
    // The returned buffer is allocated with malloc and belongs to the caller, hence the free
    // below, which accepts null. If demangling fails, the mangled name is used as it is.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return name;
}
