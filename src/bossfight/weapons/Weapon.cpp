/*
 * Flies a projectile through one activation: waking finds its body and trail, enabling launches it
 * and starts a countdown, and either the countdown or a hit on a robot switches the object off.
 * Switching off clears the velocity, so the next launch starts from rest.
 */
#include "bossfight/weapons/Weapon.h"

#include "bossfight/robot/RobotController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace {
// The rotation that turns the world's up direction onto `to` (a unit vector).
Quaternion FromUpTo(const Vector3& to) {
    float d = glm::dot(Vec3::up, to);
    // Near straight down both the cross product and 1 + d approach zero and could not be
    // normalised, so a half turn about a horizontal axis is used instead.
    if (d < -0.9999f)
        return Quat::AngleAxis(180.0f, Vec3::right);
    Vector3 axis = glm::cross(Vec3::up, to);
    // w = 1 + cos and axis * sin normalise to the rotation by the angle between the two. For `to`
    // along +X, d is 0 and the axis is -Z: a 90 degree turn.
    return glm::normalize(Quaternion(1.0f + d, axis.x, axis.y, axis.z));
}
} // namespace

void Weapon::Awake() {
    rig = GetComponent<Rigidbody>();
    if (!rig)
        rig = GetGameObject()->GetComponentInChildren<Rigidbody>(true);
    particle = GetComponent<ParticleSystem>();
    if (!particle)
        particle = GetGameObject()->GetComponentInChildren<ParticleSystem>(true);
}

void Weapon::OnEnable() {
    timeEnable = LIFE_SECONDS;
    if (Rigidbody* body = rig.Get())
        body->SetVelocity(GetTransform()->Forward() * speed);
    // A recycled projectile leaves no trail of its last flight behind.
    if (ParticleSystem* trail = particle.Get())
        trail->Clear();
}

void Weapon::Update() {
    if (timeEnable > 0.0f)
        timeEnable -= Time::deltaTime;
    else
        GetGameObject()->SetActive(false);
}

void Weapon::OnDisable() {
    if (Rigidbody* body = rig.Get())
        body->SetVelocity(Vector3{0.0f});
}

void Weapon::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject;
    if (!other || !other->CompareTag("Robot"))
        return;
    auto* robot = other->GetComponent<RobotController>();
    if (!robot)
        return;
    Vector3 point = GetTransform()->GetPosition();
    Quaternion rotation = Quat::Identity();
    // Without contact points the hit is reported at the projectile's own position, unrotated.
    if (!collision.contacts.empty()) {
        point = collision.contacts[0].point;
        Vector3 normal = collision.contacts[0].normal;
        if (glm::length(normal) > 0.0001f)
            rotation = FromUpTo(glm::normalize(normal));
    }
    robot->TakeDamage(damage, type, point, rotation);
    // A shot on its arc stops where it hit.
    Tween::Kill(GetTransform());
    GetGameObject()->SetActive(false);
}
