#pragma once

#include "engine/core/OverlayBatch.h"

#include <algorithm>
#include <cstdlib>

// The brightness of one pixel (Rec. 709 weights, 0..255).
inline float Luma(const Texture2D& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
}

// Mean luminance difference between two pictures inside a rectangle (fractions of the picture, y from
// the top).
inline float Difference(const Texture2D& a, const Texture2D& b, float x0, float y0, float x1, float y1) {
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(y0 * a.height); y < static_cast<int>(y1 * a.height); y++)
        for (int x = static_cast<int>(x0 * a.width); x < static_cast<int>(x1 * a.width); x++, n++)
            sum += std::abs(Luma(a, x, y) - Luma(b, x, y));
    return n ? static_cast<float>(sum / n) : 0.0f;
}

// Mean difference per colour channel (0..255) between two captured pictures of the same size: near 0
// for the same picture, larger the more of it changed.
inline float MeanDifference(const Texture2D& a, const Texture2D& b) {
    double sum = 0.0;
    size_t n = std::min(a.rgba.size(), b.rgba.size());
    for (size_t i = 0; i < n; i++)
        sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
    return static_cast<float>(sum / static_cast<double>(std::max<size_t>(1, n)));
}
