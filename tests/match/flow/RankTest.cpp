/*
 * Checks when the match controller ranks its holes: on a score change in Battle, not at all in
 * Single, and once more at the end of the match. RankField sets the mode and the holes by hand,
 * the tests change scores through the holes, and the results are read from the holes' ranks and
 * the controller's events.
 */
#include "engine/core/GameObject.h"
#include "match/flow/GameManager.h"
#include "support/Harness.h"
#include "world/hole/HoleController.h"
#include "world/hole/ScriptableHoleData.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A match controller with three holes and no screens at all: ranking is the match's own job.
struct RankField {
    Harness h{0.02f};
    GameManager* gm = nullptr;
    std::vector<HoleController*> holes;
    int boardRefreshes = 0;
    // The handler keeps this object's address, so a RankField must not be copied or moved.
    Connection board = GameManager::events.ranksChanged.Connect([this] { boardRefreshes++; });

    explicit RankField(GameMode mode) {
        gm = h.Create("GameManager")->AddComponent<GameManager>();
        gm->SetEnabled(false); // no spawning: the holes are made here
        gm->gameMode = mode;
        for (int i = 0; i < 3; i++) {
            auto* hole = h.Create("Hole" + std::to_string(i))->AddComponent<HoleController>();
            hole->holeIndex = i;
            hole->holeDatas = ScriptableHoleData::Default();
            hole->score = 10 * (3 - i); // 30, 20, 10
            holes.push_back(hole);
        }
        gm->holes.assign(holes.begin(), holes.end());
    }
    // Listed in creation order, not by standing: {2, 3, 1} means that the last hole leads.
    std::vector<int> Ranks() const {
        std::vector<int> ranks;
        for (auto* hole : holes)
            ranks.push_back(hole->rank);
        return ranks;
    }
};

} // namespace

TEST(MatchRanks, InBattleEachScoreChangeRanksTheHolesAndTellsTheScreens) {
    RankField f(GameMode::Battle);
    f.holes[2]->EatObstacles(25); // 35 points: from third to first
    EXPECT_EQ(f.Ranks(), (std::vector<int>{2, 3, 1}));
    // The controller sorts its own list; the fixture's copy keeps the creation order.
    EXPECT_EQ(f.gm->GetHole(0), f.holes[2]);
    EXPECT_EQ(f.boardRefreshes, 1);
    f.holes[1]->EatObstacles(30); // 50 points
    EXPECT_EQ(f.Ranks(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(f.boardRefreshes, 2);
}

TEST(MatchRanks, InSingleModeNothingIsRanked) {
    RankField f(GameMode::Single);
    // The same meal that changes the order in Battle; here the ranks stay at their initial 0.
    f.holes[2]->EatObstacles(25);
    EXPECT_EQ(f.Ranks(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(f.boardRefreshes, 0);
}

TEST(MatchRanks, TheEndRanksOnceMoreBeforeTheScreensHearItIsOver) {
    RankField f(GameMode::Battle);
    f.holes[2]->score = 99; // changed without a report: only the end can rank it
    std::vector<int> ranksWhenOver;
    // The ranks are copied inside the handler, since reading them after EndMatch could not tell
    // whether the sort came before the event or after it.
    Connection over = GameManager::events.over.Connect([&] { ranksWhenOver = f.Ranks(); });
    f.gm->EndMatch();
    EXPECT_EQ(ranksWhenOver, (std::vector<int>{2, 3, 1}));
}
