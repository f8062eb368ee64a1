// The live and final leaderboards. The match ranks the holes; these only show them.
#include "screens/hud/HudLeaderboard.h"

#include "engine/core/Transform.h"
#include "match/flow/GameManager.h"
#include "screens/hud/HudText.h"
#include "screens/hud/HudWidgets.h"
#include "services/audio/MusicsManager.h"
#include "world/hole/HoleController.h"
#include "world/player/PlayerController.h"

using namespace HudWidgets;

void HudLeaderboard::Open(bool isOpen) {
    SetShown(leaderBoardParent, isOpen);
}

void HudLeaderboard::UpdateScore() {
    GameManager* gm = GameManager::instance.Get();
    if (!gm || gm->gameMode != GameMode::Battle)
        return;
    int rows = static_cast<int>(holeRanks.size());
    HoleController* player = GameManager::GetPlayer();
    for (int i = 0; i < rows; i++) {
        HoleController* hole = gm->GetHole(i);
        // The last row keeps the player's own standing in sight.
        if (i == rows - 1 && player && player->rank > rows)
            hole = player;
        if (!hole)
            continue;
        SetShown(rankFrames[i].Get(), hole->holeIndex == 0);
        SetText(holeRanks[i].Get(),
                LeaderRowText(gm->GetHoleColor(hole->holeIndex), hole->GetPlayerName(), hole->score));
    }
}

void HudLeaderboard::UpdateFinalScore() {
    GameManager* gm = GameManager::instance.Get();
    if (!gm || gm->gameMode != GameMode::Battle)
        return;
    // The standings the match took when it ended: the result dialog reads the same ones.
    const MatchResult& result = gm->Result();
    for (size_t i = 0; i < holeNamesFinal.size() && i < result.standings.size(); i++) {
        const HoleStanding& hole = result.standings[i];
        SetShown(rankFramesFinal[i].Get(), hole.holeIndex == 0);
        SetText(holeNamesFinal[i].Get(), FinalNameText(hole.colorHex, hole.name));
        if (i < holePointsFinal.size())
            SetText(holePointsFinal[i].Get(), std::to_string(hole.score));
    }
    if (result.ClockRanOut())
        MusicsManager::Get()->PlayWin();
    else
        MusicsManager::Get()->PlayLose();
}
