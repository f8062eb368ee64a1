/*
 * Builds a whole arena from code: physics rules, light and camera, ground with its navigation
 * mesh, a random scatter of props, then markers and match parts. Props come from a table of kinds;
 * the mesh and material of a kind are built once at unit size and shared, and the transform's
 * scale gives a prop its real dimensions. One generator seeded from `seed` supplies all the random
 * draws.
 */
#include "content/arena/ArenaLevel.h"

#include "content/city/CityLayers.h"
#include "content/city/CityMaterials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/ShapeMeshes.h"
#include "content/match/MatchLevel.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "world/hole/Obstacle.h"

#include <cmath>
#include <fmt/format.h>
#include <random>

namespace ArenaLevel {

namespace {

void LightsAndCamera() {
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({52.0f, -35.0f, 0.0f});
    Light* light = sun->AddComponent<Light>();
    light->intensity = 0.8f;
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    Camera* camera = go->AddComponent<Camera>();
    camera->fieldOfView = 50.0f;
    camera->farClipPlane = 600.0f;
    camera->backgroundColor = Colors::Hex(0x9fd8f5);
    go->AddComponent<CameraBrain>();
}

// Boxes (crates, benches, cars) and barrels, each worth more the bigger it is.
struct Kind {
    bool barrel;
    // Full width, height and depth, used as the scale of a unit-size mesh; a barrel's x and z are
    // its diameter.
    Vector3 size;
    int points;
    uint32_t color;
};
// The position in this table is the kind's index: `weights` in Build needs one entry per row, in
// the same order.
constexpr Kind KINDS[] = {
    {false, {0.8f, 0.8f, 0.8f}, 1, 0xc8874a},   {true, {0.7f, 1.2f, 0.7f}, 1, 0x4a90c8},
    {false, {1.6f, 1.0f, 1.0f}, 2, 0x8fc84a},   {true, {1.2f, 1.8f, 1.2f}, 3, 0xc84a6e},
    {false, {2.0f, 1.5f, 4.0f}, 5, 0xe0c040},   {false, {3.0f, 3.0f, 3.0f}, 8, 0x9a7fd0},
    {true, {2.4f, 5.0f, 2.4f}, 10, 0x50b0a0},   {false, {5.0f, 4.0f, 8.0f}, 20, 0xd06040},
    {false, {8.0f, 12.0f, 8.0f}, 40, 0xb0b0b8},
};

struct KindAssets {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    // Set for barrels only; boxes leave it null and use a BoxCollider.
    std::shared_ptr<CollisionMesh> collision;
};

const KindAssets& Assets(int k) {
    // Built on the first call and not changed afterwards, so the returned reference stays valid.
    // `k` must be a valid index into KINDS.
    static std::vector<KindAssets> all = [] {
        std::vector<KindAssets> out;
        for (const Kind& kind : KINDS) {
            KindAssets a;
            MeshBuilder b;
            if (kind.barrel) {
                b.Cylinder(Vector3{0.0f}, 0.5f, 1.0f, 12, Colors::white);
                a.collision = ShapeMeshes::Prism(12, 0.5f, 0.0f, 1.0f);
            } else {
                b.Box(Vector3{0.0f, 0.5f, 0.0f}, Vector3{1.0f}, Colors::white);
            }
            a.mesh = b.Build();
            a.material = std::make_shared<Material>("Arena prop", Colors::Hex(kind.color));
            out.push_back(a);
        }
        return out;
    }();
    return all[k];
}

void Prop(Transform* parent, int k, const Vector3& at, float yaw, int index) {
    const Kind& kind = KINDS[k];
    GameObject* go = GameObject::Create(fmt::format("Prop{}", index), parent);
    go->tag = CityLayers::OBSTACLE;
    go->layer = CityLayers::OBSTACLE_LAYER;
    go->GetTransform()->SetPosition(at);
    go->GetTransform()->SetEulerAngles({0.0f, yaw, 0.0f});
    go->GetTransform()->SetLocalScale(kind.size);
    const KindAssets& a = Assets(k);
    if (kind.barrel) {
        auto* mesh = go->AddComponent<MeshCollider>();
        mesh->SetConvex(true);
        mesh->SetSharedMesh(a.collision);
    } else {
        auto* box = go->AddComponent<BoxCollider>();
        // The box mesh is centred half a unit up, with its base at the object's origin, so the
        // collider is raised by the same amount to match it.
        box->center = Vector3{0.0f, 0.5f, 0.0f};
    }
    go->AddComponent<Rigidbody>();
    go->AddComponent<Obstacle>()->point = kind.points;
    go->AddComponent<MeshRenderer>(a.mesh, a.material);
}

void Ground() {
    GameObject* ground = GameObject::Create("Ground");
    ground->layer = CityLayers::GROUND_LAYER;
    // One unit thick and centred at -0.5, which puts the top face at y = 0, where props and
    // markers are placed.
    ground->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<BoxCollider>()->SetSize({2 * HALF_SIZE, 1.0f, 2 * HALF_SIZE});
    static auto mesh =
        MeshBuilder().Box(Vector3{0.0f}, Vector3{2 * HALF_SIZE, 1.0f, 2 * HALF_SIZE}, Colors::white).Build();
    ground->AddComponent<MeshRenderer>(mesh, CityMaterials::Ground())->castShadows = false;
    auto* navigation = ground->AddComponent<NavMeshSurface>();
    // The bare square at the height of the ground's top has to be added before the navigation mesh
    // is built; props are not added to it.
    navigation->geometry.AddGroundRectangle({-HALF_SIZE, -HALF_SIZE}, {HALF_SIZE, HALF_SIZE}, 0.0f);
    navigation->BuildNavMesh();
}

void Markers() {
    GameObject* spawns = GameObject::Create("SpawnPos");
    // Only the first point lies in the circle Build keeps free; the other three are about 42 from
    // the centre, where props may stand.
    const Vector3 points[] = {{0, 0, 0}, {-30, 0, -30}, {30, 0, 30}, {30, 0, -30}};
    for (int i = 0; i < 4; i++)
        GameObject::Create(fmt::format("SpawnPos{}", i), spawns->GetTransform())
            ->GetTransform()
            ->SetPosition(points[i]);
    GameObject::Create("FortressPosition")->GetTransform()->SetPosition({0.0f, 0.0f, 60.0f});
    GameObject::Create("FightPos")->GetTransform()->SetPosition({0.0f, 0.0f, 40.0f});
}

} // namespace

void Build(int obstacleCount, unsigned seed) {
    ConfigureMatchPhysics();
    LightsAndCamera();
    Ground();
    GameObject* parent = GameObject::Create("Obstacles");
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Small things are common, big ones rare; none in the spawn circle in the middle.
    const float weights[] = {26, 22, 16, 12, 9, 6, 4, 3, 2};
    // The weights sum to 100, so they read as percentages: of 1200 objects about 312 are of kind 0
    // and about 24 of kind 8.
    std::discrete_distribution<int> pick(std::begin(weights), std::end(weights));
    int placed = 0;
    // The cap of 20 tries per object guarantees an end; the clear circle rejects under 2% of
    // positions, so the count is normally reached.
    for (int attempt = 0; placed < obstacleCount && attempt < obstacleCount * 20; attempt++) {
        float x = (unit(rng) * 2.0f - 1.0f) * (HALF_SIZE - 8.0f);
        float z = (unit(rng) * 2.0f - 1.0f) * (HALF_SIZE - 8.0f);
        if (std::hypot(x, z) < 12.0f)
            continue;
        Prop(parent->GetTransform(), pick(rng), {x, 0.0f, z}, unit(rng) * 360.0f, placed);
        placed++;
    }
    Markers();
    BuildMatchParts();
}

} // namespace ArenaLevel
