#include "content/match/MatchLevel.h"

#include "bossfight/robot/RobotController.h"
#include "content/city/CityLayers.h"
#include "content/city/CityMaterials.h"
#include "content/home/HomeShowcaseLayout.h"
#include "content/hud/MatchHud.h"
#include "content/templates/FortressTemplates.h"
#include "content/sounds/MatchAudio.h"
#include "content/templates/HoleTemplates.h"
#include "content/templates/MatchTemplates.h"
#include "content/templates/RobotTemplates.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/FramingTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "match/flow/GameManager.h"
#include "services/save/DataGame.h"
#include "world/cameras/CameraController.h"
#include "world/cameras/CameraShake.h"
#include "world/player/PlayerController.h"
#include "world/resources/HoleGameResources.h"

#include <cmath>

namespace {

constexpr float ROBOT_CAMERA_PITCH = 24.0f;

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
    go->AddComponent<CameraNoise>(); // still until the robot shakes the ground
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
    // Projectiles leave through the fortress's walls and the hole's rim and never meet each other.
    Layers::Define(FORTRESS_LAYER_INDEX, FORTRESS_LAYER);
    Layers::Define(WEAPON_LAYER_INDEX, WEAPON_LAYER);
    for (int other : {FORTRESS_LAYER_INDEX, WEAPON_LAYER_INDEX, HOLE_RIM_LAYER_INDEX, CityLayers::HOLE_LAYER})
        Physics::IgnoreLayerCollision(WEAPON_LAYER_INDEX, other, true);
}

namespace {
// The robot comes in beside the fortress, across the line from the fight position, on the side
// nearer the level's middle, so that it lands inside the level and the fight camera sees it.
Vector3 RobotSide(const Vector3& fortress, const Vector3& fight) {
    Vector3 line{fortress.x - fight.x, 0.0f, fortress.z - fight.z};
    line = glm::length(line) > 0.001f ? glm::normalize(line) : Vector3{0.0f, 0.0f, 1.0f};
    Vector3 side{line.z, 0.0f, -line.x};
    return glm::dot(side, Vector3{-fortress.x, 0.0f, -fortress.z}) < 0.0f ? -side : side;
}

Vector3 At(Transform* marker, const Vector3& otherwise) {
    return marker ? marker->GetPosition() : otherwise;
}

// High up, 70 to the side: its two-second flight ends about 55 from the fortress.
Vector3 RobotStart(Transform* fortress, Transform* fight) {
    Vector3 at = At(fortress, Vector3{0.0f});
    return at + RobotSide(at, At(fight, at - Vector3{0.0f, 0.0f, 1.0f})) * 70.0f + Vector3{0.0f, 60.0f, 0.0f};
}

// The fight camera stands behind and above the hole's fight position and looks between the
// fortress and where the robot attacks it, so the robot's march on the hole stays in view.
void PlaceFightCamera(VirtualCamera* camera, Transform* fortress, Transform* fight) {
    if (!camera || !fortress || !fight)
        return;
    Vector3 hole = fight->GetPosition();
    Vector3 robot = fortress->GetPosition() + RobotSide(fortress->GetPosition(), hole) * 40.0f;
    Vector3 middle = (hole + robot) * 0.5f;
    Vector3 way{middle.x - hole.x, 0.0f, middle.z - hole.z};
    way = glm::length(way) > 0.001f ? glm::normalize(way) : Vector3{0.0f, 0.0f, 1.0f};
    Transform* t = camera->GetTransform();
    t->SetPosition(hole - way * 55.0f + Vector3{0.0f, 45.0f, 0.0f});
    t->LookAt(middle + Vector3{0.0f, 10.0f, 0.0f});
}
} // namespace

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
    controller->cameras = {match, RigCamera(rig->GetTransform(), "CamRobotArrive", 95.0f, false),
                           RigCamera(rig->GetTransform(), "CamRobotFight", 60.0f, false)};

    rig->AddComponent<CameraShake>();

    CanvasManager* hud = BuildMatchHud();
    BuildMatchAudio(hud);

    // The robot waits in the level, inactive, until the match calls it in.
    Transform* fortressAt = Marker("FortressPosition");
    Transform* fightAt = Marker("FightPos");
    RobotController* robot = nullptr;
    if (const Prefab* prefab = Resources::Load(ROBOT_PATH)) {
        GameObject* go = Instantiate(prefab, RobotStart(fortressAt, fightAt), Quat::Identity());
        go->SetActive(false);
        robot = go->GetComponent<RobotController>();
        // The arrival camera looks at the robot from low down, at its chest, to show its size.
        VirtualCamera* arrival = controller->cameras[1].Get();
        arrival->follow = go->GetTransform();
        // From the fortress's side, so the robot walking at the fortress shows its front.
        Vector3 at = At(fortressAt, Vector3{0.0f});
        Vector3 side = RobotSide(at, At(fightAt, at - Vector3{0.0f, 0.0f, 1.0f}));
        float yaw = glm::degrees(std::atan2(side.x, side.z));
        arrival->GetTransform()->SetEulerAngles({ROBOT_CAMERA_PITCH, yaw, 0.0f});
        arrival->GetTransposer()->trackedObjectOffset = Vector3{0.0f, 15.0f, 0.0f};
    }
    PlaceFightCamera(controller->cameras[2].Get(), fortressAt, fightAt);

    GameObject* managerObject = GameObject::Create("GameManager");
    auto* gm = managerObject->AddComponent<GameManager>();
    gm->camController = controller;
    gm->cam = match;
    gm->spawnPosParent = Marker("SpawnPos");
    gm->fortressPosition = fortressAt;
    gm->fightPos = fightAt;
    gm->robot = robot;
}
