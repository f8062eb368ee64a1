#pragma once

#include <string>
#include <vector>

// The publisher's identifiers for the ad and attribution services. They are settings, not part of the
// code: the game's configuration file (and the command line) set them before start-up; the defaults
// name the units of the local ad network and leave the keys empty.
struct AppConfig {
    static inline std::vector<std::string> AdmobOpenAppIds{"local-app-open/1", "local-app-open/2", "local-app-open/3"};
    static inline std::string AppFlyerDevKey;
    static inline std::string AppFlyerAppId = "ENTER_APPFLYERAPPID";
    static inline std::string AppKey;

    // Back to the defaults above.
    static void Reset();
};
