/*
 * Plays one headless match and fills a MatchReport from it. RunHeadlessMatch saves the choices it
 * overrides, builds the world, then steps the engine frame by frame until RunOver, the time limit
 * or the frame limit ends the loop. Meanwhile an ObstacleTally and a SwallowLedger follow the
 * objects; afterwards the helpers read the dialog, the leaderboard and the holes. Those reads
 * happen while the Engine still lives, and the saved choices go back once it is gone.
 */
#include "play/MatchRunner.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRoster.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "match/flow/GameManager.h"
#include "play/Autopilot.h"
#include "play/HeadlessRuntime.h"
#include "play/MatchProgress.h"
#include "screens/hud/CanvasManager.h"
#include "screens/results/WinGameBattleController.h"
#include "screens/results/WinGameSingleController.h"
#include "services/save/DataGame.h"
#include "services/session/SessionContext.h"
#include "world/hole/HoleController.h"
#include "world/hole/Obstacle.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <unordered_set>

namespace {

// Obstacles being destroyed no longer count.
int LiveObstacles(ComponentRoster<Obstacle>& obstacles) {
    const auto& all = obstacles.Items();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [](const Ref<Obstacle>& o) { return o && !o->IsDestroyRequested(); }));
}

// Every obstacle that was ever in the town, the traffic that drove in during the match included.
class ObstacleTally {
public:
    // Tells obstacles apart by the address of their life token, so the same list can be passed
    // again and only newcomers are added.
    void See(const std::vector<Ref<Obstacle>>& obstacles) {
        for (const Ref<Obstacle>& o : obstacles)
            if (o && seen.insert(o.LifeToken().get()).second)
                kept.push_back(o.LifeToken()); // held, so that no later object takes its place
    }
    // Never goes down, since nothing is removed from `kept`. Taking the live obstacles away from
    // it gives those that are gone: 1215 seen with 1000 live makes 215.
    int Count() const { return static_cast<int>(kept.size()); }

private:
    std::unordered_set<const void*> seen;
    std::vector<std::shared_ptr<ObjectLife>> kept;
};

// Null while there is no canvas or no such controller, which the callers test for.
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

// Keeps only codes 1 to 127 of the parsed characters, so "Café" comes out as "Caf".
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
    // Names and points are parallel lists, so the walk stops at the shorter one. A row whose
    // points text is empty is left out.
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

// What the result dialog offered and paid, and who ate the player's hole.
void ReadResult(GameMode mode, ResultReport& out) {
    if (WinGameController* result = ResultOf(mode)) {
        out.paid = result->payout.paid;
        out.reward = result->reward;
        out.bonus = result->payout.bonus;
        out.multiplier = result->payout.multiplier;
        out.coinsPaid = result->payout.amount;
    }
    if (GameManager* gm = GameManager::instance.Get(); gm && gm->IsOver() && gm->Result().eatenBy)
        out.eatenBy = gm->Result().eatenBy->name;
}

// Every hole that played, by hole index; after the end, with the standings the result dialog showed.
std::vector<HoleReport> ReadHoles(GameManager& gm) {
    std::vector<HoleReport> holes;
    // A match cut short by a limit has no final standings, so the holes are sorted here before
    // their ranks are read.
    if (!gm.IsOver())
        gm.SortHoles();
    for (HoleController* hole : MatchHoles(gm)) {
        // The braces fill HoleReport in the order its fields are declared, so reordering that
        // struct would mix up the numbers here.
        HoleReport row{hole->holeIndex, hole->GetPlayerName(),
                       hole->score,     SizeLevel(*hole),
                       hole->kill,      gm.gameMode == GameMode::Battle ? hole->rank : 1};
        row.eaten = hole->isDead;
        if (gm.IsOver())
            for (const HoleStanding& s : gm.Result().standings)
                if (s.holeIndex == row.holeIndex) {
                    // The final standings replace the live numbers; the size level and `eaten`
                    // still come from the hole itself.
                    row.score = s.score;
                    row.kills = s.kills;
                    row.rank = s.rank;
                }
        holes.push_back(row);
    }
    std::sort(holes.begin(), holes.end(),
              [](const HoleReport& a, const HoleReport& b) { return a.holeIndex < b.holeIndex; });
    return holes;
}

// Every hole's score by hole index.
std::vector<int> ScoresNow(GameManager& gm) {
    std::vector<int> scores;
    for (HoleController* hole : MatchHoles(gm)) {
        // Grows the list to the highest index met and fills gaps with 0: holes 0 and 3 with scores
        // 40 and 10 give 40, 0, 0, 10.
        if (static_cast<size_t>(hole->holeIndex) >= scores.size())
            scores.resize(static_cast<size_t>(hole->holeIndex) + 1, 0);
        scores[static_cast<size_t>(hole->holeIndex)] = hole->score;
    }
    return scores;
}

} // namespace

