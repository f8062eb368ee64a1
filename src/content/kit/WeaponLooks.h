#pragma once

#include "bossfight/weapons/WeaponType.h"
#include "engine/render/Color.h"
#include "engine/ui/SpriteSheet.h"

#include <array>

// How each projectile kind looks, shared by the projectiles, their hits and the fight's weapon
// buttons: its colour, and the glyph its button carries.
namespace WeaponLooks {
inline constexpr std::array<Color, WEAPON_TYPE_COUNT> COLORS{
    Colors::Hex(0xffe066), Colors::Hex(0xd9d9d9), Colors::Hex(0xff6a1a), Colors::Hex(0x66ccff),
    Colors::Hex(0xffa040), Colors::Hex(0x4a7dff), Colors::Hex(0x5ee05e), Colors::Hex(0xe070ff)};
// Bullets and fireballs are balls, the arrow an arrow, lightning a cross of sparks, spells stars.
inline constexpr std::array<SpriteId, WEAPON_TYPE_COUNT> GLYPHS{SpriteId::Circle, SpriteId::ArrowUp, SpriteId::Circle,
                                                                SpriteId::Cross,  SpriteId::Star,    SpriteId::Star,
                                                                SpriteId::Star,   SpriteId::Star};
} // namespace WeaponLooks
