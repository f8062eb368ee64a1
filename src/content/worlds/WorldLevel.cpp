/*
 * Turns a WorldLevelDef into a playable scene: light, camera, ground, edge, props, movers and the
 * named markers for spawns, fortress and fight. Everything is laid out on one square centred on
 * the origin, with the ground surface at y = 0 and halfSize as the shared measure for collider,
 * navigation, play area and walls. The order matters in places: layers are defined before they are
 * looked up, the ground has its collider before the edge asks for it, and the match parts come
 * last.
 */
#include "content/worlds/WorldLevel.h"

#include "content/city/CityBorder.h"
#include "content/city/CityLayers.h"
#include "content/city/CityMaterials.h"
#include "content/city/CityScene.h"
#include "content/match/MatchLevel.h"
#include "content/templates/FortressTemplates.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "world/state/PlayArea.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace WorldLevel {

// Reorders whole triangles so that higher ones are drawn first and fill the depth buffer before
// what lies beneath them. Only the first corner's height is compared, which suits flat pieces. The
// sort is stable: heights 0, 0.2, 0 become 0.2, 0, 0 with the two low ones in their old order.
// Vertices are untouched.
void SortTopFirst(Mesh& mesh) {
    std::vector<std::array<uint32_t, 3>> triangles;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        triangles.push_back({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
    std::stable_sort(triangles.begin(), triangles.end(),
                     [&](const auto& a, const auto& b) { return mesh.positions[a[0]].y > mesh.positions[b[0]].y; });
    mesh.indices.clear();
    for (const auto& t : triangles)
        mesh.indices.insert(mesh.indices.end(), t.begin(), t.end());
    // The indices were edited in place, so the mesh has to be told that its data is stale.
    mesh.MarkChanged();
}

namespace {
// The edge of the level: the square the holes keep to, and the unseen walls that keep loose objects in.
void Edge(const WorldLevelDef& def, GameObject* ground) {
    GameObject* areaObject = GameObject::Create("PlayArea");
    auto* area = areaObject->AddComponent<PlayArea>();
    area->min = Vector2{-def.halfSize};
    area->max = Vector2{def.halfSize};
    area->land = def.land;
    // The ground must already carry its collider when this runs.
    area->ground = ground->GetComponent<Collider>();
    GameObject* border = GameObject::Create("Border");
    border->layer = CityLayers::GROUND_LAYER;
    CityBorder::AddWalls(border, def.halfSize);
}
} // namespace

void Build(const WorldLevelDef& def) {
    // Has to come first, because the ground's layer is looked up by name further down.
    CityLayers::Define();
    GameObject* sunObject = GameObject::Create("Sun");
    sunObject->GetTransform()->SetEulerAngles(def.look.sunAngles);
    Light* light = sunObject->AddComponent<Light>();
    light->color = def.look.sun;
    light->intensity = def.look.sunIntensity;
    light->ambientSky = def.look.ambientSky;
    light->ambientGround = def.look.ambientGround;
    light->shadowStrength = 0.6f;

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 50.0f;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = 600.0f;
    camera->backgroundColor = def.look.sky;
    // From 34 up and 30 back, a pitch of 50 degrees meets the ground about 28.5 ahead, close to
    // the origin.
    cameraObject->GetTransform()->SetPosition({0.0f, 34.0f, -30.0f});
    cameraObject->GetTransform()->SetEulerAngles({50.0f, 0.0f, 0.0f});
    cameraObject->AddComponent<CameraBrain>();

    GameObject* ground = GameObject::Create("Ground");
    ground->layer = Layers::NameToLayer(CityLayers::GROUND);
    auto* groundRenderer = ground->AddComponent<MeshRenderer>(def.ground, CityMaterials::Ground());
    groundRenderer->castShadows = false;
    BoxCollider* slab = ground->AddComponent<BoxCollider>();
    slab->SetSize({def.halfSize * 2.0f, 1.0f, def.halfSize * 2.0f});
    // The slab is 1 thick, so lowering its centre by half puts its top exactly at y = 0, level
    // with the navigation rectangle.
    slab->center = {0.0f, -0.5f, 0.0f};
    auto* navigation = ground->AddComponent<NavMeshSurface>();
    navigation->geometry.AddGroundRectangle({-def.halfSize, -def.halfSize}, {def.halfSize, def.halfSize}, 0.0f);
    // Built from the rectangle just added, before any prop exists, so the props are not part of
    // this mesh.
    navigation->BuildNavMesh();

    Edge(def, ground);

    GameObject* obstacles = GameObject::Create(CityScene::OBSTACLES);
    for (const WorldProp& prop : def.props)
        WorldObstacle::Create(prop, def.halfSize, obstacles->GetTransform());
    WorldMovers::Build(def.ambience);

    GameObject* spawns = GameObject::Create(CityScene::SPAWN_PARENT);
    int i = 0;
    // The markers are numbered in the order of the definition's list, starting with SpawnPos0.
    for (const Vector3& p : def.spawnPoints)
        GameObject::Create(fmt::format("SpawnPos{}", i++), spawns->GetTransform())->GetTransform()->SetPosition(p);
    GameObject* fortress = GameObject::Create(CityScene::FORTRESS_POSITION);
    fortress->GetTransform()->SetPosition(def.fortressPosition);
    fortress->AddComponent<FortressLook>()->style = def.fortressStyle;
    GameObject::Create(CityScene::FIGHT_POSITION)->GetTransform()->SetPosition(def.fightPosition);
    // Runs once the ground, the props and all named markers are in the scene.
    BuildMatchParts();
}

} // namespace WorldLevel
