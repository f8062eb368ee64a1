#pragma once

#include "bossfight/weapons/WeaponType.h"

// The shots one weapon button is given for the final fight.
struct WeaponLimit {
    WeaponType type = WeaponType::Bullet;
    int limit = 0;
    int weaponCount = 0;
};
