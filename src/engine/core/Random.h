#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <random>

// The game's random draws from one seedable generator, so that a seed repeats a whole match.
class Random {
public:
    static void InitState(uint32_t seed);
    // [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], both bounds included.
    static float Range(float min, float max);
    static float Value(); // [0, 1]
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static std::mt19937& Generator();
};