MatchReport RunHeadlessMatch(const MatchRunOptions& options) {
    // A match run many times faster than real time has nothing to listen to: its sounds play silently.
    AudioSystem::SetDeviceWanted(false);
    auto wallStart = std::chrono::steady_clock::now();
    MatchReport report;
    report.world = MatchWorldName(options.world);
    report.mode = options.mode == GameMode::Battle ? "battle" : "single";
    report.seed = options.seed;
    if (options.autoplay)
        report.profile = options.profile.name;
    int savedWorld = DataGame::GetCurrentWorld();
    // The arena has no shop number (-1), so the saved choice is then neither changed here nor
    // written back at the end.
    if (ShopWorldOf(options.world) >= 0)
        DataGame::SetCurrentWorld(ShopWorldOf(options.world));
    int savedRobotLevel = DataGame::GetRobotLevel();
    if (options.robotLevel > 0)
        DataGame::SetRobotLevel(options.robotLevel);

    // Each match starts from a fresh session, as in a program that has just started.
    SessionContext::Reset();
    DataGame::SetMode(options.mode);
    // Balances are taken before the world is built and again after the engine is gone, so the
    // difference covers the whole match.
    report.result.coinsBefore = DataGame::GetCurrentCoin();
    report.result.gemsBefore = DataGame::GetCurrentGem();
    HeadlessRuntime::PrepareDevice();
    {
        Engine engine;
        HeadlessRuntime::InstallSystems(engine, options.seed);
        {
            BuildScope scope;
            BuildMatchWorld(options.world, options.obstacles, options.seed);
            if (options.autoplay) {
                auto* pilot = GameObject::Create("Autopilot")->AddComponent<Autopilot>();
                pilot->resultChoice.takeBonus = options.takeBonus;
                pilot->SetProfile(options.profile, options.seed);
            }
        }
        // Begins before the first step and in either mode, but only a Single match finishes it and
        // takes its report.
        SingleReportWatch singleWatch;
        singleWatch.Begin();
        engine.Step(1);
        // The first step counts as a frame, so a `maxFrames` of 100 leaves 99 for the loop and 1
        // leaves none.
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
            // See walks the whole list, so it runs only on frames where Refresh returns true.
            if (obstacles.Refresh())
                tally.See(obstacles.Items());
            ledger.Observe(obstacles.Items());
            // Latched, because the dialog may be closed again by the time the loop ends.
            opened = opened || ResultOpen(options.mode);
            GameManager* gm = GameManager::instance.Get();
            // Latched too: if isPlay drops later, the line does not go back to "not started".
            clockStarted = clockStarted || (gm && gm->isPlay);
            int second = static_cast<int>(Time::time);
            // A time of 12.98 truncates to 12, so this block runs only when the whole second
            // changes. Second 0 equals the starting value and gets neither a line nor scores.
            if (second != lastSecond) {
                lastSecond = second;
                if (options.progress && gm)
                    options.progress(ProgressLine(*gm, clockStarted, second, tally.Count() - LiveObstacles(obstacles)));
                if (options.recordScores && gm)
                    report.scoresBySecond.push_back(ScoresNow(*gm));
            }
        }
        // Everything from here to the end of the block reads live objects, so it has to stay ahead
        // of the Engine's destruction.
        report.finished = opened || ResultOpen(options.mode);
        report.swallows = ledger.Counts();
        report.leaderboard = FinalLeaderboard();
        ReadResult(options.mode, report.result);
        report.gameSeconds = static_cast<int>(Time::time);
        report.objectsEntered = tally.Count() - report.objectsAtStart;
        report.objectsSwallowed = tally.Count() - LiveObstacles(obstacles);
        if (GameManager* gm = GameManager::instance.Get()) {
            report.holes = ReadHoles(*gm);
            if (gm->gameMode == GameMode::Single) {
                singleWatch.Finish(*gm);
                report.single = singleWatch.Report();
            }
        }
    }
    Network::Force(std::nullopt);
    // The conditions match those at the top, so only what was overridden is written back.
    if (ShopWorldOf(options.world) >= 0)
        DataGame::SetCurrentWorld(savedWorld);
    if (options.robotLevel > 0)
        DataGame::SetRobotLevel(savedRobotLevel);
    report.result.coinsAfter = DataGame::GetCurrentCoin();
    report.result.gemsAfter = DataGame::GetCurrentGem();
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return report;
}
