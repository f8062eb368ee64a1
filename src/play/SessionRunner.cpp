/*
 * Plays whole rounds from the loading scene through the home screen, a level and its payout, back
 * to home, and reports on each match. The scene-loaded callback drives the steps: a home load
 * closes the match before it and puts a HomeAutopilot to work, a level load opens a MatchWatch and
 * adds an Autopilot. Between loads, the loop in RunHeadlessSession steps the engine and lets the
 * watch fill its row. `played` counts the matches started and `watch` holds the one in progress;
 * callback and loop both depend on them.
 */
#include "play/SessionRunner.h"

#include "content/Content.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/tween/TweenSystem.h"
#include "match/flow/GameManager.h"
#include "play/Autopilot.h"
#include "play/HeadlessRuntime.h"
#include "screens/home/MainHome.h"
#include "screens/hud/CanvasManager.h"
#include "screens/results/WinGameBattleController.h"
#include "screens/results/WinGameSingleController.h"
#include "services/save/DataGame.h"
#include "services/types/SceneIndex.h"
#include "world/player/PlayerController.h"

#include <chrono>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

// The running match's mode picks the controller; with no GameManager it falls to the Battle one.
// Null without a canvas.
WinGameController* Result() {
    CanvasManager* canvas = CanvasManager::instance.Get();
    if (!canvas)
        return nullptr;
    if (GameManager* gm = GameManager::instance.Get(); gm && gm->gameMode == GameMode::Single)
        return canvas->dialogs.winGameSingleController.Get();
    return canvas->dialogs.winGameBattleController.Get();
}

// Scene indexes from City upward count as levels, so a scene of another kind must not be placed
// after it.
bool IsLevel(int buildIndex) {
    return buildIndex >= static_cast<int>(SceneIndex::City);
}

// Watches one match from the level's load to the payout.
struct MatchWatch {
    SessionMatch row;
    double startTime = 0.0;
    Connection ready;
    bool listening = false;
    int readyFrames = -1; // frames since the match said it is ready

    void Frame() {
        GameManager* gm = GameManager::instance.Get();
        PlayerController* player = GameManager::GetPlayer();
        if (!listening && gm) {
            listening = true;
            // The mode comes from the match itself, as the options may leave it unset.
            row.mode = gm->gameMode == GameMode::Battle ? "battle" : "single";
            // The handler keeps `this`, so a MatchWatch must stay where it was built; the session
            // emplaces it in its optional and copies only the row.
            ready = gm->events.ready.Connect([this](GameMode) { readyFrames = 0; });
        }
        // The saved levels go into the player's hole right after the ready signal: read them a frame on.
        if (readyFrames >= 0 && readyFrames++ == 1 && player) {
            // The signal sets the count to 0, the next call moves it to 1, and the call after that
            // finds 1 and reads. The count goes on even without a player, so there is one try.
            row.startScore = player->score;
            row.startSpeed = player->oriSpeed;
        }
        WinGameController* result = Result();
        // `finished` keeps the payout from being read twice. Score and rank stay 0 if the match is
        // not over by then.
        if (!row.finished && result && result->payout.paid) {
            row.finished = true;
            row.reward = result->reward;
            row.coinsPaid = result->payout.amount;
            row.bonus = result->payout.bonus;
            row.gameSeconds = static_cast<int>(Time::time - startTime);
            if (gm && gm->IsOver()) {
                const MatchResult& r = gm->Result();
                row.score = r.player.score;
                row.rank = r.player.rank;
            }
        }
    }
};

} // namespace

