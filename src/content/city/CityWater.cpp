/*
 * Gives each fountain basin a flat disc of water with a generated ripple texture. The texture,
 * material and mesh are made once, when the first fountain turns up, and shared by the rest. A
 * single extra object holds the component that moves the material's offset, so all basins flow
 * together. The texture has to tile, because both the disc's coordinates and the scrolling run
 * past its edges.
 */
#include "content/city/CityWater.h"

#include "content/city/CityProp.h"
#include "content/kit/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "world/ambience/ChangeMaterialOffset.h"

#include <cmath>
#include <numbers>

namespace CityWater {

namespace {
constexpr float RADIUS = 2.15f, LEVEL = 0.53f; // inside the basin's rim, just over its still water
constexpr int SIZE = 64;

// Soft blue ripples that tile in both directions, with a few bright crests.
std::shared_ptr<Texture2D> Ripples() {
    auto image = std::make_shared<Texture2D>();
    image->width = image->height = SIZE;
    // Four bytes per texel, red, green, blue and alpha, stored row by row.
    image->rgba.resize(SIZE * SIZE * 4);
    const float tau = 2.0f * std::numbers::pi_v<float>;
    for (int y = 0; y < SIZE; y++)
        for (int x = 0; x < SIZE; x++) {
            float u = static_cast<float>(x) / SIZE, v = static_cast<float>(y) / SIZE;
            // Each sine goes through a whole number of cycles as u or v runs from 0 to 1 (2 and 1
            // in v, 3 in u, 1 in the inner bend), which is why opposite edges meet without a seam.
            // The weights keep the wave between 0 and 1.
            float wave = 0.5f + 0.3f * std::sin(tau * (2.0f * v + 0.3f * std::sin(tau * u))) +
                         0.2f * std::sin(tau * (3.0f * u + v));
            // Only waves above 0.75 get a crest, and squaring keeps it narrow: 0.75 gives 0, 0.875
            // gives 0.25 and 1 gives 1.
            float crest = std::pow(std::max(0.0f, wave - 0.75f) * 4.0f, 2.0f);
            Color c = Palette::WATER * (0.82f + 0.25f * wave);
            uint8_t* p = &image->rgba[static_cast<size_t>(y * SIZE + x) * 4];
            // The crest can push a channel past full brightness. The cap comes before the cast,
            // because a float too large for a byte has no defined conversion.
            p[0] = static_cast<uint8_t>(std::min(255.0f, (c.x + crest * 0.5f) * 255.0f));
            p[1] = static_cast<uint8_t>(std::min(255.0f, (c.y + crest * 0.5f) * 255.0f));
            p[2] = static_cast<uint8_t>(std::min(255.0f, (c.z + crest * 0.4f) * 255.0f));
            p[3] = 255;
        }
    return image;
}

// Makes a triangle fan: one centre vertex, then 25 on the rim for 24 segments. The last rim vertex
// repeats the first position, so the final triangle closes the circle without wrapping its index.
std::shared_ptr<Mesh> Disc() {
    auto mesh = std::make_shared<Mesh>();
    const int segments = 24;
    mesh->positions.push_back({0, LEVEL, 0});
    mesh->uvs.push_back({0.5f, 0.5f});
    for (int i = 0; i <= segments; i++) {
        float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / segments;
        float x = RADIUS * std::cos(a), z = RADIUS * std::sin(a);
        mesh->positions.push_back({x, LEVEL, z});
        // One repeat of the texture spans 3 units. At the rim x = 2.15 gives 0.5 + 0.717 = 1.217,
        // so the texture must repeat rather than clamp.
        mesh->uvs.push_back({0.5f + x / 3.0f, 0.5f + z / 3.0f});
    }
    for (int i = 1; i <= segments; i++) {
        // The order centre, next, current makes the triangles face up, in line with the normals
        // set below. Swapping the last two would turn the disc over.
        mesh->indices.insert(mesh->indices.end(), {0u, static_cast<uint32_t>(i + 1), static_cast<uint32_t>(i)});
    }
    mesh->normals.assign(mesh->positions.size(), Vec3::up);
    mesh->RecalculateBounds();
    return mesh;
}
} // namespace

void AddToFountains(Transform* obstacles) {
    if (!obstacles)
        return;
    std::shared_ptr<Material> water;
    std::shared_ptr<Mesh> disc;
    const std::string fountain = CityPropName(CityPropKind::Fountain);
    for (int i = 0; i < obstacles->GetChildCount(); i++) {
        GameObject* basin = obstacles->GetChild(i)->GetGameObject();
        if (basin->name != fountain)
            continue;
        // Made on the first match, so a town without fountains gets neither a texture nor a
        // scrolling object.
        if (!water) {
            water = std::make_shared<Material>("FountainWater");
            water->SetTexture(Material::MAIN_TEX, Ripples());
            disc = Disc();
            GameObject* flow = GameObject::Create("FountainFlow");
            flow->AddComponent<ChangeMaterialOffset>()->mat = water;
        }
        // The surface becomes a child of its basin, not of the list being walked, so the child
        // count in the loop stays the same.
        GameObject* surface = GameObject::Create("Water", basin->GetTransform());
        auto* renderer = surface->AddComponent<MeshRenderer>(disc, water);
        renderer->castShadows = false;
    }
}

} // namespace CityWater
