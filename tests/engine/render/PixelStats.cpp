/*
 * Reduces a captured RGBA image to a few numbers that tests can compare with a threshold. ForRect
 * walks a rectangle given as fractions of the image and passes each pixel, read through At as 0..1
 * floats, to a callback; the mean, spread, hue and share functions are accumulators built on it.
 * Nothing is kept between calls.
 */
#include "PixelStats.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace PixelStats {

Color At(const Texture2D& image, int x, int y) {
    // Coordinates outside the image read the nearest edge pixel: x = 240 in an image 240 wide
    // gives column 239. The image needs at least one pixel.
    x = std::clamp(x, 0, image.width - 1);
    y = std::clamp(y, 0, image.height - 1);
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

float Luminance(const Color& c) {
    return 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z;
}

// Edges are truncated to whole pixels and the far one is excluded: 0.25 to 0.5 of 200 columns
// covers 50 to 99. A rectangle too thin for a pixel still yields one column or row.
template <class F> void ForRect(const Texture2D& image, float x0, float y0, float x1, float y1, F&& f) {
    int ax = static_cast<int>(x0 * image.width), bx = std::max(ax + 1, static_cast<int>(x1 * image.width));
    int ay = static_cast<int>(y0 * image.height), by = std::max(ay + 1, static_cast<int>(y1 * image.height));
    for (int y = ay; y < by; y++)
        for (int x = ax; x < bx; x++)
            f(At(image, x, y));
}

Color Mean(const Texture2D& image, float x0, float y0, float x1, float y1) {
    Color sum{0.0f};
    int n = 0;
    ForRect(image, x0, y0, x1, y1, [&](const Color& c) {
        sum += c;
        n++;
    });
    return n ? sum / static_cast<float>(n) : sum;
}

float LuminanceSpread(const Texture2D& image) {
    double sum = 0.0, sq = 0.0;
    int n = 0;
    ForRect(image, 0, 0, 1, 1, [&](const Color& c) {
        double l = Luminance(c);
        sum += l;
        sq += l * l;
        n++;
    });
    double mean = sum / std::max(1, n);
    // Variance is the mean of squares minus the squared mean. On a flat image rounding can push it
    // slightly below zero, where the square root would give NaN, hence the floor at 0.
    return static_cast<float>(std::sqrt(std::max(0.0, sq / std::max(1, n) - mean * mean)));
}

int HueSectors(const Texture2D& image, float share) {
    std::array<int, 12> sectors{};
    int saturated = 0;
    ForRect(image, 0, 0, 1, 1, [&](const Color& c) {
        float mx = std::max({c.x, c.y, c.z}), mn = std::min({c.x, c.y, c.z});
        // Greyish pixels have no dependable hue, so they count neither in a sector nor in the
        // total that share refers to.
        if (mx - mn < 0.2f)
            return;
        float h;
        if (mx == c.x)
            h = std::fmod((c.y - c.z) / (mx - mn) + 6.0f, 6.0f);
        else if (mx == c.y)
            h = (c.z - c.x) / (mx - mn) + 2.0f;
        else
            h = (c.x - c.y) / (mx - mn) + 4.0f;
        // The hue runs from 0 to 6, so doubling it gives twelve sectors of 30 degrees; the upper
        // clamp keeps the index at 11 or less.
        sectors[static_cast<size_t>(std::clamp(h * 2.0f, 0.0f, 11.99f))]++;
        saturated++;
    });
    int count = 0;
    for (int s : sectors)
        if (saturated > 0 && s >= share * saturated)
            count++;
    return count;
}

float ShareNear(const Texture2D& image, const Color& color, float tolerance) {
    int near = 0, n = 0;
    ForRect(image, 0, 0, 1, 1, [&](const Color& c) {
        n++;
        if (std::abs(c.x - color.x) <= tolerance && std::abs(c.y - color.y) <= tolerance &&
            std::abs(c.z - color.z) <= tolerance)
            near++;
    });
    return n ? static_cast<float>(near) / n : 0.0f;
}

float DarkShare(const Texture2D& image, float luminance, float x0, float y0, float x1, float y1) {
    int dark = 0, n = 0;
    ForRect(image, x0, y0, x1, y1, [&](const Color& c) {
        n++;
        if (Luminance(c) < luminance)
            dark++;
    });
    return n ? static_cast<float>(dark) / n : 0.0f;
}

} // namespace PixelStats
