#pragma once

#include <string_view>

// The build's version constants.
struct Config {
    static constexpr std::string_view settingLogo = "GAME_ICON";
    static constexpr int EventID = 1;
    static inline int versionCode = 1;
    static inline std::string_view versionName = " 1.0";
    static inline int settingVersionCode = 1;
    static inline std::string_view settingVersionName = "1.0";
};

// Game-wide events; none are defined yet.
class GameEvents {};
