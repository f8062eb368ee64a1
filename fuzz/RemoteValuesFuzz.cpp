#include "services/remoteconfig/HttpRemoteConfigService.h"
#include "services/remoteconfig/MerrowRemoteConfig.h"

#include "engine/core/Debug.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {
// A typed look-up either gives a value or leaves the caller's a default one.
template <class T> void Typed(const std::string& key) {
    T result{};
    if (!MerrowRemoteConfig::GetMerrowJsonConfig(key, result) && !(result == T{}))
        std::abort();
}
} // namespace

// A remote-config answer from the network, and every value in it read as each type the game reads
// remote values as: numbers come out finite, typed JSON either reads or leaves the default.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Debug::SetConsoleEnabled(false), true);
    (void)quiet;
    std::string reason;
    auto values = HttpRemoteConfigService::Parse(std::string(reinterpret_cast<const char*>(data), size), reason);
    if (!values) {
        if (reason.empty())
            std::abort();
        return 0;
    }
    MerrowRemoteConfig::playfabConfig = *values;
    for (const auto& [key, text] : *values) {
        if (auto f = MerrowRemoteConfig::ParseFloat(text); f && !std::isfinite(*f))
            std::abort();
        float f = MerrowRemoteConfig::PlayfabFloatConfig(key, 1.5f);
        if (!std::isfinite(f))
            std::abort();
        (void)MerrowRemoteConfig::PlayfabIntConfig(key, 7);
        (void)MerrowRemoteConfig::PlayfabBoolConfig(key, true);
        Typed<int>(key);
        Typed<double>(key);
        Typed<bool>(key);
        Typed<std::string>(key);
        Typed<std::vector<int>>(key);
        Typed<std::vector<std::string>>(key);
        Typed<std::map<std::string, float>>(key);
    }
    MerrowRemoteConfig::playfabConfig.clear();
    return 0;
}
