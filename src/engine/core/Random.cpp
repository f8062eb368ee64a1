/*
 * Draws numbers, points and directions from one shared generator, whose fixed starting seed makes
 * runs repeat until InitState reseeds it. The float and vector draws all go through Unit, so
 * adding or reordering any draw shifts the results that follow.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace {
std::mt19937& Engine() {
    static std::mt19937 generator(12345u);
    return generator;
}

// 24 random bits spread over [0, 1], so that 1 itself can be drawn.
float Unit() {
    return static_cast<float>(Engine()() >> 8) / static_cast<float>((1u << 24) - 1);
}
} // namespace

void Random::InitState(uint32_t seed) {
    Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened to 64 bits because the span can exceed an int: INT_MIN to INT_MAX gives 4294967295.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Engine()() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Unit();
}

float Random::Value() {
    return Unit();
}

Vector2 Random::InsideUnitCircle() {
    float a = Unit() * 6.2831853f;
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    float r = std::sqrt(Unit());
    return {std::cos(a) * r, std::sin(a) * r};
}

Vector3 Random::OnUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float a = Unit() * 6.2831853f;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 Random::InsideUnitSphere() {
    // The cube root does the same by volume: 0.125 gives radius 0.5, an eighth of the ball.
    return OnUnitSphere() * std::cbrt(Unit());
}

std::mt19937& Random::Generator() {
    return Engine();
}
