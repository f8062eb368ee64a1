#pragma once

#include "../hud/HudFixture.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/ui/Image.h"
#include "services/ads/AdManager.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/audio/MusicsManager.h"

#include <climits>

// A match whose result dialog the test opens by ending the match, with a starting balance, the
// local ad service and a network to reach it.
struct ResultFixture : BoardFixture {
    ResultFixture() { Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork); }
    ~ResultFixture() { Network::Force(std::nullopt); }

    WinGameBattleController* Battle() const { return canvas->dialogs.winGameBattleController.Get(); }
    WinGameSingleController* Single() const { return canvas->dialogs.winGameSingleController.Get(); }
    int Coins() { return h.prefs.GetInt("COIN"); }
    int Sounds(const char* name) { return MusicsManager::Get()->Count(name); }

    // Single: the final fight ended with the robot at `health` of `maxHealth`.
    void EndSingle(float health, float maxHealth, int savedRobotLevel, int coins = 0) {
        Build(GameMode::Single);
        h.prefs.SetInt("ROBOT_LEVEL", savedRobotLevel);
        h.prefs.SetInt("COIN", coins);
        gm->EndRobotFight(health, maxHealth);
    }
    // Battle with the given scores (hole 0 the player's) and the player's kills, ended by the clock.
    void EndBattle(const std::vector<int>& scores, int kills, int coins = 0) {
        BuildBoard(scores);
        holes[0]->kill = kills;
        h.prefs.SetInt("COIN", coins);
        gm->curTime = 0;
        gm->EndMatch();
    }
};
