#pragma once

#include "bossfight/fortress/FortressSignals.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

#include <array>
#include <vector>

class Animator;
class CustomTarget;
class FortressProgressUI;
class HoleController;
class Material;
class PoolingObject;
class PoolingObstaclesBuild;
class RobotController;

// The fortress of Single mode. The player's hole hands it the points it carries by driving into its
// trigger: build models fly into it, it pulses and climbs eight levels, each firing harder at the
// robot, every second one with a bigger model. The robot's lightning brings it down.
class BuildFortress : public Component {
public:
    static inline FortressSignals signals;
    // Shared by every fortress of a program run: a later match starts where the last one left them.
    static constexpr float TIMEPERSHOT = 0.3f;
    static constexpr int LEVEL_COUNT = 8;

    Ref<FortressProgressUI> fortressUI;
    Ref<RobotController> robot;
    const std::array<int, LEVEL_COUNT> sizes{10, 50, 100, 300, 500, 700, 1000, 2000};
    const std::array<int, LEVEL_COUNT> damages{200, 250, 300, 400, 500, 600, 700, 800};
    float damageFactor = 1.0f;
    int point = 0;
    Ref<PoolingObstaclesBuild> poolObstacles;
    Ref<Transform> fortress;
    Ref<GameObject> lighting;
    Ref<GameObject> smokes;
    Ref<Animator> anim;
    Ref<PoolingObject> poolingUpgrade;
    Ref<CustomTarget> target;
    std::vector<Ref<GameObject>> fortressList;
    int currentSize = 0;
    Ref<HoleController> hole;
    RoutineHandle buildIE;
    RoutineHandle scaleUpIE;
    RoutineHandle dealDameIE;
    // The HUD's tutorial arrow, handed over when the fortress starts.
    Ref<GameObject> tutorArrow;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    void OnDestroy() override;

    void DealDame();
    void StopDealDame();
    void Lightning();
    void Explode();
    void Smoke();
    // What the lightning leaves of the fortress's colour: charred, yet still lit and readable in front
    // of the fight, not a black cut-out.
    static constexpr Color CHARRED{0.38f, 0.32f, 0.28f, 1.0f};
    int GetCurrentSize() const { return currentSize; }
    int GetPoint() const { return point; }
    float GetDamagePerTime() const;

private:
    void InitUpgrade();
    void Build();
    void StopBuild();
    Routine build();
    void ScaleUp();
    Routine scaleUp();
    void UpgradeFortress();
    void FightRobot();
    Routine dealDame();
    // One build step: hands over up to `amount` points and raises the level by at most one.
    void HandOver(int amount);
    void ShowProgress();
    Material* CollapseMaterial() const;
    bool pulseGrown = false;
};
