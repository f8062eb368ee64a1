#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "world/hole/HoleController.h"
#include "world/player/PlayerSignals.h"

#include <memory>
#include <vector>

class FloatingJoystick;
class Material;
class Obstacle;
class PoolingKill;
class PoolingPoint;
class PoolingSizeUp;
class RadialFillPoint;
class Rigidbody;
class Text;
class VirtualCamera;

// The player's hole: steered with the on-screen joystick on physics steps, followed by the match
// camera (pulled back as it grows), turning what hides it from the camera see-through, floating
// "+ {0}", "Kill + {0}" and "Size up" texts, and in Single mode counting the points it carries to
// the fortress.
class PlayerController : public HoleController {
public:
    static constexpr float TURN_RATE = 15.0f;
    static constexpr float TEXT_SECONDS = 0.5f;
    // The rising texts in the hole's colour are lifted to at least this luminance over the dark edge.
    static constexpr float TEXT_MIN_LUMINANCE = 0.3f;
    static inline PlayerSignals signals;

    std::shared_ptr<Material> obstacleInvisibleMat;
    Ref<FloatingJoystick> joystick;
    Ref<VirtualCamera> cam;
    int currentBuildPoint = 0;
    int tutorScore = 50;
    Ref<PoolingPoint> poolingPoint;
    Ref<PoolingKill> poolingKill;
    Ref<PoolingSizeUp> poolingSizeUp;
    Ref<Rigidbody> rb;
    bool isLose = false;
    bool isTutor = false;
    Ref<RadialFillPoint> radialFill;
    int curSize = 0;
    std::vector<Ref<Obstacle>> obstaclesHit;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    using HoleController::EatObstacles;
    void EatObstacles(int points) override;
    void EatObstacles(HoleController* hole) override;
    void CheckSize() override;
    Routine sizeUp(int size, float time) override;
    void Eaten() override;
    void SetSpeed(float value) override { speed = value; }
    void InitUpgrade() override { HoleController::InitUpgrade(); }

    void SetCurrentBuildPoint(int points);
    int GetCurrentBuildPoint() const { return currentBuildPoint; }
    void SetIsDead(bool value) { isLose = value; }
    bool GetIsDead() const { return isLose; }
    void InitSkin();
    // Raises the score to a later size threshold (the factor is accepted and not used).
    void FreeSizeUp(float factor);

private:
    void MoveOnDrag();
    Vector3 InsideVelocity(const Vector3& velocity) const;
    void CheckCamPosition();
    void FloatText(Text* text, float height);
    void UpdateArc(int size);

    // The camera check's working lists, kept between frames so it allocates nothing once warm.
    std::vector<RaycastHit> camRayHits;
    std::vector<Collider*> camHitColliders;
    std::vector<Obstacle*> camBlockers;
};
