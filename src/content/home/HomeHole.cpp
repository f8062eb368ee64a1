/*
 * Builds the home screen's hole and the camera that watches it, and returns the controller wired
 * to both. Build first registers two particle templates, then makes the real camera, the hole with
 * its dark disc and empty skin holder, and a virtual camera that follows the hole. The controller
 * comes after these because it is handed pointers to the rig and the skin holder. Its two effect
 * pools load the templates registered at the start, so that order must stay.
 */
#include "content/home/HomeHole.h"

#include "content/city/CityMaterials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/ParticlePresets.h"
#include "content/templates/SkinTemplates.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FramingTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/HoleOpening.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "screens/home/HoleMainController.h"
#include "screens/upgrades/ScriptableUpgradeData.h"
#include "world/pools/AutoDisable.h"
#include "world/pools/PoolingObject.h"
#include "world/resources/ScriptableSkinData.h"

namespace HomeHole {

namespace {
constexpr const char* UPGRADE_FX = "HomeFx/Upgrade";
constexpr const char* HEALTH_FX = "HomeFx/HealthUp";

void Effect(GameObject& root, const Color& color) {
    auto* p = root.AddComponent<ParticleSystem>();
    ParticlePresets::Upgrade(*p);
    p->startColor = color;
    root.AddComponent<AutoDisable>();
    // Left inactive as the last step, so the burst is not seen until something switches it on.
    root.SetActive(false);
}

// Makes a pool object under the parent for one effect. The path must already be registered when
// this runs, since the template is loaded here and not on first use.
PoolingObject* Pool(Transform* parent, const char* name, const char* path) {
    GameObject* go = GameObject::Create(name, parent);
    auto* pool = go->AddComponent<PoolingObject>();
    pool->objectToPool = Resources::Load(path);
    pool->amountToPool = 3;
    return pool;
}
} // namespace

HoleMainController* Build() {
    Resources::Register(UPGRADE_FX, [](GameObject& root) { Effect(root, Colors::Hex(0x7fd8ff)); });
    Resources::Register(HEALTH_FX, [](GameObject& root) { Effect(root, Colors::Hex(0x8cf07a)); });

    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->tag = "MainCamera";
    Camera* camera = camObject->AddComponent<Camera>();
    camera->fieldOfView = 50.0f;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = 400.0f;
    camera->backgroundColor = Colors::Hex(0x9fd8f5);
    camObject->AddComponent<CameraBrain>();

    GameObject* holeObject = GameObject::Create("HoleMain");
    holeObject->GetTransform()->SetLocalScale(Vector3{SCALE});
    auto* opening = holeObject->AddComponent<HoleOpening>();
    opening->depth = 8.0f;
    // The world models are props, not cut ground: a dark disc stands for the pit.
    static auto disc = MeshBuilder().Cylinder({0.0f, 0.0f, 0.0f}, 0.5f, 0.02f, 24, Colors::Hex(0x0d0f14)).Build();
    // The mesh is static, so a later build of the scene shares the one made first. Its radius of
    // 0.5 becomes 1.5 world units under the hole's scale of 3.
    GameObject::Create("Opening", holeObject->GetTransform())->AddComponent<MeshRenderer>(disc, CityMaterials::Props());
    GameObject* skin = GameObject::Create("Skin", holeObject->GetTransform());

    GameObject* rig = GameObject::Create("CamHome");
    rig->GetTransform()->SetEulerAngles({CAMERA_PITCH, 0.0f, 0.0f});
    auto* vcam = rig->AddComponent<VirtualCamera>();
    vcam->follow = holeObject->GetTransform();
    vcam->fieldOfView = 50.0f;
    auto* body = rig->AddComponent<FramingTransposer>();
    body->cameraDistance = CAMERA_DISTANCE;
    // Without damping the view does not glide into place when the scene opens.
    body->xDamping = body->yDamping = body->zDamping = 0.0f;
    // The hole stands a little above the middle of the screen, clear of the panel and Play.
    body->trackedObjectOffset = Vector3{0.0f, -4.5f, 0.0f};

    auto* hole = holeObject->AddComponent<HoleMainController>();
    // These fields are filled after AddComponent, so the controller's Awake cannot have seen them.
    hole->cam = vcam;
    hole->holeSkin = skin->GetTransform();
    hole->datas = ScriptableUpgradeData::Default();
    hole->poolUpgrade = Pool(holeObject->GetTransform(), "PoolingUpgrade", UPGRADE_FX);
    hole->poolHealth = Pool(holeObject->GetTransform(), "PoolingHealthUp", HEALTH_FX);
    // Awake read the distance before the camera was set: read it again.
    hole->oriCamDis = hole->GetOriCamDist();
    return hole;
}

} // namespace HomeHole
