// The fortress's four stage models per world, each bigger and grander than the last. The City's: a
// timber stockade, a stone keep, a castle with corner towers and a citadel around a tall central
// tower. The harbour's: palisades of pointed logs with watchtowers and a crow's nest. The future's: a
// tower of light that grows taller, with pylons around it.
#include "content/kit/Palette.h"
#include "content/kit/PropCache.h"
#include "content/kit/Props.h"

#include <algorithm>
#include <cmath>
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

constexpr Color LOG = Colors::Hex(0x8a5a32);
constexpr Color LOG_DARK = Colors::Hex(0x6a4226);
constexpr Color HULL = Colors::Hex(0xe6ebf2);
constexpr Color STEEL = Colors::Hex(0x8a94a6);
constexpr Color DECK = Colors::Hex(0x30343f);
constexpr Color NEON = Colors::Hex(0x3ff2ff);
constexpr Color NEON_PINK = Colors::Hex(0xff3fd1);

// A row of pointed logs from a to b.
void Logs(MeshBuilder& b, const Vector3& a, const Vector3& c, float height) {
    float length = glm::length(c - a);
    int count = std::max(1, static_cast<int>(length / 0.7f));
    for (int i = 0; i <= count; i++) {
        Vector3 at = a + (c - a) * (static_cast<float>(i) / static_cast<float>(count));
        float h = height * (i % 3 == 1 ? 0.92f : 1.0f);
        const Color& wood = i % 2 ? LOG : LOG_DARK;
        b.Cylinder(at, 0.34f, h, 6, wood);
        b.Cone(at + Vector3{0, h, 0}, 0.34f, 0.6f, 6, Palette::Shade(wood, 1.15f));
    }
}

// A square palisade round a yard of `half`, with a gate on the front (+Z).
void Palisade(MeshBuilder& b, float half, float height) {
    Logs(b, {-half, 0, -half}, {half, 0, -half}, height);
    Logs(b, {-half, 0, -half}, {-half, 0, half}, height);
    Logs(b, {half, 0, -half}, {half, 0, half}, height);
    Logs(b, {-half, 0, half}, {-1.9f, 0, half}, height);
    Logs(b, {1.9f, 0, half}, {half, 0, half}, height);
    b.Box({0, height + 0.2f, half}, {4.4f, 0.5f, 0.5f}, LOG_DARK);
    b.Box({0, 1.2f, half + 0.1f}, {3.0f, 2.4f, 0.2f}, Palette::DOOR);
}

// A lookout on four stilts with a plank floor, a rail and a pointed roof.
void Watchtower(MeshBuilder& b, const Vector3& base, float height, float size) {
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            b.Cylinder(base + Vector3{x, 0, z} * (size * 0.4f), 0.18f, height + 1.2f, 6, LOG_DARK);
    b.Box(base + Vector3{0, height, 0}, {size, 0.25f, size}, LOG);
    for (float side : {-0.5f, 0.5f}) {
        b.Box(base + Vector3{0, height + 0.6f, side * size}, {size, 0.5f, 0.12f}, LOG_DARK);
        b.Box(base + Vector3{side * size, height + 0.6f, 0}, {0.12f, 0.5f, size}, LOG_DARK);
    }
    b.Cone(base + Vector3{0, height + 1.2f, 0}, size * 0.8f, size * 0.7f, 4, Colors::Hex(0xd9b45a));
}

void JollyRoger(MeshBuilder& b, const Vector3& top) {
    b.Cylinder(top, 0.12f, 3.0f, 6, LOG_DARK);
    b.Box(top + Vector3{0.9f, 2.4f, 0}, {1.6f, 1.0f, 0.08f}, Colors::Hex(0x1a1a1a));
    b.Box(top + Vector3{0.9f, 2.45f, 0.05f}, {0.35f, 0.35f, 0.02f}, Palette::WHITE);
}

