#include "play/MatchRunner.h"

#include "content/Content.h"
#include "content/arena/ArenaLevel.h"
#include "content/city/CityScene.h"
#include "content/pirate/PirateScene.h"
#include "content/scifi/ScifiScene.h"
#include "content/worlds/Worlds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/ComponentRoster.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "match/flow/GameManager.h"
#include "play/Autopilot.h"
#include "play/HeadlessRuntime.h"
#include "screens/hud/CanvasManager.h"
#include "screens/hud/HudText.h"
#include "screens/results/WinGameBattleController.h"
#include "screens/results/WinGameSingleController.h"
#include "services/save/DataGame.h"
#include "services/session/SessionContext.h"
#include "world/hole/HoleController.h"
#include "world/hole/Obstacle.h"
#include "world/player/PlayerController.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace {

int SizeLevel(const HoleController& hole) {
    return static_cast<int>(
        std::count_if(hole.sizes.begin(), hole.sizes.end(), [&](int s) { return s <= hole.score; }));
}

std::vector<HoleController*> MatchHoles(GameManager& gm) {
    std::vector<HoleController*> out;
    if (gm.gameMode == GameMode::Battle) {
        for (auto& h : gm.holes)
            if (HoleController* hole = h.Get())
                out.push_back(hole);
    } else if (PlayerController* player = gm.player.Get()) {
        out.push_back(player);
    }
    return out;
}

// Obstacles being destroyed no longer count.
int LiveObstacles(ComponentRoster<Obstacle>& obstacles) {
    const auto& all = obstacles.Items();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [](const Ref<Obstacle>& o) { return o && !o->IsDestroyRequested(); }));
}

// Every obstacle that was ever in the town, the traffic that drove in during the match included.
class ObstacleTally {
public:
    void See(const std::vector<Ref<Obstacle>>& obstacles) {
        for (const Ref<Obstacle>& o : obstacles)
            if (o && seen.insert(o.LifeToken().get()).second)
                kept.push_back(o.LifeToken()); // held, so that no later object takes its place
    }
    int Count() const { return static_cast<int>(kept.size()); }

private:
    std::unordered_set<const void*> seen;
    std::vector<std::shared_ptr<ObjectLife>> kept;
};

WinGameController* ResultOf(GameMode mode) {
    CanvasManager* canvas = CanvasManager::instance.Get();
    if (!canvas)
        return nullptr;
    if (mode == GameMode::Battle)
        return canvas->dialogs.winGameBattleController.Get();
    return canvas->dialogs.winGameSingleController.Get();
}

bool ResultOpen(GameMode mode) {
    WinGameController* result = ResultOf(mode);
    return result && result->Dialog() && result->Dialog()->IsActiveSelf();
}

// The run ends once the result has paid; without the autopilot nobody answers, so it ends when the
// dialog opens.
bool RunOver(const MatchRunOptions& options) {
    WinGameController* result = ResultOf(options.mode);
    return result && (result->payout.paid || (!options.autoplay && ResultOpen(options.mode)));
}

// Before the first move the clock has not started: it shows no time yet.
std::string ProgressLine(GameManager& gm, bool clockStarted, int second, int swallowed) {
    std::string clock = clockStarted ? ClockText(static_cast<float>(gm.curTime)) : "not started";
    std::string line = fmt::format("[{:4} s] clock {}", second, clock);
    if (PlayerController* p = gm.player.Get())
        line += fmt::format(" | You: {} pts, size level {}, rank {}, kills {}", p->score, SizeLevel(*p),
                            gm.gameMode == GameMode::Battle ? p->rank : 1, p->kill);
    if (gm.gameMode == GameMode::Battle) {
        std::vector<HoleController*> holes = MatchHoles(gm);
        auto leader = std::max_element(holes.begin(), holes.end(),
                                       [](HoleController* a, HoleController* b) { return a->score < b->score; });
        if (leader != holes.end())
            line += fmt::format(" | leader {} {}", (*leader)->GetPlayerName(), (*leader)->score);
    } else {
        line += SingleProgress(gm);
    }
    return line + fmt::format(" | swallowed {}", swallowed);
}

std::string PlainText(const std::string& rich) {
    std::string out;
    for (const RichChar& c : ParseRichText(rich, 0).chars)
        if (c.code > 0 && c.code < 128)
            out += static_cast<char>(c.code);
    return out;
}

