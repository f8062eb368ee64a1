/*
 * Keeps a body's settings and velocities in its own fields and pushes them into a Bullet body when
 * there is one. Setters for mass, drag, gravity and constraints store the value and call
 * ApplySettings, which does nothing without a body, so they can be called early. Calls that need
 * the real body go through Live, which may have the world build it first; forces are dropped if
 * there is still no body or it is kinematic.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

Rigidbody::Rigidbody() = default;
// The collider and Bullet body are plain pointers and are not freed here.
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    RebuildColliders();
}

void Rigidbody::OnDisable() {
    RebuildColliders();
}

void Rigidbody::RebuildColliders() {
    // Colliders without a world, or with neither an object nor a pending rebuild, are left alone.
    for (Collider* c : GetGameObject()->GetComponentsInChildren<Collider>(true))
        if (c->world && (c->object || c->needsRebuild))
            c->world->Rebuild(c);
}

// Can change the world although it is const: the first collider waiting for a rebuild is synced,
// then rigid is read again. Callers must still check for null.
btRigidBody* Rigidbody::Live() const {
    if (rigid)
        return rigid;
    for (Collider* c : GetGameObject()->GetComponents<Collider>())
        if (c->world && c->needsRebuild) {
            c->world->SyncCollider(c);
            break;
        }
    return rigid;
}

void Rigidbody::ApplySettings() {
    if (!rigid)
        return;
    btRigidBody* b = rigid;
    // A factor of 0 locks an axis and 1 frees it: FREEZE_POSITION_Y alone gives the linear factor
    // (1, 0, 1).
    auto free = [this](int flag) { return (constraints & flag) ? 0.0f : 1.0f; };
    b->setLinearFactor(btVector3(free(FREEZE_POSITION_X), free(FREEZE_POSITION_Y), free(FREEZE_POSITION_Z)));
    b->setAngularFactor(btVector3(free(FREEZE_ROTATION_X), free(FREEZE_ROTATION_Y), free(FREEZE_ROTATION_Z)));
    int flags =
        b->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (isKinematic) {
        // Zero mass would mark it static, which keeps it off the world's list of moving bodies.
        b->setMassProps(0.0f, btVector3(0, 0, 0));
        // Must come after setMassProps, because it overwrites the static flag that the zero mass
        // has just set.
        b->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        b->setCollisionFlags(flags);
        // Bullet treats zero mass as static, so a dynamic body needs a positive one.
        float m = std::max(mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        b->getCollisionShape()->calculateLocalInertia(m, inertia);
        b->setMassProps(m, inertia);
        b->updateInertiaTensor();
        // Multiplying by the factor removes any speed along frozen axes.
        b->setLinearVelocity(ToBt(velocity) * b->getLinearFactor());
        b->setAngularVelocity(ToBt(angularVelocity) * b->getAngularFactor());
        // Fast, small objects would slip through thin ground otherwise.
        btVector3 center;
        btScalar radius;
        b->getCollisionShape()->getBoundingSphere(center, radius);
        // The sweep starts once a step moves the body more than half its bounding radius: radius 2
        // gives a threshold of 1 and a swept sphere of 0.8.
        b->setCcdMotionThreshold(radius * 0.5f);
        b->setCcdSweptSphereRadius(radius * 0.4f);
    }
    if (useGravity) {
        b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        if (auto* w = PhysicsWorld::Current())
            b->setGravity(ToBt(w->GetGravity()));
    } else {
        // Without this flag Bullet would give the body the world's gravity again when that is set
        // or the body is added.
        b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(btVector3(0, 0, 0));
    }
    // Only Bullet's copy is capped at 1: a drag of 3 damps like 1 while GetDrag still returns 3.
    b->setDamping(std::clamp(drag, 0.0f, 1.0f), std::clamp(angularDrag, 0.0f, 1.0f));
    b->activate(true);
    if (collider && collider->world)
        collider->world->TrackBodyKind(collider);
    NoteWoken();
}

void Rigidbody::NoteWoken() {
    // A kinematic body woken here counts its idle steps again.
    if (collider && collider->world)
        collider->world->Visit(collider, false);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic == value)
        return;
    if (rigid && !isKinematic) {
        velocity = FromBt(rigid->getLinearVelocity());
        angularVelocity = FromBt(rigid->getAngularVelocity());
    }
    isKinematic = value;
    // A body made kinematic forgets its motion, so it is at rest when it turns dynamic again
    // unless a velocity is set in between.
    if (value) {
        velocity = Vector3(0.0f);
        angularVelocity = Vector3(0.0f);
    }
    if (rigid) {
        // The kinematic body kept its last pose as the interpolation pose; a dynamic one starts from here.
        rigid->setInterpolationWorldTransform(rigid->getWorldTransform());
        ApplySettings();
        // Which pairs it needs depends on whether forces move it.
        if (collider && collider->world) {
            collider->filterVersion++;
            collider->world->RefilterPairsOf(collider);
        }
    }
}

void Rigidbody::SetMass(float value) {
    // Zero and negative masses are stored as 1e-4, which GetMass then returns.
    mass = std::max(value, 1e-4f);
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    ApplySettings();
}

void Rigidbody::SetDrag(float value) {
    drag = std::max(0.0f, value);
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag = std::max(0.0f, value);
    ApplySettings();
}

void Rigidbody::SetConstraints(int flags) {
    constraints = flags;
    ApplySettings();
}

Vector3 Rigidbody::GetVelocity() const {
    // Does not go through Live, so reading never builds the body; until one exists the stored
    // value is returned.
    return rigid ? FromBt(rigid->getLinearVelocity()) : velocity;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    // Stored even for a kinematic body, where it waits until SetIsKinematic(false) has
    // ApplySettings push it.
    velocity = v;
    if (btRigidBody* b = Live(); b && !isKinematic) {
        b->setLinearVelocity(ToBt(v) * b->getLinearFactor());
        // Setting zero stops the body without waking it.
        if (glm::length(v) > 0.0f)
            b->activate(true);
    }
}

Vector3 Rigidbody::GetAngularVelocity() const {
    return rigid ? FromBt(rigid->getAngularVelocity()) : angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    angularVelocity = w;
    if (btRigidBody* b = Live(); b && !isKinematic) {
        b->setAngularVelocity(ToBt(w) * b->getAngularFactor());
        if (glm::length(w) > 0.0f)
            b->activate(true);
    }
}

Vector3 Rigidbody::GetWorldCenterOfMass() const {
    if (btRigidBody* b = Live())
        return FromBt(b->getCenterOfMassPosition());
    return GetTransform()->GetPosition();
}

namespace {
// Forces and accelerations act over the coming step; impulses and velocity changes at once.
// Accelerations and velocity changes scale with the mass so that every body reacts alike.
btVector3 Scaled(const Vector3& force, ForceMode mode, float mass, bool& instant) {
    instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    // Bullet divides by the mass, so it is multiplied in here: an acceleration of 3 on mass 2
    // becomes a force of 6 and yields 3 again.
    bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    return ToBt(perMass ? force * mass : force);
}
} // namespace

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* b = Live();
    if (!b || isKinematic)
        return;
    bool instant;
    // Uses the same lower limit as ApplySettings, so the mass that Bullet divides by cancels out.
    btVector3 f = Scaled(force, mode, std::max(mass, 1e-4f), instant);
    if (instant)
        b->applyCentralImpulse(f);
    else
        b->applyCentralForce(f);
    b->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    btRigidBody* b = Live();
    if (!b || isKinematic)
        return;
    bool instant;
    btVector3 f = Scaled(force, mode, std::max(mass, 1e-4f), instant);
    // Bullet wants the arm from the centre of mass in world axes: centre (1, 0, 0) and position
    // (1, 2, 0) give (0, 2, 0).
    btVector3 arm = ToBt(position) - b->getCenterOfMassPosition();
    if (instant)
        b->applyImpulse(f, arm);
    else
        b->applyForce(f, arm);
    b->activate(true);
}

void Rigidbody::Sleep() {
    if (btRigidBody* b = Live()) {
        // Cleared first so that the body does not resume its old motion when it wakes.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = Live()) {
        b->activate(true);
        NoteWoken();
    }
}

bool Rigidbody::IsSleeping() const {
    // May build a pending body; without one the answer is false.
    btRigidBody* b = Live();
    return b && b->getActivationState() == ISLAND_SLEEPING;
}
