#include "content/city/CityBorder.h"

#include "content/city/CityLayers.h"
#include "content/city/CityLayout.h"
#include "content/city/CityMaterials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/PortableDraws.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "world/state/PlayArea.h"

#include <cmath>
#include <random>

namespace CityBorder {

namespace {
constexpr Color STONE = Colors::Hex(0xb7ab97);
constexpr Color STONE_DARK = Colors::Hex(0x8f8575);
constexpr Color SEA = Colors::Hex(0x3f9fd6);
constexpr Color SHORE = Colors::Hex(0xe6d49a);
// The edge never moves: merged on its own (past the blocks' numbers), its shadows join the cached map.
constexpr int EDGE_STATIC_GROUP = 1000;

void Flat(MeshBuilder& b, float x0, float z0, float x1, float z1, float y, const Color& c) {
    b.Quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, c);
}

// The sea: a square frame of water around the town, out to the far shore.
void Sea(MeshBuilder& b) {
    float h = CityLayout::HALF_SIZE, far = h + SEA_REACH, y = -QUAY_DROP + 0.3f;
    Flat(b, -far, -far, far, -h, y, SEA);
    Flat(b, -far, h, far, far, y, SEA);
    Flat(b, -far, -h, -h, h, y, SEA);
    Flat(b, h, -h, far, h, y, SEA);
}

// The quay's face below the street's edge and the parapet on top of it, on all four sides.
void Quay(MeshBuilder& b) {
    float h = CityLayout::HALF_SIZE, t = 0.6f;
    for (int side = 0; side < 4; side++) {
        float yaw = 90.0f * side;
        MeshBuilder wall;
        wall.Box({0.0f, -QUAY_DROP * 0.5f, h + 0.3f}, {2 * h + 1.2f, QUAY_DROP, t}, STONE_DARK);
        wall.Box({0.0f, PARAPET_HEIGHT * 0.5f, h + 0.3f}, {2 * h + 1.2f, PARAPET_HEIGHT, t}, STONE);
        // Bollards every eight metres break the long line.
        for (float x = -h + 4.0f; x < h; x += 8.0f)
            wall.Box({x, PARAPET_HEIGHT + 0.2f, h + 0.3f}, {0.7f, 0.4f, 0.8f}, STONE_DARK);
        b.Append(wall, glm::rotate(Matrix4x4(1.0f), glm::radians(yaw), Vector3{0.0f, 1.0f, 0.0f}));
    }
}

// The far shore: a beach and a ring of grassy land with rounded hills, always the same.
void FarShore(MeshBuilder& b) {
    float inner = CityLayout::HALF_SIZE + SEA_REACH, outer = inner + 260.0f;
    Flat(b, -outer, -outer, outer, -inner, -0.4f, Palette::GRASS_DARK);
    Flat(b, -outer, inner, outer, outer, -0.4f, Palette::GRASS_DARK);
    Flat(b, -outer, -inner, -inner, inner, -0.4f, Palette::GRASS_DARK);
    Flat(b, inner, -inner, outer, inner, -0.4f, Palette::GRASS_DARK);
    std::mt19937 rng(1223u);
    auto unit = [](std::mt19937& g) { return PortableDraws::Canonical(g); };
    for (int i = 0; i < 56; i++) {
        float a = 6.2831853f * (static_cast<float>(i) + unit(rng) * 0.6f) / 56.0f;
        // Out to the square's edge in that direction, then a little further.
        float reach = inner / std::max(std::abs(std::cos(a)), std::abs(std::sin(a))) + 25.0f + unit(rng) * 60.0f;
        Vector3 at{reach * std::cos(a), -0.4f, reach * std::sin(a)};
        float radius = 30.0f + unit(rng) * 35.0f;
        Color green = i % 3 == 0 ? Palette::LEAF_DARK : i % 3 == 1 ? Palette::GRASS_DARK : Palette::LEAF;
        b.Frustum(at, radius, radius * 0.35f, 18.0f + unit(rng) * 30.0f, 12, green);
    }
    // The beach at the water's far edge.
    float sand = 8.0f;
    Flat(b, -inner, -inner, inner, -inner + sand, -0.35f, SHORE);
    Flat(b, -inner, inner - sand, inner, inner, -0.35f, SHORE);
    Flat(b, -inner, -inner, -inner + sand, inner, -0.35f, SHORE);
    Flat(b, inner - sand, -inner, inner, inner, -0.35f, SHORE);
}

} // namespace

// Unseen walls just outside the edge, far taller than anything in town: loose objects stay in,
// even one that a hole at the edge squeezes up against them.
void AddWalls(GameObject* border, float halfSize) {
    float h = halfSize, height = 80.0f, t = 4.0f;
    for (int side = 0; side < 4; side++) {
        auto* wall = border->AddComponent<BoxCollider>();
        bool alongX = side < 2;
        float sign = side % 2 ? 1.0f : -1.0f;
        wall->SetSize(alongX ? Vector3{2 * h + 2 * t, height, t} : Vector3{t, height, 2 * h + 2 * t});
        wall->center = alongX ? Vector3{0.0f, height * 0.5f - 1.0f, sign * (h + t * 0.5f)}
                              : Vector3{sign * (h + t * 0.5f), height * 0.5f - 1.0f, 0.0f};
    }
}

void Build(GameObject* ground) {
    GameObject* areaObject = GameObject::Create("PlayArea");
    auto* area = areaObject->AddComponent<PlayArea>();
    area->min = Vector2{-CityLayout::HALF_SIZE};
    area->max = Vector2{CityLayout::HALF_SIZE};
    if (ground)
        area->ground = ground->GetComponent<Collider>();

    GameObject* border = GameObject::Create("Border");
    border->layer = CityLayers::GROUND_LAYER;
    static auto land = [] {
        MeshBuilder b;
        Quay(b);
        FarShore(b);
        return b.Build();
    }();
    static auto sea = [] {
        MeshBuilder b;
        Sea(b);
        return b.Build();
    }();
    border->AddComponent<MeshRenderer>(land, CityMaterials::Props())->staticGroup = EDGE_STATIC_GROUP;
    GameObject* water = GameObject::Create("Sea", border->GetTransform());
    auto* waterRenderer = water->AddComponent<MeshRenderer>(sea, CityMaterials::Props());
    waterRenderer->castShadows = false;
    waterRenderer->staticGroup = EDGE_STATIC_GROUP;
    AddWalls(border, CityLayout::HALF_SIZE);
}

} // namespace CityBorder
