#include "bossfight/weapons/Weapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

void Weapon::Awake() {
    rig = GetComponent<Rigidbody>();
    if (!rig)
        rig = GetGameObject()->GetComponentInChildren<Rigidbody>(true);
}

void Weapon::OnEnable() {
    timeEnable = LIFE_SECONDS;
    if (Rigidbody* body = rig.Get())
        body->SetVelocity(GetTransform()->Forward() * speed);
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
    // A hit on the robot spends the projectile; the robot's damage handling comes with the boss.
    if (collision.gameObject && collision.gameObject->CompareTag("Robot"))
        GetGameObject()->SetActive(false);
}
