/*
 * Models small street furniture from boxes, cylinders and frustums with few sides. Each function
 * hands CachedProp a key and a lambda that fills a MeshBuilder, so the key has to tell apart
 * everything that changes the model. The foot is at y = 0; a box is placed by its centre, a
 * cylinder or frustum by its base.
 */
#include "content/kit/Palette.h"
#include "content/kit/PropCache.h"
#include "content/kit/Props.h"

#include <string>

namespace Props {

std::shared_ptr<Mesh> Bin(int variant) {
    // The key takes variant % 3 like the colour index, so variants 1 and 4 share both. The variant
    // must not be negative, as it indexes the array.
    return CachedProp("bin" + std::to_string(variant % 3), [variant](MeshBuilder& b) {
        const Color body[] = {Colors::Hex(0x3f9e5a), Colors::Hex(0x3f7fe8), Colors::Hex(0x7c8591)};
        Color c = body[variant % 3];
        b.Frustum({0, 0, 0}, 0.26f, 0.3f, 0.85f, 10, c);
        b.Frustum({0, 0.85f, 0}, 0.32f, 0.2f, 0.12f, 10, Palette::Shade(c, 0.8f));
        b.Box({0, 0.45f, 0.29f}, {0.2f, 0.08f, 0.04f}, Palette::WHITE);
    });
}

std::shared_ptr<Mesh> Hydrant() {
    return CachedProp("hydrant", [](MeshBuilder& b) {
        b.Cylinder({0, 0, 0}, 0.2f, 0.08f, 8, Palette::Shade(Palette::RED, 0.8f));
        b.Cylinder({0, 0.08f, 0}, 0.14f, 0.55f, 8, Palette::RED);
        b.Frustum({0, 0.63f, 0}, 0.16f, 0.06f, 0.15f, 8, Palette::RED);
        b.Wheel({0, 0.4f, 0}, 0.06f, 0.42f, 6, Palette::YELLOW);
    });
}

std::shared_ptr<Mesh> TrafficCone() {
    return CachedProp("cone", [](MeshBuilder& b) {
        b.Box({0, 0.03f, 0}, {0.45f, 0.06f, 0.45f}, Colors::Hex(0xff7a2f));
        // Each section starts where the last one ends, in height and in radius: 0.06 + 0.25 =
        // 0.31, then 0.41, with the tip at 0.70.
        b.Frustum({0, 0.06f, 0}, 0.17f, 0.1f, 0.25f, 8, Colors::Hex(0xff7a2f));
        b.Frustum({0, 0.31f, 0}, 0.1f, 0.075f, 0.1f, 8, Palette::WHITE);
        b.Frustum({0, 0.41f, 0}, 0.075f, 0.02f, 0.29f, 8, Colors::Hex(0xff7a2f));
    });
}

std::shared_ptr<Mesh> Mailbox() {
    return CachedProp("mailbox", [](MeshBuilder& b) {
        b.Cylinder({0, 0, 0}, 0.06f, 0.7f, 6, Palette::METAL_DARK);
        b.Box({0, 0.9f, 0}, {0.4f, 0.4f, 0.5f}, Colors::Hex(0x3f7fe8));
        b.Box({0, 1.12f, 0}, {0.44f, 0.05f, 0.54f}, Colors::Hex(0x2f5fb8));
        b.Box({0.22f, 0.95f, 0.1f}, {0.03f, 0.2f, 0.05f}, Palette::RED);
    });
}

std::shared_ptr<Mesh> Bench() {
    return CachedProp("bench", [](MeshBuilder& b) {
        for (float x : {-0.75f, 0.75f}) {
            b.Box({x, 0.2f, 0.0f}, {0.08f, 0.4f, 0.5f}, Palette::METAL_DARK);
            b.Box({x, 0.6f, -0.28f}, {0.08f, 0.5f, 0.06f}, Palette::METAL_DARK);
        }
        for (float z : {-0.15f, 0.0f, 0.15f})
            b.Box({0, 0.42f, z}, {1.8f, 0.05f, 0.12f}, Palette::WOOD);
        for (float y : {0.6f, 0.76f})
            b.Box({0, y, -0.3f}, {1.8f, 0.12f, 0.04f}, Palette::WOOD);
    });
}

std::shared_ptr<Mesh> Lamp() {
    return CachedProp("lamp", [](MeshBuilder& b) {
        b.Cylinder({0, 0, 0}, 0.18f, 0.25f, 8, Palette::METAL_DARK);
        b.Cylinder({0, 0.25f, 0}, 0.07f, 4.1f, 8, Palette::METAL_DARK);
        b.Box({0, 4.3f, 0.35f}, {0.08f, 0.08f, 0.8f}, Palette::METAL_DARK);
        b.Frustum({0, 4.05f, 0.75f}, 0.18f, 0.08f, 0.25f, 8, Palette::METAL_DARK);
        // Reaches from 3.98 to 4.06, 1 cm into the shade that starts at 4.05, so no gap shows.
        b.Cylinder({0, 3.98f, 0.75f}, 0.15f, 0.08f, 8, Colors::Hex(0xfff2b0));
    });
}

std::shared_ptr<Mesh> Fence() {
    return CachedProp("fence", [](MeshBuilder& b) {
        // The end posts' outer faces are at 1.45 + 0.05 = 1.5, flush with the 3 m rails, so panels
        // set 3 m apart join up.
        for (float x : {-1.45f, -0.5f, 0.5f, 1.45f})
            b.Box({x, 0.55f, 0}, {0.1f, 1.1f, 0.1f}, Palette::WHITE);
        for (float y : {0.35f, 0.85f})
            b.Box({0, y, 0}, {3.0f, 0.1f, 0.06f}, Palette::WHITE);
    });
}

} // namespace Props