// The final leaderboard as the result dialog shows it.
std::vector<LeaderboardRow> FinalLeaderboard() {
    std::vector<LeaderboardRow> rows;
    CanvasManager* canvas = CanvasManager::instance.Get();
    if (!canvas)
        return rows;
    for (size_t i = 0; i < canvas->leaderboard.holeNamesFinal.size() && i < canvas->leaderboard.holePointsFinal.size();
         i++) {
        Text* name = canvas->leaderboard.holeNamesFinal[i].Get();
        Text* points = canvas->leaderboard.holePointsFinal[i].Get();
        if (!name || !points || points->text.empty())
            continue;
        rows.push_back(LeaderboardRow{PlainText(name->text), std::atoi(points->text.c_str())});
    }
    return rows;
}

// The shop's number of a world's level, or -1 for the arena.
int ShopWorld(MatchWorld world) {
    switch (world) {
    case MatchWorld::City:
        return 0;
    case MatchWorld::Pirate:
        return 1;
    case MatchWorld::ScifiCity:
        return 2;
    case MatchWorld::BenchmarkArena:
        break;
    }
    return -1;
}

void BuildWorld(const MatchRunOptions& options) {
    if (int world = ShopWorld(options.world); world >= 0) {
        RegisterContent();
        Worlds::BuildLevel(world);
    } else {
        ArenaLevel::Build(options.obstacles, options.seed);
    }
}

} // namespace

const char* MatchWorldName(MatchWorld world) {
    switch (world) {
    case MatchWorld::City:
        return CityScene::NAME;
    case MatchWorld::Pirate:
        return PirateScene::NAME;
    case MatchWorld::ScifiCity:
        return ScifiScene::NAME;
    case MatchWorld::BenchmarkArena:
        break;
    }
    return "Benchmark arena";
}

MatchWorld MatchWorldOf(int shopWorld) {
    return shopWorld == 1 ? MatchWorld::Pirate : shopWorld == 2 ? MatchWorld::ScifiCity : MatchWorld::City;
}

