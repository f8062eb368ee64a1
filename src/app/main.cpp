#include "app/CommandLine.h"
#include "app/HeadlessPlay.h"
#include "app/HeadlessSession.h"
#include "app/RuntimeDemo.h"
#include "app/ServicesBoot.h"
#include "app/WindowedGame.h"
#include "content/Content.h"
#include "content/sounds/SoundExport.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/DeveloperMode.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/platform/LogFile.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Content is registered first, since that is what gives the scenes their names. Build indices 0 to
// 15 are tried and the unnamed ones left out.
std::vector<std::string> KnownScenes() {
    RegisterContent();
    std::vector<std::string> names;
    for (int i = 0; i < 16; i++)
        if (!SceneManager::NameOf(i).empty())
            names.push_back(SceneManager::NameOf(i));
    return names;
}

constexpr int KEPT_LOG_FILES = 5;

// Warnings and errors on the console unless asked otherwise; the log file keeps info lines too.
void StartLogging(const CommandLine& cl) {
    Debug::SetConsoleLevel(cl.verbose ? LogLevel::Debug : cl.quiet ? LogLevel::Error : LogLevel::Warning);
    std::string error;
    if (LogFile::Start(LogFile::DefaultFolder(), cl.verbose ? LogLevel::Debug : LogLevel::Info, KEPT_LOG_FILES, error)
            .empty())
        Debug::LogWarning("No log file: " + error);
}

int RunGame(const CommandLine& cl) {
    if (!cl.soundsPath.empty())
        return WriteGameSounds(cl.soundsPath) ? 0 : 1;
    // The saved state: the --data file, else the default under the user's data folder.
    if (const std::string& refusal = PlayerPrefs::Open(cl.dataPath).Refusal(); !refusal.empty()) {
        std::fprintf(stderr, "sinkhole: --data: %s\n", refusal.c_str());
        return 2;
    }
    // Each world's walkable ground is built once per machine, not at each start.
    NavMeshCache::SetFolder(NavMeshCache::DefaultFolder());
    if (cl.headless && cl.matches > 0)
        return RunHeadlessSessionCommand(cl);
    if (cl.headless && !cl.mode.empty())
        return RunHeadlessPlay(cl);
    if (!cl.screenshot.empty() || (!cl.headless && !cl.demo && HasDisplay())) {
        int code = RunWindowed(cl);
        if (code != WINDOW_UNAVAILABLE)
            return code;
        // No window after all: the game plays on headless, the autopilot at the wheel.
        std::fprintf(stderr, "sinkhole: no window could be opened; playing a headless match instead\n");
        CommandLine headless = cl;
        headless.headless = true;
        headless.autoplay = true;
        if (headless.mode.empty())
            headless.mode = "battle";
        return RunHeadlessPlay(headless);
    }
    return RunRuntimeDemo(cl.frames);
}

} // namespace

int main(int argc, char** argv) {
    CommandLine cl = CommandLine::Parse(argc, argv);
    if (cl.version && cl.errors.empty()) {
        std::printf("sinkhole %.*s\n", static_cast<int>(GameVersion().size()), GameVersion().data());
        return 0;
    }
    if (cl.help && cl.errors.empty()) {
        std::printf("%s", CommandLine::Usage().c_str());
        return 0;
    }
    // Before the configuration, so that its warnings (an unknown key) are in the log too.
    StartLogging(cl);
    GameConfig config = LoadGameConfig(cl, cl.errors);
    if (cl.errors.empty())
        cl.Check(KnownScenes());
    if (!cl.errors.empty()) {
        LogFile::Stop();
        std::fprintf(stderr, "%s", cl.ErrorText().c_str());
        return 2;
    }
    DeveloperMode::Set(cl.developer || config.developer);
    int code = RunGame(cl);
    Debug::Flush();
    LogFile::Stop();
    return code;
}
