#pragma once

#include "engine/core/Debug.h"
#include "services/remoteconfig/IRemoteConfigService.h"

#include <atomic>
#include <fmt/format.h>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

// Typed look-ups of remote values with the caller's default. A key is answered from the service only
// once an activated fetch has made it known; until then, and for keys the service does not know, the
// default is the answer. The fetch's completion runs on the service's worker thread and swaps in the
// new key set whole, so a reader sees the old set or the new one, never a mix.
class MerrowRemoteConfig {
public:
    static inline bool isInit = false;
    static inline bool InitSuccess = false;
    // Local texts with their own getters; nothing in the game fills it.
    static inline std::map<std::string, std::string> playfabConfig;

    static void FetchData();
    static void FetchDataNow();

    static std::string GetStringConfig(const std::string& key, const std::string& defaultValue);
    static bool GetBoolConfig(const std::string& key, bool defaultValue);
    static float GetFloatConfig(const std::string& key, float defaultValue);
    static int GetIntConfig(const std::string& key, int defaultValue);
    template <class T> static bool GetJsonConfig(const std::string& key, T& result);

    static std::string PlayfabStringConfig(const std::string& key, const std::string& defaultValue);
    static int PlayfabIntConfig(const std::string& key, int defaultVal);
    static float PlayfabFloatConfig(const std::string& key, float defaultVal);
    static bool PlayfabBoolConfig(const std::string& key, bool defaultVal);
    template <class T> static bool GetMerrowJsonConfig(const std::string& key, T& result);
    template <class T> static bool PlayfabJsonConfig(const std::string& key, T& result) {
        return GetMerrowJsonConfig(key, result);
    }

    static void ReloadFirebaseKeys();
    static void RemoteConfigFirebaseInit();
    static void InitRemoteConfigDefaultData();

    // The service in use (until set, one with no address, whose fetches fail).
    static IRemoteConfigService& Service();
    static void Use(std::shared_ptr<IRemoteConfigService> service);
    // Back to the start of a run: no keys, no service, nothing set up.
    static void Reset();
    static std::set<std::string> Keys();
    // Waits until no fetch, activation or default registration started here is still running.
    static bool WaitIdle(double maxSeconds);

    // Text parsing with culture-independent rules; nothing on failure.
    static std::optional<int> ParseInt(const std::string& text);
    static std::optional<float> ParseFloat(const std::string& text);

private:
    static void FetchComplete(TaskStatus fetchTask);
    static void FetchAndActivateAsync(TaskStatus fetchTask, ConfigInfo info);
    static bool IsKnown(const std::string& key);
    static std::string TypeName(const char* mangled);
    static void DebugLog(const std::string& s) { Debug::Log(s); }
    template <class T> static bool ParseJson(const std::string& key, const std::string& text, T& result);
    // Whether every number in `doc` is finite and within the range of an int.
    static bool NumbersFit(const nlohmann::json& doc);

    static inline std::mutex keysMutex;
    static inline std::shared_ptr<const std::set<std::string>> firebaseRemoteKeys =
        std::make_shared<const std::set<std::string>>();
    static inline std::atomic<int> inFlight{0};
};

template <class T> bool MerrowRemoteConfig::ParseJson(const std::string& key, const std::string& text, T& result) {
    try {
        nlohmann::json doc = nlohmann::json::parse(text);
        // A number past what an int holds would be cut to one with undefined behaviour: refused whole.
        if (!NumbersFit(doc))
            throw std::out_of_range("a number is outside the range of a 32-bit integer");
        result = doc.get<T>();
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(
            fmt::format("GetJsonConfig {0} , key {1}, exception: {2}", TypeName(typeid(T).name()), key, e.what()));
    }
    result = T{};
    return false;
}

template <class T> bool MerrowRemoteConfig::GetJsonConfig(const std::string& key, T& result) {
    result = T{};
    if (!IsKnown(key))
        return false;
    std::string text = Service().GetValue(key).value_or("");
    if (text.empty())
        return false;
    return ParseJson(key, text, result);
}

template <class T> bool MerrowRemoteConfig::GetMerrowJsonConfig(const std::string& key, T& result) {
    result = T{};
    auto it = playfabConfig.find(key);
    if (it == playfabConfig.end() || it->second.empty())
        return false;
    return ParseJson(key, it->second, result);
}
