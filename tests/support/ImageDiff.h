#pragma once

#include "engine/render/OverlayBatch.h"

#include <algorithm>
#include <cstdlib>

// Mean difference per colour channel (0..255) between two captured pictures of the same size: near 0
// for the same picture, larger the more of it changed.
inline float MeanDifference(const Texture2D& a, const Texture2D& b) {
    double sum = 0.0;
    size_t n = std::min(a.rgba.size(), b.rgba.size());
    for (size_t i = 0; i < n; i++)
        sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
    return static_cast<float>(sum / static_cast<double>(std::max<size_t>(1, n)));
}