MatchReport RunHeadlessMatch(const MatchRunOptions& options) {
    // A match run many times faster than real time has nothing to listen to: its sounds play silently.
    AudioSystem::SetDeviceWanted(false);
    auto wallStart = std::chrono::steady_clock::now();
    MatchReport report;
    report.world = MatchWorldName(options.world);
    report.mode = options.mode == GameMode::Battle ? "battle" : "single";
    report.seed = options.seed;
    int savedWorld = DataGame::GetCurrentWorld();
    if (ShopWorld(options.world) >= 0)
        DataGame::SetCurrentWorld(ShopWorld(options.world));

    // Each match starts from a fresh session, as in a program that has just started.
    SessionContext::Reset();
    DataGame::SetMode(options.mode);
    report.result.coinsBefore = DataGame::GetCurrentCoin();
    report.result.gemsBefore = DataGame::GetCurrentGem();
    HeadlessRuntime::PrepareDevice();
    {
        Engine engine;
        HeadlessRuntime::InstallSystems(engine, options.seed);
        {
            BuildScope scope;
            BuildWorld(options);
            if (options.autoplay)
                GameObject::Create("Autopilot")->AddComponent<Autopilot>()->resultChoice.takeBonus = options.takeBonus;
        }
        SingleReportWatch singleWatch;
        singleWatch.Begin();
        engine.Step(1);
        report.frames = 1;
        ComponentRoster<Obstacle> obstacles;
        SwallowLedger ledger;
        if (GameManager* gm = GameManager::instance.Get())
            ledger.Listen(*gm);
        report.objectsAtStart = LiveObstacles(obstacles);
        ObstacleTally tally;
        tally.See(obstacles.Items());
        int lastSecond = 0;
        bool clockStarted = false;
        bool opened = false;
        // Real seconds: a fight frozen for a press that never comes still ends.
        while (!RunOver(options) && Time::unscaledTime < options.maxGameSeconds &&
               (options.maxFrames <= 0 || report.frames < options.maxFrames)) {
            engine.Step(1);
            report.frames++;
            if (obstacles.Refresh())
                tally.See(obstacles.Items());
            ledger.Observe(obstacles.Items());
            opened = opened || ResultOpen(options.mode);
            GameManager* gm = GameManager::instance.Get();
            clockStarted = clockStarted || (gm && gm->isPlay);
            int second = static_cast<int>(Time::time);
            if (second != lastSecond) {
                lastSecond = second;
                if (options.progress && gm)
                    options.progress(ProgressLine(*gm, clockStarted, second, tally.Count() - LiveObstacles(obstacles)));
            }
        }
        report.finished = opened || ResultOpen(options.mode);
        report.swallows = ledger.Counts();
        report.leaderboard = FinalLeaderboard();
        if (WinGameController* result = ResultOf(options.mode)) {
            report.result.paid = result->payout.paid;
            report.result.reward = result->reward;
            report.result.bonus = result->payout.bonus;
            report.result.multiplier = result->payout.multiplier;
            report.result.coinsPaid = result->payout.amount;
        }
        if (GameManager* gm = GameManager::instance.Get(); gm && gm->IsOver() && gm->Result().eatenBy)
            report.result.eatenBy = gm->Result().eatenBy->name;
        report.gameSeconds = static_cast<int>(Time::time);
        report.objectsEntered = tally.Count() - report.objectsAtStart;
        report.objectsSwallowed = tally.Count() - LiveObstacles(obstacles);
        if (GameManager* gm = GameManager::instance.Get()) {
            if (!gm->IsOver())
                gm->SortHoles();
            for (HoleController* hole : MatchHoles(*gm)) {
                HoleReport row{hole->holeIndex, hole->GetPlayerName(),
                               hole->score,     SizeLevel(*hole),
                               hole->kill,      gm->gameMode == GameMode::Battle ? hole->rank : 1};
                row.eaten = hole->isDead;
                // After the end the report shows the standings the result dialog showed.
                if (gm->IsOver())
                    for (const HoleStanding& s : gm->Result().standings)
                        if (s.holeIndex == row.holeIndex) {
                            row.score = s.score;
                            row.kills = s.kills;
                            row.rank = s.rank;
                        }
                report.holes.push_back(row);
            }
            std::sort(report.holes.begin(), report.holes.end(),
                      [](const HoleReport& a, const HoleReport& b) { return a.holeIndex < b.holeIndex; });
            if (gm->gameMode == GameMode::Single) {
                singleWatch.Finish(*gm);
                report.single = singleWatch.Report();
            }
        }
    }
    Network::Force(std::nullopt);
    if (ShopWorld(options.world) >= 0)
        DataGame::SetCurrentWorld(savedWorld);
    report.result.coinsAfter = DataGame::GetCurrentCoin();
    report.result.gemsAfter = DataGame::GetCurrentGem();
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return report;
}

std::string MatchReportJson(const MatchReport& report) {
    nlohmann::ordered_json j;
    j["world"] = report.world;
    j["mode"] = report.mode;
    j["seed"] = report.seed;
    j["gameSeconds"] = report.gameSeconds;
    j["finished"] = report.finished;
    j["objectsAtStart"] = report.objectsAtStart;
    j["objectsEntered"] = report.objectsEntered;
    j["objectsSwallowed"] = report.objectsSwallowed;
    const SwallowCounts& n = report.swallows;
    j["swallows"] = {{"claimed", n.claimed},     {"counted", n.counted}, {"returned", n.returned},
                     {"inTransit", n.inTransit}, {"lost", n.lost},       {"countedTwice", n.countedTwice}};
    j["holes"] = nlohmann::ordered_json::array();
    for (const HoleReport& h : report.holes)
        j["holes"].push_back({{"holeIndex", h.holeIndex},
                              {"name", h.name},
                              {"score", h.score},
                              {"sizeLevel", h.sizeLevel},
                              {"kills", h.kills},
                              {"rank", h.rank},
                              {"eaten", h.eaten}});
    j["leaderboard"] = nlohmann::ordered_json::array();
    for (const LeaderboardRow& row : report.leaderboard)
        j["leaderboard"].push_back({{"name", row.name}, {"points", row.points}});
    if (report.single)
        j["single"] = SingleReportJson(*report.single);
    const ResultReport& r = report.result;
    j["result"] = {{"paid", r.paid},
                   {"reward", r.reward},
                   {"bonus", r.bonus},
                   {"multiplier", r.multiplier},
                   {"coinsPaid", r.coinsPaid},
                   {"coinsBefore", r.coinsBefore},
                   {"coinsAfter", r.coinsAfter},
                   {"gemsBefore", r.gemsBefore},
                   {"gemsAfter", r.gemsAfter},
                   {"eatenBy", r.eatenBy}};
    return j.dump(2);
}
