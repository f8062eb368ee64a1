#include "content/home/HomeWorlds.h"

#include "content/city/CityMaterials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "content/kit/Props.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <fmt/format.h>

namespace HomeWorlds {

namespace {
constexpr float TAU = 6.2831853f;

struct Look {
    Color ground;
    Color plaza;
};
const Look LOOKS[COUNT] = {
    {Palette::GRASS, Palette::PLAZA},
    {Colors::Hex(0xe9d39a), Colors::Hex(0x6fc7d8)}, // sand and shallow water
    {Colors::Hex(0x3b4668), Colors::Hex(0x8ea2c8)}, // night blue and steel
};

void Prop(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh, Vector3 at, float yaw, float scale = 1.0f) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(at);
    go->GetTransform()->SetEulerAngles({0.0f, yaw, 0.0f});
    go->GetTransform()->SetLocalScale(Vector3{scale});
    go->AddComponent<MeshRenderer>(std::move(mesh), CityMaterials::Props());
}

// Faces the centre from a point on a circle.
float Facing(float angle) {
    return -glm::degrees(angle) - 90.0f;
}

void Build(GameObject& root, int world) {
    const Look& look = LOOKS[world];
    Transform* t = root.GetTransform();
    // The ground: a wide disc with a paved plaza in the middle, where the hole opens.
    MeshBuilder ground;
    ground.Cylinder({0.0f, -0.2f, 0.0f}, RADIUS * 6.0f, 0.2f, 48, look.ground);
    ground.Cylinder({0.0f, -0.19f, 0.0f}, RADIUS * 0.62f, 0.2f, 40, look.plaza);
    ground.Ring({0.0f, 0.0f, 0.0f}, RADIUS * 0.62f, RADIUS * 0.66f, 0.04f, 40, Palette::CURB);
    GameObject* g = GameObject::Create("Ground", t);
    g->AddComponent<MeshRenderer>(ground.Build(), CityMaterials::Ground())->castShadows = false;
    // A ring of town around the plaza: houses and shops behind, towers far back, trees between. The
    // side towards the camera stays low, so that nothing tall stands between the camera and the hole.
    for (int i = 0; i < 8; i++) {
        float a = TAU * (i + 0.5f) / 8.0f;
        Vector3 p{std::cos(a) * RADIUS * 1.05f, 0.0f, std::sin(a) * RADIUS * 1.05f};
        if (std::sin(a) < -0.3f)
            Prop(t, "Bush", Props::Bush(i % 3), p, static_cast<float>(i * 53), 1.6f);
        else if (i % 2 == 0)
            Prop(t, "House", Props::House(i / 2), p, Facing(a));
        else
            Prop(t, "Shop", Props::Shop(i / 2), p, Facing(a));
    }
    for (int i = 0; i < 7; i++) {
        float a = TAU * (0.08f + 0.34f * i / 6.0f); // the far half only
        Prop(t, "Tower", Props::Tower(i % 3), {std::cos(a) * RADIUS * 2.1f, 0.0f, std::sin(a) * RADIUS * 2.1f},
             Facing(a));
    }
    for (int i = 0; i < 12; i++) {
        float a = TAU * i / 12.0f;
        Prop(t, "Tree", Props::Tree(i % 3), {std::cos(a) * RADIUS * 0.78f, 0.0f, std::sin(a) * RADIUS * 0.78f},
             static_cast<float>(i * 37));
    }
    // A few things on the plaza, small enough to fall in.
    Prop(t, "Car", Props::Car(world), {-5.5f, 0.0f, 3.0f}, 30.0f);
    Prop(t, "Bench", Props::Bench(), {5.0f, 0.0f, 4.0f}, -20.0f);
    Prop(t, "Lamp", Props::Lamp(), {6.0f, 0.0f, -3.5f}, 90.0f);
    Prop(t, "Cone", Props::TrafficCone(), {-3.8f, 0.0f, -4.2f}, 0.0f);
    Prop(t, "Person", Props::Person(world), {2.8f, 0.0f, 5.6f}, 180.0f);
    Prop(t, "Hydrant", Props::Hydrant(), {-6.2f, 0.0f, -1.0f}, 0.0f);
}

std::string Path(int world) {
    return fmt::format("WorldMainHome/World{}", world);
}
} // namespace

void RegisterTemplates() {
    for (int w = 0; w < COUNT; w++)
        Resources::Register(Path(w), [w](GameObject& root) { Build(root, w); });
}

std::vector<const Prefab*> Templates() {
    RegisterTemplates();
    std::vector<const Prefab*> out;
    for (int w = 0; w < COUNT; w++)
        out.push_back(Resources::Load(Path(w)));
    return out;
}

} // namespace HomeWorlds
