#pragma once

#include "engine/core/OverlayBatch.h"
#include "engine/render/Color.h"

#include <glm/glm.hpp>

// Measurements of a captured frame for screenshot checks.
namespace PixelStats {
// Colour at pixel (x, y), top-left origin, 0..1.
Color At(const Texture2D& image, int x, int y);
// Mean colour of a rectangle (fractions of the image: x0, y0, x1, y1 in 0..1).
Color Mean(const Texture2D& image, float x0, float y0, float x1, float y1);
// Standard deviation of luminance over the image (0..1): flat images are near 0.
float LuminanceSpread(const Texture2D& image);
// How many of twelve hue sectors hold at least `share` of the saturated pixels' count.
int HueSectors(const Texture2D& image, float share);
// Share of pixels within `tolerance` (per channel) of `color`.
float ShareNear(const Texture2D& image, const Color& color, float tolerance);
// Share of pixels darker than `luminance`, in a rectangle given as fractions.
float DarkShare(const Texture2D& image, float luminance, float x0, float y0, float x1, float y1);
float Luminance(const Color& c);
} // namespace PixelStats
