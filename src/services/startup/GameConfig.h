#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The game's configuration: the addresses of the analytics collector and the remote-configuration
// service, the publisher's identifiers of AppConfig, developer mode and vertical sync. One file of
// "key = value" lines ("#" at the start or after a space starts a comment) in the game's config
// folder; the command line may override any key.
struct GameConfig {
    std::string collector;    // "" = analytics become JSON lines beside the saved state
    std::string remoteConfig; // "" = no remote values: every look-up keeps its default
    double remoteConfigTimeout = 5.0;
    std::vector<std::string> appOpenIds;
    std::string adAppKey;
    std::string attributionAppId;
    std::string attributionDevKey;
    bool developer = false; // the development aids, as --developer
    bool vsync = true;      // the window waits for the display's refresh

    // The defaults: no services, the identifiers AppConfig starts with.
    GameConfig();

    // Sets one key; false with the reason when the key is unknown or the value cannot be used.
    bool Set(const std::string& key, const std::string& value, std::string& reason);
    // "key=value" from the command line; false with the reason.
    bool Override(const std::string& assignment, std::string& reason);

    // `$XDG_CONFIG_HOME/sinkhole/sinkhole.conf`, else `~/.config/sinkhole/sinkhole.conf`; empty when
    // neither is known.
    static std::filesystem::path DefaultPath();
    // The file's settings over the defaults. A missing file is no error; a line that cannot be used
    // (an unknown key, a bad value) is a warning with the path, the line number and the key, and
    // the rest of the file still counts.
    static GameConfig Load(const std::filesystem::path& path);

    // Hands the identifiers to AppConfig.
    void Apply() const;
    static constexpr const char* KEYS = "collector, remote_config, remote_config_timeout, app_open_ids, ad_app_key, "
                                        "attribution_app_id, attribution_dev_key, developer, vsync";
};
