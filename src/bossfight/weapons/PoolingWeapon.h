#pragma once

#include "bossfight/weapons/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class PoolingObject;
struct Prefab;

// One pool per projectile kind, indexed by WeaponType. The first live one registers as `instance`.
class PoolingWeapon : public Component {
public:
    static inline Ref<PoolingWeapon> instance;

    std::vector<Ref<PoolingObject>> poolWeaponType;
    std::vector<const Prefab*> weaponList;
    int poolAmount = 0;
    int weaponsLimit = 0;

    void Awake() override;
    // A free projectile of that kind, or none. With `isLimit` the take also spends the budget.
    GameObject* GetWeapon(WeaponType type, bool isLimit);
    // The same for a kind drawn at random.
    GameObject* GetWeapon(bool isLimit);
};

// The hit effects, one pool per kind; registers as the projectile pool too when none is live.
class PoolingHit : public PoolingWeapon {
public:
    static inline Ref<PoolingHit> instance;

    void Awake() override;
    GameObject* GetHitEffect(WeaponType type) { return GetWeapon(type, false); }
    GameObject* GetHitEffect() { return GetWeapon(false); }
};
