#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "world/hole/HoleController.h"
#include "world/opponents/HoleIntelligence.h"

#include <vector>

class Collider;
class CustomOffscreenIndicator;
class HoleNameTag;
class GameObject;
class NavMeshAgent;

// A computer-driven rival hole of a Battle match. It drives over the navigation mesh with its agent:
// a Smart hole hunts (finds the nearest object it can swallow, drives to it, circles it for 5 s, then
// picks the next), an Idiot hole wanders to random points, and a Normal hole wanders for 15 s, then
// hunts until it has eaten `smartCount` objects, then wanders again. After the first 15 s of the clock
// its objects score 3, 2 or 1.5 times their points by grade.
class HoleOpponentController : public HoleController {
public:
    static constexpr float CIRCLE_SECONDS = 5.0f;
    static constexpr float CIRCLE_STEP = 1.0f;
    static constexpr float CIRCLE_HEIGHT = 10.0f;
    static constexpr float WANDER_SECONDS = 15.0f;
    static constexpr float WANDER_STEP = 3.0f;
    static constexpr float TARGET_RAISE = 5.0f;
    static constexpr float ARRIVAL_DIVISOR = 2.5f;
    static constexpr float FALLEN_HEIGHT = -150.0f;
    static constexpr int UNMULTIPLIED_SECONDS = 16; // clock seconds elapsed below which points are not multiplied

    HoleIntelligence holeIntell = HoleIntelligence::Normal;
    int smartCount = 15;
    // The screen-edge arrow that points at this hole; built on the HUD's canvas when not authored.
    Ref<CustomOffscreenIndicator> indicatorTarget;
    Ref<HoleNameTag> nameTag;             // the name over the hole while it is on screen
    std::vector<Ref<Collider>> colliders; // the last result of the target search's queries
    Ref<GameObject> target;
    Ref<NavMeshAgent> agent;
    bool isAtTarget = false;
    Vector3 randomPos{0.0f};
    int obstaclesCount = 0;
    RoutineHandle idiotMoveIE;
    RoutineHandle moveRandomIE;

    HoleIntelligence GetIntelligent() const { return holeIntell; }
    void SetIntelligent(HoleIntelligence value) { holeIntell = value; }
    CustomOffscreenIndicator* GetIndicatorTarget() const { return indicatorTarget.Get(); }
    HoleNameTag* GetNameTag() const { return nameTag.Get(); }
    void InitSkin();
    // The points an eaten object of `points` is worth to this hole now.
    int ScoredPoints(int points) const;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    using HoleController::EatObstacles;
    void EatObstacles(int points) override;
    void SetSpeed(float value) override;

private:
    void MoveToObstacles();
    void DriveTo(const Vector3& point);
    void SmartMove();
    void NormaMove();
    void IdiotMove();
    void MoveRandom();
    void FindTarget();
    void InitIndicator();
    void ShowIndicator(bool visible);
    Routine moveRandom();
    Routine idiotMove();
};
