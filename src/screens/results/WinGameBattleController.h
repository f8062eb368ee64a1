#pragma once

#include "screens/results/WinGameController.h"

// Battle's result: the rank reward (1000, 800, 600, 400, 200, and 200 for every rank below) plus 50
// coins per hole the player swallowed, with the final score and kills, and who ate the player's
// hole if one did.
class WinGameBattleController : public WinGameController {
public:
    Ref<GameObject> dialogBattleWin;
    Ref<Text> textScore;
    Ref<Text> textKill;
    // "Eaten by ..." when a hole swallowed the player's; hidden when the clock ran out.
    Ref<Text> textEatenBy;
    int baseBonus = 50;

    GameObject* Dialog() const override { return dialogBattleWin.Get(); }
    void SetReward() override;
    void SetScore(int score);
    void SetKill(int kill);
    // The reward of a final rank (1 = best); a rank beyond the table pays its last entry.
    int RankReward(int rank) const;

protected:
    const char* Placement() const override { return "BattleBonusCoin"; }
    int BonusStep() const override { return baseBonus; }
};
