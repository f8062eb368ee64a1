/*
 * Works out the Battle reward from the match result and fills in the dialog's texts. SetReward
 * reads the player's standing, adds rank reward, bonus and kill coins, and stores the sum in the
 * shared reward field, which the base class later pays out or multiplies.
 */
#include "screens/results/WinGameBattleController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "match/flow/MatchResult.h"
#include "screens/hud/HudText.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

int WinGameBattleController::RankReward(int rank) const {
    if (rankRewards.empty())
        return 0;
    // Ranks start at 1. A lower one is logged and pays the last entry, while rank 7 with five
    // entries does the same silently.
    if (rank < 1) {
        Debug::LogError(fmt::format("Rank {} null!!!", rank));
        return rankRewards.back();
    }
    size_t index = static_cast<size_t>(rank - 1);
    return index < rankRewards.size() ? rankRewards[index] : rankRewards.back();
}

void WinGameBattleController::SetReward() {
    const MatchResult& result = Result();
    const HoleStanding& player = result.player;
    // The kills count once, however often the reward is worked out.
    long long total = static_cast<long long>(RankReward(player.rank)) + bonus +
                      static_cast<long long>(std::max(player.kills, 0)) * baseBonus;
    // Rank 2 with 3 kills and no bonus gives 800 + 3 * 50 = 950. The sum is made in 64 bits so it
    // can be clamped before narrowing.
    reward = static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max()));
    if (Text* t = textCoin.Get())
        t->text = CoinText(reward);
    SetScore(player.score);
    SetKill(player.kills);
    if (Text* t = textEatenBy.Get()) {
        t->GetGameObject()->SetActive(result.eatenBy.has_value());
        if (result.eatenBy)
            t->text = "Eaten by " + FinalNameText(result.eatenBy->colorHex, result.eatenBy->name);
    }
}

void WinGameBattleController::SetScore(int score) {
    if (Text* t = textScore.Get())
        t->text = std::to_string(score);
}

void WinGameBattleController::SetKill(int kill) {
    if (Text* t = textKill.Get())
        t->text = std::to_string(kill);
}
