#pragma once

#include "bossfight/weapons/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ParticleSystem;
class Rigidbody;

// A projectile of the fortress or the final fight: launched along its facing when activated,
// alive for five seconds of game time, and spent on the robot, which it hurts.
class Weapon : public Component {
public:
    static constexpr float LIFE_SECONDS = 5.0f;

    WeaponType type = WeaponType::Bullet;
    float damage = 1.0f;
    float speed = 100.0f;
    Ref<ParticleSystem> particle;
    Ref<Rigidbody> rig;
    float timeEnable = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void SetDamage(float value) { damage = value; }
};
