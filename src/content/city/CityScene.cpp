/*
 * Assembles the City in the active scene: light, camera, ground, props, ambience, border, markers
 * and the match's own parts. Registering only stores a callback under the build index, and the
 * work happens when that callback runs Build. Much of the result is tied together by object names
 * from the header, so those names must stay in step with the code that looks them up.
 */
#include "content/city/CityScene.h"

#include "content/city/CityAmbience.h"
#include "content/city/CityBorder.h"
#include "content/city/CityGround.h"
#include "content/city/CityLayers.h"
#include "content/city/CityLayout.h"
#include "content/city/CityMaterials.h"
#include "content/city/CityObstacle.h"
#include "content/match/MatchLevel.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <fmt/format.h>

namespace CityScene {

namespace {
void Lights() {
    GameObject* sun = GameObject::Create("Sun");
    // The sun is tilted 52 degrees and turned 35 degrees sideways, so shadows fall at a slant to
    // the street grid instead of along it.
    sun->GetTransform()->SetEulerAngles({52.0f, -35.0f, 0.0f});
    Light* light = sun->AddComponent<Light>();
    light->color = Colors::Hex(0xfff4e0);
    light->intensity = 0.78f;
    light->ambientSky = Colors::Hex(0xb4c6e0);
    light->ambientGround = Colors::Hex(0x8f8a7c);
    light->shadowStrength = 0.6f;
}

void MainCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    Camera* camera = go->AddComponent<Camera>();
    camera->fieldOfView = 50.0f;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = 600.0f;
    camera->backgroundColor = Colors::Hex(0x9fd8f5);
    // Looking down on the plaza from behind, the way the match camera frames a hole.
    go->GetTransform()->SetPosition({0.0f, 34.0f, -30.0f});
    // Tilted 50 degrees down from a height of 34, the view meets the ground 34 / tan 50 = 28.5
    // ahead, at about z = -1.5, close to the plaza's centre.
    go->GetTransform()->SetEulerAngles({50.0f, 0.0f, 0.0f});
    // The match's virtual cameras drive it from here on.
    go->AddComponent<CameraBrain>();
}

// The markers are empty objects that carry only a name and a position. Spawn points are numbered
// from SpawnPos0 in the order the layout lists them, under one parent.
void Markers() {
    GameObject* spawns = GameObject::Create(SPAWN_PARENT);
    int i = 0;
    for (const Vector3& p : CityLayout::SpawnPoints()) {
        GameObject* point = GameObject::Create(fmt::format("SpawnPos{}", i++), spawns->GetTransform());
        point->GetTransform()->SetPosition(p);
    }
    // Two constants share this name: the unqualified one is the object's name from the scene
    // header, the CityLayout one is the point where it stands.
    GameObject::Create(FORTRESS_POSITION)->GetTransform()->SetPosition(CityLayout::FORTRESS_POSITION);
    GameObject::Create(FIGHT_POSITION)->GetTransform()->SetPosition(CityLayout::FIGHT_POSITION);
}
} // namespace

void Build() {
    // Layers are defined before anything else, since the ground below looks its layer up by name
    // and the props need theirs.
    CityLayers::Define();
    Lights();
    MainCamera();
    GameObject* ground = GameObject::Create("Ground");
    ground->layer = Layers::NameToLayer(CityLayers::GROUND);
    auto* groundRenderer = ground->AddComponent<MeshRenderer>(BuildCityGround(), CityMaterials::Ground());
    // The ground is the lowest surface, with nothing under it to receive a shadow, so drawing it
    // into the shadow map would be wasted work.
    groundRenderer->castShadows = false;
    CityObstacle::AddGroundBody(ground);
    // The opponents drive over the whole ground; the mesh is built once per run.
    auto* navigation = ground->AddComponent<NavMeshSurface>();
    // The only shape added here is the full 200 x 200 rectangle at height 0; no prop is cut out of
    // it. It has to be added before BuildNavMesh, which works from this geometry.
    navigation->geometry.AddGroundRectangle({-CityLayout::HALF_SIZE, -CityLayout::HALF_SIZE},
                                            {CityLayout::HALF_SIZE, CityLayout::HALF_SIZE}, 0.0f);
    navigation->BuildNavMesh();

    // All standing props hang under this one parent, so other code can reach them by walking its
    // children.
    GameObject* obstacles = GameObject::Create(OBSTACLES);
    for (const CityProp& prop : CityLayout::Props())
        CityObstacle::Create(prop, obstacles->GetTransform());
    CityAmbience::Build();
    CityBorder::Build(ground);
    Markers();
    BuildMatchParts();
}

void Register() {
    SceneManager::RegisterBuildScene(BUILD_INDEX, NAME, [] { Build(); });
}

} // namespace CityScene
