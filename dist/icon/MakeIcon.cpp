// Paints the game's desktop icon with the game's own sprite painter, one PNG per size, so every size
// is drawn sharp rather than scaled: a hole in a patch of lawn with a crate tipping in.
#include "engine/render/PngFile.h"
#include "engine/ui/SpritePainter.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
Texture2D Paint(int size) {
    Texture2D image;
    image.width = image.height = size;
    image.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
    SpritePainter p(image.rgba, size, 0, 0, size);
    const Vector4 lawn{0.36f, 0.74f, 0.33f, 1.0f}, road{0.55f, 0.57f, 0.62f, 1.0f};
    p.RoundedBox({0.5f, 0.5f}, {0.46f, 0.46f}, 0.12f, lawn);
    p.Capsule({0.06f, 0.22f}, {0.94f, 0.22f}, 0.06f, road);
    p.Shade(1.08f, 0.88f);
    p.Circle({0.5f, 0.54f}, 0.31f, Vector4{0.07f, 0.08f, 0.16f, 1.0f});
    p.Ring({0.5f, 0.54f}, 0.31f, 0.035f, Vector4{0.16f, 0.42f, 0.95f, 1.0f});
    p.Circle({0.5f, 0.5f}, 0.2f, Vector4{0.02f, 0.02f, 0.05f, 1.0f});
    // The crate on the rim, half over the edge.
    p.Polygon({{0.62f, 0.70f}, {0.80f, 0.64f}, {0.86f, 0.82f}, {0.68f, 0.88f}}, Vector4{0.95f, 0.66f, 0.2f, 1.0f});
    p.Capsule({0.65f, 0.79f}, {0.83f, 0.73f}, 0.012f, Vector4{0.7f, 0.42f, 0.1f, 1.0f});
    return image;
}
} // namespace

// MakeIcon OUT.png SIZE
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUT.png SIZE\n", argv[0]);
        return 2;
    }
    int size = std::atoi(argv[2]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "%s: SIZE must be 16 to 1024\n", argv[0]);
        return 2;
    }
    return WritePng(Paint(size), argv[1]) ? 0 : 1;
}
