#pragma once

#include "engine/core/Ref.h"

class FloatingJoystick;
class FortressProgressUI;
class GameObject;
class HalfTimeCount;
class PoolingKill;
class PoolingPoint;
class PoolingSizeUp;
class RobotUI;
class Text;

// What the HUD shows while the match is played: the clock and the robot's countdown, the points
// carried over the player's hole, the half-time countdown, the joystick, the fortress and robot
// panels, and the pools of floating texts the player's hole draws from.
class HudStatus {
public:
    Ref<FloatingJoystick> joystick;
    Ref<GameObject> clock;
    Ref<Text> textTimeCount;
    // The panel around the robot countdown, shown in Single only.
    Ref<GameObject> robotClock;
    Ref<Text> robotTime;
    Ref<Text> currentPointText;
    Ref<HalfTimeCount> halfTimeCount;
    Ref<PoolingPoint> poolingPoint;
    Ref<PoolingKill> poolingKill;
    Ref<PoolingSizeUp> poolingSizeUp;
    Ref<FortressProgressUI> fortressUI;
    Ref<RobotUI> robotUI;

    void SetTextTime(float time);
    void SetRobotTime(float time);
    void ShowRobotClock(bool isActive);
    void SetTextPoint(int point, bool isActive);
    // Moves the carried points towards the spot above the player's hole, one physics step's worth.
    void FollowPlayer();
    // The countdown before half time: shown with `seconds` left, or hidden.
    void ShowHalfTimeCount(bool isActive, float seconds);
    void ShowJoystick(bool isActive);
    void ShowFortressUI(bool isActive);
};
