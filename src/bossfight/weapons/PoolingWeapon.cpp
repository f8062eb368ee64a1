/*
 * Builds one object pool per projectile kind and hands out pooled objects by kind or at random,
 * optionally against a shared budget. Awake reads weaponList and poolAmount, so both must be set
 * before the component wakes. PoolingHit reuses the same pools and lookup for hit effects, without
 * touching the budget.
 */
#include "bossfight/weapons/PoolingWeapon.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "world/pools/PoolingObject.h"

#include <fmt/format.h>

void PoolingWeapon::Awake() {
    if (!PoolingWeapon::instance)
        PoolingWeapon::instance = this;
    poolWeaponType.clear();
    for (int kind = 0; kind < WEAPON_TYPE_COUNT; kind++) {
        GameObject* holder = GameObject::Create(fmt::format("Pool{}", kind), GetTransform());
        holder->GetTransform()->SetPosition(Vector3{0.0f});
        holder->GetTransform()->SetRotation(Quat::Identity());
        // The pool fills itself when it wakes, so its template must be set while the holder is inactive.
        holder->SetActive(false);
        auto* pool = holder->AddComponent<PoolingObject>();
        // A kind with no entry in weaponList still gets a holder and a pool, with a null template,
        // so that a pool's index keeps matching its WeaponType.
        pool->objectToPool = kind < static_cast<int>(weaponList.size()) ? weaponList[kind] : nullptr;
        pool->amountToPool = poolAmount;
        holder->SetActive(true);
        poolWeaponType.push_back(pool);
    }
}

GameObject* PoolingWeapon::GetWeapon(WeaponType type, bool isLimit) {
    int kind = static_cast<int>(type);
    if (kind < 0 || kind >= static_cast<int>(poolWeaponType.size()) || !poolWeaponType[kind])
        return nullptr;
    GameObject* go = poolWeaponType[kind]->GetPooledObject();
    if (!go || !isLimit)
        return go;
    // The budget is checked after the pool, so a request the pool cannot serve costs nothing.
    if (weaponsLimit <= 0) {
        Debug::Log("Out of weapon!");
        return nullptr;
    }
    weaponsLimit--;
    return go;
}

GameObject* PoolingWeapon::GetWeapon(bool isLimit) {
    // An empty list leaves no range to draw from.
    if (poolWeaponType.empty())
        return nullptr;
    return GetWeapon(static_cast<WeaponType>(Random::Range(0, static_cast<int>(poolWeaponType.size()))), isLimit);
}

void PoolingHit::Awake() {
    // The base fills the pools and may claim PoolingWeapon::instance; PoolingHit::instance is a
    // separate static that hides it.
    PoolingWeapon::Awake();
    if (!PoolingHit::instance)
        PoolingHit::instance = this;
}
