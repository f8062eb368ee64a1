#pragma once

#include "engine/core/Ref.h"

class GameObject;

// The tutorial prompts and banners: moving, building the fortress, the way to it, the robot's
// coming and arrival, and the fight.
class HudTutorials {
public:
    Ref<GameObject> tutorMove;
    Ref<GameObject> tutorBuildFortress;
    Ref<GameObject> tutorArrow;
    Ref<GameObject> animRobotComming;
    Ref<GameObject> animRobotComming10s;
    Ref<GameObject> tutorBossArrived;
    Ref<GameObject> tutorFightBoss;

    void PlayAnimRobotComing();
    void PlayAnimRobotComing10s(bool isActive);
    void PlayTutorArrow();
    void StopTutorArrow();
    void PlayTutorRobotArrived(bool isActive);
    void PlayTutorFightBoss(bool isActive);
    void PlayTutorBuildFortress(bool isActive);
    bool GetTutorMove() const;
    // Hiding the hand at the start of the match starts the clock.
    void StartTutorMove(bool isActive, bool isStartGame);
    // The hand comes back while the player lets go of the stick, and goes when they push it.
    void OnStickIdle();
    void OnStickPushed();
};