SessionReport RunHeadlessSession(const SessionOptions& options) {
    auto wallStart = std::chrono::steady_clock::now();
    SessionReport report;
    report.matchesAsked = options.matches;
    report.coinsAtStart = DataGame::GetCurrentCoin();
    DataGame::PlayWorldInstead(options.world);
    HeadlessRuntime::PrepareDevice();
    {
        Engine engine;
        HeadlessRuntime::InstallSystems(engine, options.seed);
        RegisterContent();

        std::vector<HomeVisit> visits;
        // The home pilots keep pointers into this vector, so it must not reallocate; room is made
        // for one visit per match and one to spare.
        visits.reserve(static_cast<size_t>(options.matches) + 1);
        std::optional<MatchWatch> watch;
        int played = 0;
        auto say = [&](const std::string& line) {
            // Calling an empty std::function throws, hence the test.
            if (options.progress)
                options.progress(line);
        };
        int listener = SceneManager::AddSceneLoaded([&](const Scene& scene, LoadSceneMode) {
            say(fmt::format("[{:7.1f} s] scene {} ({})", Time::time, scene.buildIndex, scene.name));
            if (scene.buildIndex == static_cast<int>(SceneIndex::Gameplay)) {
                report.reachedHome = true;
                // Back home after a match: its row is completed with the balance and stored,
                // whether or not it paid.
                if (watch) {
                    watch->row.coinsAfter = DataGame::GetCurrentCoin();
                    report.matches.push_back(watch->row);
                    const SessionMatch& m = report.matches.back();
                    say(fmt::format("match {} ({}): score {}, rank {}, paid {} coins, balance {}", m.index, m.mode,
                                    m.score, m.rank, m.coinsPaid, m.coinsAfter));
                    watch.reset();
                }
                // After the last match no pilot is added, so none presses Play again and the loop
                // can end.
                if (played < options.matches) {
                    visits.emplace_back();
                    auto* pilot = GameObject::Create("HomeAutopilot")->AddComponent<HomeAutopilot>();
                    pilot->mode = options.mode;
                    pilot->visit = &visits.back();
                }
            } else if (IsLevel(scene.buildIndex)) {
                // Gives each match its own seed, whatever was drawn before it: a seed of 7 gives
                // 7, 8 and 9 for three matches.
                Random::InitState(options.seed + static_cast<unsigned>(played));
                watch.emplace();
                // Counted when the level loads, so the first match has index 1 and `played`
                // includes the one still running.
                watch->row.index = ++played;
                watch->row.scene = scene.name;
                watch->row.home = visits.empty() ? HomeVisit{} : visits.back();
                watch->row.speedFactor = DataGame::GetSpeedFactor();
                watch->row.powerFactor = DataGame::GetPowerFactor();
                watch->startTime = Time::time;
                GameObject::Create("Autopilot")->AddComponent<Autopilot>()->resultChoice.takeBonus = options.takeBonus;
                if (!visits.empty() && !visits.back().bought.empty()) {
                    std::string list;
                    for (const std::string& b : visits.back().bought)
                        list += (list.empty() ? "" : ", ") + b;
                    say(fmt::format("bought: {}", list));
                }
            }
        });
        // Requested only after the callback is in place, so that no scene load goes by unseen.
        SceneManager::LoadScene(static_cast<int>(SceneIndex::Loading));
        // A cap for the whole session, with 60 seconds on top: two matches of 600 give 1260.
        double limit = 60.0 + options.maxGameSecondsPerMatch * options.matches;
        while (Time::time < limit) {
            engine.Step(1);
            if (watch) {
                watch->Frame();
                if (Time::time - watch->startTime > options.maxGameSecondsPerMatch) {
                    say(fmt::format("match {} did not end in {} game seconds", watch->row.index,
                                    options.maxGameSecondsPerMatch));
                    // Stored here because the loop ends before a home load could do it;
                    // `coinsAfter` stays 0.
                    report.matches.push_back(watch->row);
                    break;
                }
            }
            // Done once the last match has paid and the home screen is back.
            if (!watch && played >= options.matches && MainHome::instance)
                break;
        }
        // The callback refers to locals of this block, so it must go before they do.
        SceneManager::RemoveSceneLoaded(listener);
    }
    Network::Force(std::nullopt);
    DataGame::PlayWorldInstead(std::nullopt);
    report.coinsAtEnd = DataGame::GetCurrentCoin();
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return report;
}

std::string SessionReportJson(const SessionReport& report) {
    using Json = nlohmann::ordered_json;
    // Taking the array by reference fixes its length at 3; another size does not compile.
    auto levels = [](const int(&l)[3]) { return Json{{"size", l[0]}, {"speed", l[1]}, {"power", l[2]}}; };
    Json j;
    j["matchesAsked"] = report.matchesAsked;
    j["reachedHome"] = report.reachedHome;
    j["coinsAtStart"] = report.coinsAtStart;
    j["coinsAtEnd"] = report.coinsAtEnd;
    j["matches"] = Json::array();
    for (const SessionMatch& m : report.matches) {
        // Three balances per match: before shopping, after it, and back home after the payout.
        j["matches"].push_back({{"match", m.index},
                                {"mode", m.mode},
                                {"scene", m.scene},
                                {"finished", m.finished},
                                {"gameSeconds", m.gameSeconds},
                                {"score", m.score},
                                {"rank", m.rank},
                                {"reward", m.reward},
                                {"coinsPaid", m.coinsPaid},
                                {"bonus", m.bonus},
                                {"coinsBefore", m.home.coinsBefore},
                                {"coinsAfterShopping", m.home.coinsAfter},
                                {"coinsAfter", m.coinsAfter},
                                {"levelsBefore", levels(m.home.levelsBefore)},
                                {"levelsAfter", levels(m.home.levelsAfter)},
                                {"bought", m.home.bought},
                                {"startScore", m.startScore},
                                {"startSpeed", m.startSpeed},
                                {"speedFactor", m.speedFactor},
                                {"powerFactor", m.powerFactor}});
    }
    return j.dump(2);
}
