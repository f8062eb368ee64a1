// The fortress's four stage models, each bigger and grander than the last: a timber stockade, a
// stone keep, a castle with corner towers and a citadel around a tall central tower.
#include "content/kit/Palette.h"
#include "content/kit/PropCache.h"
#include "content/kit/Props.h"

#include <algorithm>
#include <string>

namespace {
constexpr Color STONE = Colors::Hex(0xc9c2b4);
constexpr Color STONE_DARK = Colors::Hex(0x9d9587);
constexpr Color BANNER = Colors::Hex(0x3f7fe8);

// Square crenellations along the top edge of a wall of `length` centred at `center`, along X or Z.
void Crenels(MeshBuilder& b, const Vector3& center, float length, bool alongX, float size, const Color& c) {
    int count = std::max(2, static_cast<int>(length / (size * 2.0f)));
    for (int i = 0; i < count; i++) {
        float offset = -length * 0.5f + (i + 0.5f) * length / count;
        Vector3 at = center + (alongX ? Vector3{offset, 0, 0} : Vector3{0, 0, offset});
        b.Box(at + Vector3{0, size * 0.5f, 0}, Vector3{size}, c);
    }
}

// Four walls around a square yard with crenels on top and a gate on the front (+Z).
void Walls(MeshBuilder& b, float half, float height, float thickness, const Color& wall, const Color& top) {
    float len = half * 2.0f;
    b.Box({0, height * 0.5f, -half}, {len, height, thickness}, wall);
    b.Box({-half, height * 0.5f, 0}, {thickness, height, len}, wall);
    b.Box({half, height * 0.5f, 0}, {thickness, height, len}, wall);
    // The front wall in two halves around the gate.
    float side = (len - 3.0f) * 0.5f;
    b.Box({-half + side * 0.5f, height * 0.5f, half}, {side, height, thickness}, wall);
    b.Box({half - side * 0.5f, height * 0.5f, half}, {side, height, thickness}, wall);
    b.Box({0, height - 0.6f, half}, {3.2f, 1.2f, thickness}, wall);
    b.Box({0, 1.2f, half + 0.05f}, {3.0f, 2.4f, 0.2f}, Palette::DOOR);
    Crenels(b, {0, height, -half}, len, true, 0.7f, top);
    Crenels(b, {-half, height, 0}, len, false, 0.7f, top);
    Crenels(b, {half, height, 0}, len, false, 0.7f, top);
}

void Turret(MeshBuilder& b, const Vector3& base, float radius, float height, const Color& wall, const Color& roof) {
    b.Cylinder(base, radius, height, 10, wall);
    b.Cylinder(base + Vector3{0, height, 0}, radius * 1.15f, 0.8f, 10, Palette::Shade(wall, 0.9f));
    b.Cone(base + Vector3{0, height + 0.8f, 0}, radius * 1.25f, radius * 2.0f, 10, roof);
    b.Box(base + Vector3{0, height * 0.6f, radius}, {0.6f, 1.2f, 0.1f}, Palette::WINDOW);
}

void Flag(MeshBuilder& b, const Vector3& top) {
    b.Cylinder(top, 0.12f, 3.0f, 6, Palette::METAL_DARK);
    b.Box(top + Vector3{0.9f, 2.4f, 0}, {1.6f, 1.0f, 0.08f}, BANNER);
}
} // namespace

namespace Props {

std::shared_ptr<Mesh> FortressStage(int stage) {
    stage = std::clamp(stage, 0, FORTRESS_STAGES - 1);
    return CachedProp("fortress" + std::to_string(stage), [stage](MeshBuilder& b) {
        switch (stage) {
        case 0: // a timber stockade with a watch hut
            Walls(b, 5.0f, 3.0f, 0.6f, Palette::WOOD, Palette::Shade(Palette::WOOD, 0.8f));
            b.Box({0, 2.0f, -1.0f}, {4.0f, 4.0f, 4.0f}, Palette::Shade(Palette::WOOD, 1.1f));
            b.Gable({0, 4.0f, -1.0f}, {4.6f, 2.0f, 4.6f}, Palette::RED);
            Flag(b, {0, 6.0f, -1.0f});
            break;
        case 1: // a stone keep
            Walls(b, 7.0f, 4.0f, 0.9f, STONE, STONE_DARK);
            b.Box({0, 4.0f, -1.5f}, {6.0f, 8.0f, 6.0f}, STONE);
            Crenels(b, {0, 8.0f, -4.5f}, 6.0f, true, 0.8f, STONE_DARK);
            Crenels(b, {0, 8.0f, 1.5f}, 6.0f, true, 0.8f, STONE_DARK);
            Flag(b, {0, 8.0f, -1.5f});
            break;
        case 2: // a castle with four corner towers
            Walls(b, 9.0f, 5.0f, 1.1f, STONE, STONE_DARK);
            for (float x : {-9.0f, 9.0f})
                for (float z : {-9.0f, 9.0f})
                    Turret(b, {x, 0, z}, 1.8f, 8.0f, STONE, Palette::ROOFS[1]);
            b.Box({0, 5.0f, -2.0f}, {8.0f, 10.0f, 8.0f}, STONE);
            Crenels(b, {0, 10.0f, -6.0f}, 8.0f, true, 0.9f, STONE_DARK);
            Crenels(b, {0, 10.0f, 2.0f}, 8.0f, true, 0.9f, STONE_DARK);
            Flag(b, {0, 10.0f, -2.0f});
            break;
        default: // a citadel around a tall central tower
            Walls(b, 11.0f, 6.0f, 1.3f, STONE, STONE_DARK);
            for (float x : {-11.0f, 11.0f})
                for (float z : {-11.0f, 11.0f})
                    Turret(b, {x, 0, z}, 2.2f, 10.0f, STONE, Palette::ROOFS[0]);
            for (float x : {-4.0f, 4.0f})
                Turret(b, {x, 0, -4.0f}, 2.0f, 13.0f, STONE_DARK, Palette::ROOFS[3]);
            Turret(b, {0, 0, -1.0f}, 3.2f, 19.0f, STONE, Palette::YELLOW);
            Flag(b, {0, 25.5f, -1.0f});
            break;
        }
    });
}

} // namespace Props
