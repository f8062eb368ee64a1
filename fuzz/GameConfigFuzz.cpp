#include "services/startup/GameConfig.h"

#include "FuzzScratch.h"
#include "engine/core/Debug.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {
bool Address(const std::string& url) {
    return url.empty() || url.starts_with("http://") || url.starts_with("https://");
}
bool Sound(const GameConfig& config) {
    return Address(config.collector) && Address(config.remoteConfig) && config.remoteConfigTimeout > 0.0 &&
           config.remoteConfigTimeout <= 120.0;
}
} // namespace

// Any configuration file, and any of its lines given as a command-line override, either gives settings
// that keep their rules (addresses that are addresses, a time-out in range) or is refused with a reason.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Debug::SetConsoleEnabled(false), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::filesystem::path file = FuzzScratch() / "sinkhole.conf";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    if (!Sound(GameConfig::Load(file)))
        std::abort();
    GameConfig config;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string reason;
        if (!config.Override(line, reason) && reason.empty())
            std::abort();
        if (!Sound(config))
            std::abort();
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return 0;
}
