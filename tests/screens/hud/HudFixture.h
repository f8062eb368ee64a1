/*
 * Sets up a Battle match whose holes carry scores chosen by the test, then reads the live board
 * back as plain values to compare. BuildBoard comes first, as it makes the match and hands its
 * holes to the game manager; the readers only look at the HUD.
 */
#pragma once

#include "../../match/flow/MatchFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/results/WinGameBattleController.h"
#include "screens/results/WinGameSingleController.h"
#include "world/hole/HoleController.h"
#include "world/opponents/HoleOpponentController.h"
#include "world/player/PlayerController.h"

#include <string>
#include <vector>

// A Battle HUD with `count` holes of the given scores; hole 0 is the player's.
struct BoardFixture : MatchFixture {
    std::vector<HoleController*> holes;

    // Needs at least one score, since holes[0] becomes the player, and one call per fixture, since
    // holes is appended to. Scores {9, 8} give "You" with 9 and "Bot1" with 8.
    void BuildBoard(const std::vector<int>& scores) {
        Build(GameMode::Battle);
        BuildScope scope;
        GameObject* root = GameObject::Create("Holes");
        for (size_t i = 0; i < scores.size(); i++) {
            GameObject* go = GameObject::Create("Hole" + std::to_string(i), root->GetTransform());
            // The cast gives both branches of the conditional one pointer type.
            HoleController* hole = i == 0 ? go->AddComponent<PlayerController>()
                                          : static_cast<HoleController*>(go->AddComponent<HoleOpponentController>());
            hole->holeIndex = static_cast<int>(i);
            hole->score = scores[i];
            hole->playerName = i == 0 ? "You" : "Bot" + std::to_string(i);
            holes.push_back(hole);
        }
        // Replaces the manager's list, so it holds just these holes, in the order of the scores.
        gm->holes.assign(holes.begin(), holes.end());
        gm->player = static_cast<PlayerController*>(holes[0]);
    }

    std::vector<std::string> LiveRows() const {
        std::vector<std::string> rows;
        for (auto& t : canvas->leaderboard.holeRanks)
            rows.push_back(t->text);
        return rows;
    }
    // Gives -1 when no frame is active; a lone active second frame gives 1.
    int FramedRow(const std::vector<Ref<GameObject>>& frames) const {
        int framed = -1;
        for (size_t i = 0; i < frames.size(); i++)
            if (frames[i]->IsActiveSelf())
                framed = framed < 0 ? static_cast<int>(i) : -2; // -2: more than one
        return framed;
    }
};
