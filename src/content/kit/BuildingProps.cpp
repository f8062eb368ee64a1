/*
 * Builds three kinds of building, each a stack of overlapping boxes in local space with the ground
 * at y = 0 and the front facing +Z. Each function derives a cache key from the variant and hands
 * CachedProp a lambda that fills a MeshBuilder, so sizes and colours come from the variant number
 * alone. Details such as glass, doors and slabs stick out a few centimetres from the body behind
 * them, which keeps their faces from sharing a plane with it.
 */
#include "content/kit/Palette.h"
#include "content/kit/PropCache.h"
#include "content/kit/Props.h"

#include <string>

namespace {
// Window bands and a door on the four walls of a box building standing at the origin.
void Windows(MeshBuilder& b, float width, float depth, float firstY, float floorHeight, int floors, const Color& glass,
             bool door) {
    for (int f = 0; f < floors; f++) {
        float y = firstY + f * floorHeight;
        // Roughly one pane per 2.2 units of wall: a width of 7 gives 3. The floor of 1 keeps
        // narrow walls from dividing by zero below.
        int perSide = std::max(1, static_cast<int>(width / 2.2f));
        for (int i = 0; i < perSide; i++) {
            // Pane centres sit in the middle of equal slots: width 7 with 3 panes gives about
            // -2.33, 0 and 2.33.
            float x = -width * 0.5f + (i + 0.5f) * width / perSide;
            // Leaves room for the door on the ground floor. With 3 panes, index 1 at x = 0 is
            // dropped, and its twin on the back wall goes with it.
            if (door && f == 0 && i == perSide / 2)
                continue;
            b.Box({x, y, depth * 0.5f}, {width / perSide * 0.55f, floorHeight * 0.45f, 0.08f}, glass);
            b.Box({x, y, -depth * 0.5f}, {width / perSide * 0.55f, floorHeight * 0.45f, 0.08f}, glass);
        }
        int perEnd = std::max(1, static_cast<int>(depth / 2.2f));
        for (int i = 0; i < perEnd; i++) {
            float z = -depth * 0.5f + (i + 0.5f) * depth / perEnd;
            b.Box({width * 0.5f, y, z}, {0.08f, floorHeight * 0.45f, depth / perEnd * 0.55f}, glass);
            b.Box({-width * 0.5f, y, z}, {0.08f, floorHeight * 0.45f, depth / perEnd * 0.55f}, glass);
        }
    }
    // The door is 0.1 thick against 0.08 for the glass, so its face lies slightly further out.
    if (door)
        b.Box({0, 1.05f, depth * 0.5f}, {1.2f, 2.1f, 0.1f}, Palette::DOOR);
}
} // namespace