void PalisadeStage(MeshBuilder& b, int stage) {
    switch (stage) {
    case 0: // a stockade with a lookout
        Palisade(b, 5.0f, 3.0f);
        Watchtower(b, {0, 0, -1.5f}, 3.2f, 2.6f);
        JollyRoger(b, {0, 5.1f, -1.5f});
        break;
    case 1: // a bigger stockade, a blockhouse and two watchtowers
        Palisade(b, 7.0f, 3.6f);
        b.Box({0, 1.6f, -2.0f}, {5.0f, 3.2f, 4.0f}, LOG);
        b.Gable({0, 3.2f, -2.0f}, {5.6f, 1.8f, 4.6f}, Colors::Hex(0xd9b45a));
        for (float x : {-5.5f, 5.5f})
            Watchtower(b, {x, 0, 5.5f}, 4.2f, 2.4f);
        JollyRoger(b, {0, 5.0f, -2.0f});
        break;
    case 2: // a fort with a tower at each corner and cannons at the gate
        Palisade(b, 9.0f, 4.4f);
        for (float x : {-8.0f, 8.0f})
            for (float z : {-8.0f, 8.0f})
                Watchtower(b, {x, 0, z}, 5.2f, 2.8f);
        b.Box({0, 2.2f, -2.5f}, {7.0f, 4.4f, 5.0f}, LOG);
        b.Gable({0, 4.4f, -2.5f}, {7.6f, 2.2f, 5.6f}, Colors::Hex(0x8a3a2a));
        for (float x : {-3.5f, 3.5f}) {
            b.Box({x, 0.5f, 6.5f}, {1.0f, 1.0f, 1.6f}, LOG_DARK);
            b.Cylinder({x, 1.0f, 6.0f}, 0.3f, 0.4f, 8, Colors::Hex(0x3a3d44));
        }
        JollyRoger(b, {0, 6.6f, -2.5f});
        break;
    default: // a stronghold round a great hall, with a crow's nest on a mast above it all
        Palisade(b, 11.0f, 5.2f);
        for (float x : {-10.0f, 10.0f})
            for (float z : {-10.0f, 10.0f})
                Watchtower(b, {x, 0, z}, 6.2f, 3.2f);
        b.Box({0, 3.0f, -3.0f}, {10.0f, 6.0f, 7.0f}, LOG);
        b.Gable({0, 6.0f, -3.0f}, {10.8f, 3.0f, 7.8f}, Colors::Hex(0x8a3a2a));
        b.Cylinder({0, 9.0f, -3.0f}, 0.3f, 12.0f, 8, LOG_DARK);
        b.Cylinder({0, 19.0f, -3.0f}, 1.2f, 1.0f, 8, LOG);
        JollyRoger(b, {0, 21.0f, -3.0f});
        break;
    }
}

// A pylon of light: a steel column with glowing rings and an orb on top.
void Pylon(MeshBuilder& b, const Vector3& base, float height, float radius) {
    b.Cylinder(base, radius * 1.4f, 0.4f, 8, DECK);
    b.Frustum(base + Vector3{0, 0.4f, 0}, radius, radius * 0.7f, height, 8, STEEL);
    for (float t : {0.35f, 0.7f})
        b.Ring(base + Vector3{0, height * t, 0}, radius * 0.8f, radius * 1.25f, 0.2f, 8, NEON);
    b.Sphere(base + Vector3{0, height + 0.9f, 0}, radius * 0.9f, 8, 4, NEON_PINK);
}

// The tower: a glowing pad, a white column of `height` narrowing in tiers, neon bands and a beacon.
void LightTower(MeshBuilder& b, float height, float radius) {
    b.Cylinder({0, 0, 0}, radius + 2.5f, 0.5f, 12, DECK);
    b.Ring({0, 0.5f, 0}, radius + 1.6f, radius + 2.4f, 0.1f, 12, NEON);
    constexpr int TIERS = 3;
    float y = 0.5f, r = radius;
    for (int i = 0; i < TIERS; i++) {
        float h = height / TIERS;
        b.Frustum({0, y, 0}, r, r * 0.82f, h, 10, i % 2 ? STEEL : HULL);
        b.Ring({0, y + h, 0}, r * 0.6f, r * 1.05f, 0.3f, 10, i % 2 ? NEON : NEON_PINK);
        y += h + 0.3f;
        r *= 0.78f;
    }
    b.Box({0, height * 0.25f, radius * 0.95f}, {1.4f, 2.2f, 0.2f}, NEON); // the door
    b.Cylinder({0, y, 0}, 0.12f, 3.0f, 6, STEEL);
    b.Sphere({0, y + 3.4f, 0}, 0.6f, 8, 4, NEON);
}

void TowerStage(MeshBuilder& b, int stage) {
    switch (stage) {
    case 0:
        LightTower(b, 8.0f, 2.4f);
        break;
    case 1:
        LightTower(b, 13.0f, 3.0f);
        for (float x : {-5.5f, 5.5f})
            Pylon(b, {x, 0, 2.0f}, 5.0f, 0.6f);
        break;
    case 2:
        LightTower(b, 19.0f, 3.6f);
        for (float x : {-7.0f, 7.0f})
            for (float z : {-7.0f, 7.0f})
                Pylon(b, {x, 0, z}, 6.5f, 0.7f);
        break;
    default:
        LightTower(b, 26.0f, 4.2f);
        for (int k = 0; k < 6; k++) {
            float a = glm::radians(60.0f * k + 30.0f);
            Pylon(b, {9.0f * std::sin(a), 0, 9.0f * std::cos(a)}, 8.0f, 0.8f);
        }
        break;
    }
}
} // namespace

namespace Props {

std::shared_ptr<Mesh> FortressStage(int stage, FortressStyle style) {
    stage = std::clamp(stage, 0, FORTRESS_STAGES - 1);
    if (style == FortressStyle::Palisade)
        return CachedProp("fortress-palisade" + std::to_string(stage),
                          [stage](MeshBuilder& b) { PalisadeStage(b, stage); });
    if (style == FortressStyle::Tower)
        return CachedProp("fortress-tower" + std::to_string(stage), [stage](MeshBuilder& b) { TowerStage(b, stage); });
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
