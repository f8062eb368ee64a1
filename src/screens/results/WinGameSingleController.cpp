/*
 * Turns the robot's remaining health into the Single reward and the outcome shown on the dialog.
 * SetReward computes the share left, picks sound, tutorial state and ribbon from it, then stores
 * the coins in the shared reward field for the base class to pay.
 */
#include "screens/results/WinGameSingleController.h"

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/flow/MatchResult.h"
#include "services/audio/MusicsManager.h"
#include "services/save/DataGame.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

int WinGameSingleController::RobotReward(float healthLeft, int level) const {
    // In floating point, truncated towards zero; a level too high for a whole number stops at the largest.
    double full = static_cast<double>(baseReward) + 500.0 * level - 1000.0;
    double coins = static_cast<double>(1.0f - healthLeft) * full;
    return static_cast<int>(std::clamp(coins, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

void WinGameSingleController::SetReward() {
    const MatchResult& result = Result();
    // Without a valid maximum health the share stays at 1: the robot counts as surviving and the
    // reward is 0.
    float left = 1.0f;
    if (result.robotMaxHealth > 0.0f)
        left = Mathf::Clamp(result.robotHealth / result.robotMaxHealth, 0.0f, 1.0f);
    else
        Debug::LogError("Robot health null!!!");
    // Any remaining health counts as survival, however little.
    bool survived = left > 0.0f;
    if (survived) {
        MusicsManager::Get()->PlayLose();
        DataGame::SetTutorUpgrade(true);
    } else {
        MusicsManager::Get()->PlayWin();
        DataGame::ResetTutorUpgradeCount();
    }
    robotState = survived ? RobotState::Alive : RobotState::Defeated;
    if (Image* image = ribbon.Get())
        image->sprite = SpriteSheet::Default().Get(survived ? ribbonDefeated : ribbonDefeatRobot);
    if (Text* t = textRibbon.Get())
        t->text = survived ? ribbonDefeatedText : ribbonDefeatRobotText;
    reward = RobotReward(left, DataGame::GetRobotLevel());
    // Truncated, so 99.6% damage shows as 99% and a surviving robot is not rounded up to 100%.
    if (Text* t = textDamage.Get())
        t->text = fmt::format("{}%", static_cast<int>((1.0f - left) * 100.0f));
    if (Text* t = textCoin.Get())
        t->text = CoinText(reward);
}