namespace Props {

std::shared_ptr<Mesh> House(int variant) {
    return CachedProp("house" + std::to_string(variant % 8), [variant](MeshBuilder& b) {
        Color wall = Palette::Pick(Palette::WALLS, variant);
        // For variants from 0 up, the step of 3 over six roof colours lands on entry 1 when even
        // and entry 4 when odd.
        Color roof = Palette::Pick(Palette::ROOFS, variant * 3 + 1);
        bool twoFloors = variant % 2 == 1;
        // Variant 5 gives w = 8, d = 7 and h = 5.6. The window rows at 1.5 and 4.1 have to stay
        // below h.
        float w = 6.0f + (variant % 3), d = 6.0f + (variant % 2), h = twoFloors ? 5.6f : 3.2f;
        b.Box({0, 0.15f, 0}, {w + 0.3f, 0.3f, d + 0.3f}, Palette::CURB);
        b.Box({0, h * 0.5f, 0}, {w, h, d}, wall);
        Windows(b, w, d, 1.5f, 2.6f, twoFloors ? 2 : 1, Palette::WINDOW, true);
        b.Box({0, h + 0.1f, 0}, {w + 0.5f, 0.2f, d + 0.5f}, Palette::Shade(roof, 0.85f));
        // Gable runs its ridge along Z, so a quarter turn lays it along X. That is why depth comes
        // first and width last in the size below.
        b.SetTransform(glm::rotate(Matrix4x4(1.0f), glm::radians(90.0f), Vec3::up));
        b.Gable({0, h + 0.2f, 0}, {d + 0.6f, 2.4f, w + 0.6f}, roof);
        // Without the reset, the two boxes that follow would be turned with the roof.
        b.ResetTransform();
        // Starts at h + 0.8, inside the roof slope, and ends at h + 2.4, so no gap shows where it
        // comes through.
        b.Box({w * 0.25f, h + 1.6f, -d * 0.2f}, {0.6f, 1.6f, 0.6f}, Palette::Shade(wall, 0.8f));
        b.Box({0, 2.35f, d * 0.5f + 0.45f}, {1.8f, 0.12f, 0.9f}, roof);
    });
}

std::shared_ptr<Mesh> Shop(int variant) {
    return CachedProp("shop" + std::to_string(variant % 4), [variant](MeshBuilder& b) {
        Color wall = Palette::Pick(Palette::WALLS, variant + 3);
        Color awning = Palette::Pick(Palette::ROOFS, variant);
        const float w = 10.0f, d = 8.0f, h = 5.0f;
        b.Box({0, h * 0.5f, 0}, {w, h, d}, wall);
        b.Box({0, h + 0.2f, 0}, {w + 0.4f, 0.4f, d + 0.4f}, Palette::Shade(wall, 0.8f));
        b.Box({0, 1.5f, d * 0.5f}, {w * 0.8f, 2.2f, 0.1f}, Palette::WINDOW_LIGHT);
        // Its front lies 0.07 out from the wall and the display window's 0.05, so the door covers
        // the glass behind it.
        b.Box({0, 1.3f, d * 0.5f + 0.01f}, {1.4f, 2.6f, 0.12f}, Palette::DOOR);
        // Five strips of a fifth of the width, centred at -4, -2, 0, 2 and 4, span the whole front
        // and alternate in colour.
        for (int i = 0; i < 5; i++)
            b.Box({-w * 0.4f + i * w * 0.2f, 3.1f, d * 0.5f + 0.7f}, {w * 0.2f, 0.15f, 1.4f},
                  i % 2 ? Palette::WHITE : awning);
        b.Box({0, 4.2f, d * 0.5f + 0.1f}, {w * 0.5f, 0.9f, 0.15f}, awning);
        Windows(b, w, d, 3.9f, 2.0f, 0, Palette::WINDOW, false);
        b.Box({2.5f, h + 0.9f, -1.0f}, {1.6f, 1.0f, 1.4f}, Palette::METAL);
    });
}

std::shared_ptr<Mesh> Tower(int variant) {
    return CachedProp("tower" + std::to_string(variant % 6), [variant](MeshBuilder& b) {
        const int floorsOf[] = {6, 9, 12, 8, 14, 10};
        // Indexes the array directly, so the variant must not be negative here, although Pick
        // accepts one.
        int floors = floorsOf[variant % 6];
        const float floorHeight = 3.0f;
        float w = variant % 2 ? 10.0f : 11.0f, d = variant % 3 == 0 ? 10.0f : 11.0f;
        float h = floors * floorHeight + 1.0f;
        Color wall = variant % 3 == 0 ? Colors::Hex(0xe9eef2) : Palette::Pick(Palette::WALLS, variant + 5);
        Color glass = variant % 2 ? Palette::WINDOW_LIGHT : Palette::WINDOW;
        b.Box({0, 0.6f, 0}, {w + 0.8f, 1.2f, d + 0.8f}, Palette::Shade(wall, 0.75f));
        b.Box({0, h * 0.5f, 0}, {w, h, d}, wall);
        // Continuous glass bands, one per floor, slightly proud of the walls.
        for (int f = 1; f < floors; f++) {
            // Counting from floor 1 leaves the ground floor to the entrance. With 6 floors the
            // bands run from y = 4.6 to 16.6, under the top at 19.
            float y = f * floorHeight + 1.6f;
            // Two crossed boxes per floor: this one shows on the X sides, the next on the Z sides.
            // Each stops 0.6 short of the corners, which stay wall-coloured.
            b.Box({0, y, 0}, {w + 0.1f, floorHeight * 0.5f, d - 1.2f}, glass);
            b.Box({0, y, 0}, {w - 1.2f, floorHeight * 0.5f, d + 0.1f}, glass);
        }
        b.Box({0, 1.8f, d * 0.5f}, {3.0f, 2.6f, 0.2f}, Palette::WINDOW_LIGHT);
        b.Box({0, h + 0.3f, 0}, {w + 0.4f, 0.6f, d + 0.4f}, Palette::Shade(wall, 0.8f));
        b.Box({-w * 0.2f, h + 1.2f, d * 0.15f}, {3.0f, 1.8f, 2.6f}, Palette::METAL);
        if (variant % 2 == 0) {
            // Stands on the roof slab's top at h + 0.6 and ends at h + 4.6, just inside the ball.
            b.Cylinder({w * 0.25f, h + 0.6f, -d * 0.25f}, 0.12f, 4.0f, 6, Palette::METAL_DARK);
            b.Sphere({w * 0.25f, h + 4.7f, -d * 0.25f}, 0.25f, 6, 3, Palette::RED);
        }
    });
}

} // namespace Props
