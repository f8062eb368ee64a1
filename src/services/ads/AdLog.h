#pragma once

#include "engine/core/Debug.h"

#include <string>
#include <string_view>

// The ad framework's log lines begin with the prefix that names its script layer.
struct AdLog {
    static constexpr std::string_view PREFIX = "Ads-script: ";
    static constexpr std::string_view IMPRESSION_PREFIX = "Ads - script: ";
    static void Info(std::string_view line) { Debug::Log(std::string(PREFIX) + std::string(line)); }
    static void Impression(std::string_view line) { Debug::Log(std::string(IMPRESSION_PREFIX) + std::string(line)); }
};
