/*
 * Checks how the match controller ranks the holes in its list, looks them up by position and
 * raises the opponents' grade when few holes are left. A match built by MatchFixture starts with
 * an empty list here, so the tests build the match first and then let NineHoles create the holes
 * and hand them over. The tests call the controller's methods directly instead of playing a match.
 */
#include "MatchFixture.h"
#include "world/hole/HoleController.h"
#include "world/opponents/HoleOpponentController.h"
#include "world/player/PlayerController.h"

#include <gtest/gtest.h>

namespace {

// Nine holes under one root, the player first, as the holes template lays them out.
struct NineHoles {
    std::vector<HoleController*> holes;
    // Needs a match that has been built, because the controller pointer is null before that.
    explicit NineHoles(MatchFixture& m) {
        BuildScope scope;
        GameObject* root = GameObject::Create("Holes");
        for (int i = 0; i < 9; i++) {
            GameObject* go = GameObject::Create("Hole" + std::to_string(i), root->GetTransform());
            // The two component types are siblings, so the cast gives both branches the common
            // base type. Holes 1 to 8 are opponents, which the static casts in the tests rely on.
            HoleController* hole = i == 0 ? go->AddComponent<PlayerController>()
                                          : static_cast<HoleController*>(go->AddComponent<HoleOpponentController>());
            hole->holeIndex = i;
            holes.push_back(hole);
        }
        m.gm->holes.assign(holes.begin(), holes.end());
    }
};

} // namespace

TEST(MatchHoles, SortHolesRanksByScoreHighestFirst) {
    MatchFixture m;
    m.Build(GameMode::Battle);
    NineHoles nine(m);
    // Unsorted on purpose, with a tie on 40: hole 6 with 100 must get rank 1 and hole 3 with 0
    // must get rank 9.
    int scores[9] = {5, 40, 12, 0, 40, 7, 100, 3, 1};
    for (int i = 0; i < 9; i++)
        nine.holes[i]->score = scores[i];
    m.gm->SortHoles();
    std::vector<int> sorted;
    for (int i = 0; i < 9; i++) {
        // After sorting, the lookup goes by standing and not by holeIndex: position 0 is the best
        // hole and has rank 1.
        HoleController* hole = m.gm->GetHole(i);
        ASSERT_NE(hole, nullptr);
        EXPECT_EQ(hole->rank, i + 1);
        sorted.push_back(hole->score);
    }
    EXPECT_EQ(sorted, (std::vector<int>{100, 40, 40, 12, 7, 5, 3, 1, 0}));
    // The two holes on 40 both get a rank, one after the other, in either order.
    std::vector<int> tiedRanks{nine.holes[1]->rank, nine.holes[4]->rank};
    std::sort(tiedRanks.begin(), tiedRanks.end());
    EXPECT_EQ(tiedRanks, (std::vector<int>{2, 3}));
}

TEST(MatchHoles, SortingNoHolesDoesNothing) {
    MatchFixture m;
    m.Build(GameMode::Battle);
    m.gm->SortHoles();
    EXPECT_TRUE(m.gm->holes.empty());
}

TEST(MatchHoles, LookupsOutsideTheirListsReportAndReturnDefaults) {
    MatchFixture m;
    m.Build(GameMode::Battle);
    NineHoles nine(m);
    // The error list is compared as a whole below, so anything logged while the match was built
    // has to go first.
    m.h.log.Clear();
    EXPECT_EQ(m.gm->GetHole(-1), nullptr);
    EXPECT_EQ(m.gm->GetHole(9), nullptr);
    EXPECT_EQ(m.gm->GetHoleColor(9), "ffffff");
    EXPECT_EQ(m.gm->GetHoleColor(-3), "ffffff");
    EXPECT_EQ(m.h.log.Errors(),
              (std::vector<std::string>{"No hole -1", "No hole 9", "Invalid index: 9", "Invalid index: -3"}));
    // No sort has run, so the last valid position still holds the hole that was created last.
    EXPECT_EQ(m.gm->GetHole(8), nine.holes[8]);
    EXPECT_EQ(m.gm->GetHoleColor(0), "cc5f00");
    EXPECT_EQ(m.gm->GetHoleColor(8), "7800ff");
}

TEST(MatchHoles, TheLastFourHolesMakeEverySurvivingOpponentSmart) {
    MatchFixture m;
    m.Build(GameMode::Battle);
    NineHoles nine(m);
    // Collects the opponents only, so the grade of hole i sits at index i - 1.
    auto grades = [&] {
        std::vector<HoleIntelligence> out;
        for (int i = 1; i < 9; i++)
            out.push_back(static_cast<HoleOpponentController*>(nine.holes[i])->GetIntelligent());
        return out;
    };
    auto before = grades();
    // An eaten hole calls CheckHoles at the end of its shrinking, still active, then vanishes.
    auto eat = [&](int i) {
        m.gm->CheckHoles();
        nine.holes[i]->GetGameObject()->SetActive(false);
    };
    // The five checks see 9, 8, 7, 6 and 5 active holes, so none of them gets down to four.
    for (int i = 8; i >= 4; i--)
        eat(i);
    EXPECT_EQ(grades(), before) << "five eaten holes change no opponent";
    eat(3); // active count while it checks: the player, holes 1 and 2, and itself
    for (int i = 1; i <= 2; i++)
        EXPECT_EQ(static_cast<HoleOpponentController*>(nine.holes[i])->GetIntelligent(), HoleIntelligence::Smart);
    // Hole 3 is left out of both loops, because it was still active when the deciding check ran.
    for (int i = 4; i <= 8; i++)
        EXPECT_EQ(static_cast<HoleOpponentController*>(nine.holes[i])->GetIntelligent(), before[i - 1])
            << "vanished holes keep their grade";
}

TEST(MatchHoles, CheckHolesInSingleModeDoesNothing) {
    MatchFixture m;
    m.Build(GameMode::Single);
    NineHoles nine(m);
    // Only the player and hole 1 stay active, fewer than the four that change the grades in
    // Battle, so it is the mode alone that keeps hole 1 at Normal.
    for (int i = 2; i < 9; i++)
        nine.holes[i]->GetGameObject()->SetActive(false);
    m.gm->CheckHoles();
    EXPECT_EQ(static_cast<HoleOpponentController*>(nine.holes[1])->GetIntelligent(), HoleIntelligence::Normal);
}
