#pragma once

#include "engine/ui/SpriteSheet.h"
#include "screens/results/WinGameController.h"

class Image;

enum class RobotState { Alive = 0, Defeated = 1 };

// Single's result: pays for the share of the robot's health the player destroyed, scaled by the
// robot level, and shows whether the robot fell.
class WinGameSingleController : public WinGameController {
public:
    RobotState robotState = RobotState::Alive;
    Ref<GameObject> dialogSingleWin;
    Ref<Image> ribbon;
    SpriteId ribbonDefeatRobot = SpriteId::Star;
    SpriteId ribbonDefeated = SpriteId::Cross;
    // The ribbon's words for each outcome.
    Ref<Text> textRibbon;
    std::string ribbonDefeatRobotText = "Robot defeated!";
    std::string ribbonDefeatedText = "The robot survived";
    Ref<Text> textDamage;

    GameObject* Dialog() const override { return dialogSingleWin.Get(); }
    void SetReward() override;
    // The coins for leaving the robot `healthLeft` (0 to 1) of its health at saved robot `level`.
    int RobotReward(float healthLeft, int level) const;

protected:
    const char* Placement() const override { return "SingleBonusCoin"; }
};
