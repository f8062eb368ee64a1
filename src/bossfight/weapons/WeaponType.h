#pragma once

// Projectile kinds: the index of the kind's projectile and hit-effect pools, the fortress level that
// fires it and the final fight's weapon button.
enum class WeaponType {
    Bullet = 0,
    Arrow = 1,
    Fireball = 2,
    Electric = 3,
    SpellOrange = 4,
    SpellBlue = 5,
    SpellGreen = 6,
    Commet = 7,
};

inline constexpr int WEAPON_TYPE_COUNT = 8;
