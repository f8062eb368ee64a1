#pragma once

#include <cmath>
#include <cstdint>
#include <random>

// Draws from a 32-bit generator (std::mt19937) that come out the same under every standard library. The standard leaves
// its distributions' arithmetic to each library, so the desktop's libstdc++ and the page's libc++
// turn the same generator bits into different numbers, and a town laid out from a fixed seed would
// differ between them. These follow the desktop library's arithmetic, so its layouts stay as they were.
namespace PortableDraws {

// [0, 1): one 32-bit draw over 2^32, in float arithmetic.
template <class G> float Canonical(G& g) {
    float r = static_cast<float>(g()) / 4294967296.0f;
    return r >= 1.0f ? std::nextafter(1.0f, 0.0f) : r;
}

// [a, b)
template <class G> float Uniform(G& g, float a, float b) {
    return Canonical(g) * (b - a) + a;
}

// [0, n) for n >= 1, without bias: the 32-bit draw scaled by n in 64 bits, the few draws that would
// favour some values drawn again.
template <class G> int Below(G& g, int n) {
    uint32_t range = static_cast<uint32_t>(n);
    uint64_t product = static_cast<uint64_t>(static_cast<uint32_t>(g())) * range;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < range) {
        uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = static_cast<uint64_t>(static_cast<uint32_t>(g())) * range;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(product >> 32);
}

} // namespace PortableDraws
