#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btRigidBody;
class Collider;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes a body may not move along or turn about.
enum RigidbodyConstraints : int {
    FREEZE_NONE = 0,
    FREEZE_POSITION_X = 1 << 1,
    FREEZE_POSITION_Y = 1 << 2,
    FREEZE_POSITION_Z = 1 << 3,
    FREEZE_ROTATION_X = 1 << 4,
    FREEZE_ROTATION_Y = 1 << 5,
    FREEZE_ROTATION_Z = 1 << 6,
    FREEZE_POSITION = FREEZE_POSITION_X | FREEZE_POSITION_Y | FREEZE_POSITION_Z,
    FREEZE_ROTATION = FREEZE_ROTATION_X | FREEZE_ROTATION_Y | FREEZE_ROTATION_Z,
    FREEZE_ALL = FREEZE_POSITION | FREEZE_ROTATION,
};

// A simulated body, made of the first collider on its object. Kinematic bodies follow their
// Transform; dynamic ones move under forces and write their pose back after each physics step.
// Values set before the body is in the world are applied when it enters.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);
    float GetMass() const { return mass; }
    void SetMass(float value);
    bool GetUseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    float GetDrag() const { return drag; }
    void SetDrag(float value);
    float GetAngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    int GetConstraints() const { return constraints; }
    void SetConstraints(int flags);

    Vector3 GetVelocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 GetAngularVelocity() const; // radians per second
    void SetAngularVelocity(const Vector3& w);
    Vector3 GetWorldCenterOfMass() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Also turns the body when `position` is off its centre of mass.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // The collider that is simulated as this body, once it is in the world.
    Collider* GetCollider() const { return collider; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void ApplySettings();      // pushes the values above into the Bullet body
    void NoteWoken();          // tells the world the body may be awake again
    void RebuildColliders();   // the colliders of this object become bodies again (or stop being)
    btRigidBody* Live() const; // the Bullet body, built on demand; null without a world

    bool isKinematic = false;
    float mass = 1.0f;
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    int constraints = FREEZE_NONE;
    Vector3 velocity{0.0f};
    Vector3 angularVelocity{0.0f};
    Collider* collider = nullptr;
    btRigidBody* rigid = nullptr;
};
