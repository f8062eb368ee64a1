/*
 * Loads the game's configuration and starts and stops the services that depend on it.
 * LoadGameConfig keeps a copy in a shared static, which StartServices reads, so it has to run
 * first; otherwise the services start with a default GameConfig.
 */
#include "app/ServicesBoot.h"

#include "services/analytics/EventOutbox.h"
#include "services/remoteconfig/HttpRemoteConfigService.h"
#include "services/remoteconfig/MerrowRemoteConfig.h"
#include "services/startup/ApplicationStart.h"

namespace {
GameConfig& Loaded() {
    static GameConfig config;
    return config;
}
} // namespace

GameConfig LoadGameConfig(const CommandLine& cl, std::vector<std::string>& errors) {
    // The default file may well be absent; a file the player named must be there.
    std::error_code ec;
    // Passing `ec` keeps file system errors from throwing. An error here doesn't stop the load, so
    // the caller must look at `errors`.
    if (!cl.configPath.empty() && !std::filesystem::exists(cl.configPath, ec))
        errors.push_back("--config: " + cl.configPath + " does not exist");
    else if (!cl.configPath.empty() && std::filesystem::is_directory(cl.configPath, ec))
        errors.push_back("--config: " + cl.configPath + " is a folder, not a file");
    GameConfig config =
        GameConfig::Load(cl.configPath.empty() ? GameConfig::DefaultPath() : std::filesystem::path(cl.configPath));
    // A refused assignment is reported and the rest are still applied.
    for (const auto& assignment : cl.configOverrides) {
        std::string reason;
        if (!config.Override(assignment, reason))
            errors.push_back("--set: " + reason);
    }
    Loaded() = config;
    return config;
}

const GameConfig& LoadedGameConfig() {
    return Loaded();
}

// The outbox and the remote configuration service are both set up before the start-up hook runs.
void StartServices() {
    const GameConfig& config = Loaded();
    config.Apply();
    OutboxSettings outbox;
    outbox.collectorUrl = config.collector;
    EventOutbox::Open(outbox).StartSending();
    MerrowRemoteConfig::Use(std::make_shared<HttpRemoteConfigService>(
        HttpRemoteConfigService::Settings{config.remoteConfig, config.remoteConfigTimeout}));
    ApplicationStart::OnStartBeforeSceneLoad();
}

// The outbox stays open during the wait and is closed last.
void StopServices() {
    MerrowRemoteConfig::WaitIdle(1.0);
    EventOutbox::Close();
}
