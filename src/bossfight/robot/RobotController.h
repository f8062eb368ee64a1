#pragma once

#include "bossfight/robot/RobotSignals.h"
#include "bossfight/weapons/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>

class Animator;
class CameraShake;
class Material;
class PoolingHit;
class RobotUI;
class ScriptableRobotData;

// The robot boss of Single mode: it flies in towards the fortress, lands, walks up to it under
// fire, charges a lightning strike when the final fight opens and then marches on the player's
// hole. It kicks the hole if it gets there; it dies, pays 3 gems and raises the next robot's level
// if its health runs out first. Its animator's clips call back through OnAnimationEvent.
class RobotController : public Component {
public:
    static inline RobotSignals signals;
    static constexpr float FLY_SECONDS = 2.0f;
    static constexpr float FLY_SPEED_FACTOR = 2.3f;
    static constexpr float ATTACK_DISTANCE = 40.0f;
    // How near the robot comes to the player's hole in the final fight before it kicks.
    static float KickReach();
    static constexpr int DEFEAT_GEMS = 3;

    Ref<Transform> fortressTransform;
    Ref<RobotUI> robotUI;
    float speed = 5.0f;
    float health = 2000.0f;
    float curHealth = 0.0f;
    Ref<PoolingHit> poolingHitEffects;
    Ref<GameObject> lightBall;
    std::shared_ptr<Material> skinMat;
    const ScriptableRobotData* robotDatas = nullptr;
    bool isImmune = false;
    Ref<CameraShake> camShake;
    Ref<Animator> anim;
    RoutineHandle startWalkingIE;
    RoutineHandle defeatedIE;
    RoutineHandle moveToPlayerIE;

    void Awake() override;
    void Start() override;
    bool OnAnimationEvent(int code) override;

    float GetHealth() const { return curHealth; }
    float GetMaxHealth() const { return health; }
    bool IsDefeated() const { return defeated; }

    void Casting();
    void MoveToPlayer();
    void TakeDamage(float damage, WeaponType type, const Vector3& position, const Quaternion& rotation);
    void InitSkin();
    void Defeated();
    void StartWalking();

    // Animation events.
    void Flying();
    void Landing();
    void Arrived();
    void Shake();
    void LightningStrike();
    void StopWalking();
    void StopMoveToPlayer();
    void EndGame();

private:
    void SetTrigger(const char* name);
    void FaceTowards(const Vector3& point);
    void ShowHealthPanel();
    Routine flying();
    Routine landing();
    Routine startWalking();
    Routine moveToPlayer();
    Routine defeatedRoutine();
    bool defeated = false;
};
