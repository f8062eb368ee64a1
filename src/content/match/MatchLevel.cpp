#include "content/match/MatchLevel.h"

#include "content/city/CityLayers.h"
#include "content/city/CityMaterials.h"
#include "content/home/HomeShowcaseLayout.h"
#include "content/hud/MatchHud.h"
#include "content/templates/HoleTemplates.h"
#include "content/templates/MatchTemplates.h"
#include "engine/camera/FramingTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "match/flow/GameManager.h"
#include "services/save/DataGame.h"
#include "world/cameras/CameraController.h"
#include "world/player/PlayerController.h"
#include "world/resources/HoleGameResources.h"

namespace {

Transform* Marker(const char* name) {
    GameObject* go = GameObject::Find(name);
    return go ? go->GetTransform() : nullptr;
}

VirtualCamera* RigCamera(Transform* parent, const char* name, float distance, bool active) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetEulerAngles({MATCH_CAMERA_PITCH, 0.0f, 0.0f});
    auto* camera = go->AddComponent<VirtualCamera>();
    auto* body = go->AddComponent<FramingTransposer>();
    body->cameraDistance = distance;
    body->xDamping = body->yDamping = body->zDamping = 0.6f;
    go->SetActive(active);
    return camera;
}

} // namespace

void ConfigureMatchPhysics() {
    CityLayers::Define();
    // Resting objects never push each other, and a hole's parts ignore the grounds they cut.
    Physics::IgnoreLayerCollision(CityLayers::OBSTACLE_LAYER, CityLayers::OBSTACLE_LAYER, true);
    Physics::IgnoreLayerCollision(CityLayers::GROUND_LAYER, CityLayers::HOLE_LAYER, true);
    // Rims and bottom sensors only meet claimed objects: resting ones never touch them.
    Layers::Define(HOLE_RIM_LAYER_INDEX, HOLE_RIM_LAYER);
    for (int other :
         {CityLayers::OBSTACLE_LAYER, CityLayers::GROUND_LAYER, CityLayers::HOLE_LAYER, HOLE_RIM_LAYER_INDEX})
        Physics::IgnoreLayerCollision(HOLE_RIM_LAYER_INDEX, other, true);
}

void BuildMatchParts() {
    ConfigureMatchPhysics();
    RegisterMatchTemplates();
    // The saved state's keeper: the first start of the game owns item 0 of each shop category.
    GameObject::Create("DataGame")->AddComponent<DataGame>();

    GameObject* loaderObject = GameObject::Create("HoleGameResources");
    HomeShowcaseLayout::FillLoader(*loaderObject->AddComponent<HoleGameResources>());

    // The match camera (0) and the two robot cameras (1: arrival, 2: fight).
    GameObject* rig = GameObject::Create("CameraRig");
    auto* controller = rig->AddComponent<CameraController>();
    VirtualCamera* match = RigCamera(rig->GetTransform(), "CamMatch", MATCH_CAMERA_DISTANCE, true);
    controller->cameras = {match, RigCamera(rig->GetTransform(), "CamRobotArrive", 70.0f, false),
                           RigCamera(rig->GetTransform(), "CamRobotFight", 60.0f, false)};

    CanvasManager* hud = BuildMatchHud();
    (void)hud;

    GameObject* managerObject = GameObject::Create("GameManager");
    auto* gm = managerObject->AddComponent<GameManager>();
    gm->camController = controller;
    gm->cam = match;
    gm->spawnPosParent = Marker("SpawnPos");
    gm->fortressPosition = Marker("FortressPosition");
    gm->fightPos = Marker("FightPos");
}
