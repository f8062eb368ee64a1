/*
 * Holds the colours shared by the props, as named constants and as lists to choose from by number.
 * Pick maps a variant number onto a list of whatever length, and Shade derives darker or lighter
 * tones from the result, so props need few colours of their own. Everything is constexpr and can
 * be used in other compile-time constants.
 */
#pragma once

#include "engine/render/Color.h"

// The toy-town colours: bright, slightly soft, so the flat shading reads clearly.
namespace Palette {
inline constexpr Color GRASS = Colors::Hex(0x8fd16a);
inline constexpr Color GRASS_DARK = Colors::Hex(0x6fb553);
inline constexpr Color ASPHALT = Colors::Hex(0x5d6470);
inline constexpr Color LANE = Colors::Hex(0xf4f1e6);
inline constexpr Color SIDEWALK = Colors::Hex(0xd9d4c7);
inline constexpr Color CURB = Colors::Hex(0xb9b3a6);
inline constexpr Color PLAZA = Colors::Hex(0xe8c9a0);
inline constexpr Color WINDOW = Colors::Hex(0x4f7fb8);
inline constexpr Color WINDOW_LIGHT = Colors::Hex(0x9fd3f2);
inline constexpr Color DOOR = Colors::Hex(0x8a5a3c);
inline constexpr Color TRUNK = Colors::Hex(0x9a6b47);
inline constexpr Color LEAF = Colors::Hex(0x4faa4a);
inline constexpr Color LEAF_LIGHT = Colors::Hex(0x79c95a);
inline constexpr Color LEAF_DARK = Colors::Hex(0x3a8c4a);
inline constexpr Color METAL = Colors::Hex(0x7c8591);
inline constexpr Color METAL_DARK = Colors::Hex(0x3d434c);
inline constexpr Color TIRE = Colors::Hex(0x2b2d33);
inline constexpr Color WOOD = Colors::Hex(0xc0884f);
inline constexpr Color WHITE = Colors::Hex(0xfbfaf5);
inline constexpr Color RED = Colors::Hex(0xe8483f);
inline constexpr Color YELLOW = Colors::Hex(0xf7c948);
inline constexpr Color SKIN = Colors::Hex(0xf1c27d);
inline constexpr Color WATER = Colors::Hex(0x5bb8e8);

// Walls, roofs, cars and clothes pick from these by variant number.
inline constexpr Color WALLS[] = {Colors::Hex(0xf6e7c8), Colors::Hex(0xf2b5a0), Colors::Hex(0xa9d6e5),
                                  Colors::Hex(0xfbe38e), Colors::Hex(0xc9e4b4), Colors::Hex(0xe7d1f0),
                                  Colors::Hex(0xf7f3ea), Colors::Hex(0xffc38a)};
// The order matters: the fortress stages take entries 0, 1 and 3 by index, and Pick maps variants
// by position, so moving or inserting a colour repaints existing props.
inline constexpr Color ROOFS[] = {Colors::Hex(0xd9544d), Colors::Hex(0x4d78c2), Colors::Hex(0x5a9f68),
                                  Colors::Hex(0x8c5a9e), Colors::Hex(0xe38b3c), Colors::Hex(0x6b6f7a)};
inline constexpr Color CARS[] = {Colors::Hex(0xe8483f), Colors::Hex(0x3f7fe8), Colors::Hex(0xf7c948),
                                 Colors::Hex(0x4fbf6a), Colors::Hex(0xf08bb4), Colors::Hex(0xf5f5f5),
                                 Colors::Hex(0xff8c42), Colors::Hex(0x8e6be8)};
inline constexpr Color CLOTHES[] = {Colors::Hex(0xe8483f), Colors::Hex(0x3f7fe8), Colors::Hex(0xf7c948),
                                    Colors::Hex(0x4fbf6a), Colors::Hex(0xb05ad8), Colors::Hex(0xff8c42)};

// The same colour, darker (factor < 1) or lighter (> 1), alpha kept.
constexpr Color Shade(const Color& c, float factor) {
    // Nothing is clamped: a channel of 0.9 with factor 1.2 becomes 1.08.
    return Color{c.x * factor, c.y * factor, c.z * factor, c.w};
}

// The length comes from the array type, so a list can grow without changes to callers. The sign is
// removed first because a negative remainder would be no valid index: with six entries, 10 gives
// entry 4 and -2 gives entry 2.
template <size_t N> constexpr Color Pick(const Color (&list)[N], int variant) {
    return list[static_cast<size_t>(variant < 0 ? -variant : variant) % N];
}
} // namespace Palette
