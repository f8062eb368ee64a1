#pragma once

#include <cstdint>
#include <random>

// A pseudo-random generator started from a seed: the same seed gives the same draws.
class SeededRandom {
public:
    explicit SeededRandom(int seed) : engine(static_cast<uint32_t>(seed)) {}
    // An integer in [minInclusive, maxExclusive); the lower end for an empty range.
    int Next(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive)
            return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine);
    }

private:
    std::mt19937 engine;
};
