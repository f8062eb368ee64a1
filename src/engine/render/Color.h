#pragma once

#include <glm/glm.hpp>

#include <cmath>
#include <cstdint>

// Linear RGBA with straight alpha, each channel 0..1 (r, g, b, a = x, y, z, w).
using Color = glm::vec4;

namespace Colors {
inline constexpr Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color clear{0.0f, 0.0f, 0.0f, 0.0f};
// 0xRRGGBB, opaque.
constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
    return Color{static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                 static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}
// 8 bits per channel.
constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
// How bright a colour typed in hex reads: the relative luminance of its channels taken as sRGB
// (0 black, 1 white). A text needs about 0.21 to stand at 4.5:1 against a near-black plate.
inline float RelativeLuminance(Color c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.x) + 0.7152f * linear(c.y) + 0.0722f * linear(c.z);
}
// The colour mixed with white just enough to reach `minLuminance`: a navy or purple name stays
// recognisably blue or purple and reads on a dark plate; colours already bright enough are left alone.
inline Color LiftedTo(Color c, float minLuminance) {
    if (RelativeLuminance(c) >= minLuminance)
        return c;
    auto mix = [&](float t) {
        return Color{c.x + (1.0f - c.x) * t, c.y + (1.0f - c.y) * t, c.z + (1.0f - c.z) * t, c.w};
    };
    float lo = 0.0f, hi = 1.0f; // luminance grows with the share of white
    for (int i = 0; i < 24; i++) {
        float mid = 0.5f * (lo + hi);
        (RelativeLuminance(mix(mid)) < minLuminance ? lo : hi) = mid;
    }
    return mix(hi);
}
} // namespace Colors
