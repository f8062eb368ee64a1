/*
 * Builds the fortress, its upgrade effect and its progress panel, and registers a builder for each
 * under a resource path. The fortress builder hangs the stage models, effects and an effect pool
 * under the root it is given, then passes pointers to them to the BuildFortress component that
 * runs them. The panel builder does the same for FortressProgressUI. The idle animation and the
 * material are static and shared by the fortresses built here, and the style comes from the
 * level's marker at build time, so the marker must be in place first.
 */
#include "content/templates/FortressTemplates.h"

#include "bossfight/fortress/BuildFortress.h"
#include "bossfight/fortress/FortressProgressUI.h"
#include "content/city/CityScene.h"
#include "content/kit/BossEffects.h"
#include "content/kit/Props.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "world/cameras/CustomTarget.h"
#include "world/pools/AutoDisable.h"
#include "world/pools/PoolingObject.h"

#include <fmt/format.h>

namespace {

constexpr const char* UPGRADE_EFFECT_PATH = "Effects/FortressUpgrade";
// The yard each stage stands in; the trigger covers the biggest with room to drive in.
constexpr Vector3 TRIGGER_SIZE{34.0f, 24.0f, 34.0f};

// A slow sway of the standing models; the collapse switches it off.
std::shared_ptr<const AnimatorController> IdleController() {
    // Built on first use and shared afterwards, so a change to the controller reaches every
    // fortress that uses it.
    static const auto controller = [] {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "FortressIdle";
        clip->length = 4.0f;
        clip->loop = true;
        for (int stage = 0; stage < Props::FORTRESS_STAGES; stage++) {
            TransformCurve sway;
            // The curve finds its model by this path, so it must match the "Models" object and the
            // "Stage" names given where the models are made.
            sway.path = fmt::format("Models/Stage{}", stage);
            sway.property = TransformCurve::Property::LocalEulerAngles;
            // Turns 1.5 degrees about the vertical in two seconds and back in two more. The first
            // and last keys are equal and the last sits at the clip's length, so the loop has no
            // jump.
            sway.keys = {{0.0f, Vector3{0.0f}}, {2.0f, Vector3{0.0f, 1.5f, 0.0f}}, {4.0f, Vector3{0.0f}}};
            clip->curves.push_back(sway);
        }
        auto c = std::make_shared<AnimatorController>();
        c->states.push_back(AnimatorState{"Idle", clip, 1.0f});
        c->defaultState = "Idle";
        return c;
    }();
    return controller;
}

void Stages(Transform* models, const std::shared_ptr<Material>& material) {
    // Read once, so the stages share one style; changing the marker later does not restyle a
    // fortress already built.
    Props::FortressStyle style = FortressLook::OfLevel();
    for (int stage = 0; stage < Props::FORTRESS_STAGES; stage++) {
        GameObject* go = GameObject::Create(fmt::format("Stage{}", stage), models);
        go->layer = FORTRESS_LAYER_INDEX;
        auto mesh = Props::FortressStage(stage, style);
        go->AddComponent<MeshRenderer>(mesh, material);
        // A block the size of the model, so the pieces tumble when the fortress collapses.
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(mesh->GetBounds().Size());
        // The mesh need not be centred on its origin, so the box takes the centre of the bounds as
        // well as their size.
        box->center = mesh->GetBounds().Center();
        // Kinematic, so gravity and impacts leave the model standing until the flag is cleared.
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        // The stages stand in the same spot, so just the first one starts out shown.
        go->SetActive(stage == 0);
    }
}

void BuildFortressObject(GameObject& root) {
    root.layer = FORTRESS_LAYER_INDEX;
    root.AddComponent<CustomTarget>();
    auto* trigger = root.AddComponent<BoxCollider>();
    trigger->SetSize(TRIGGER_SIZE);
    // Raised by half its height, so the box reaches from the root's ground level at 0 up to 24
    // instead of being half buried.
    trigger->center = Vector3{0.0f, TRIGGER_SIZE.y * 0.5f, 0.0f};
    trigger->SetTrigger(true);
    root.AddComponent<Rigidbody>()->SetIsKinematic(true);

    GameObject* models = GameObject::Create("Models", root.GetTransform());
    // One material for every stage: the lightning chars it, and the fortress gives it back.
    static const auto material = std::make_shared<Material>("Fortress", Colors::white);
    Stages(models->GetTransform(), material);

    GameObject* lightning = BossEffects::LightningBolt(root.GetTransform(), 70.0f);
    // Built in advance but hidden, like the smoke below; BuildFortress gets pointers to both.
    lightning->SetActive(false);
    GameObject* smoke = BossEffects::Particles(root.GetTransform(), "Smokes", BossEffects::Kind::Smoke, 6.0f);
    smoke->GetTransform()->SetLocalPosition(Vector3{0.0f, 4.0f, 0.0f});
    smoke->SetActive(false);

    GameObject* upgrades = GameObject::Create("PoolingUpgrade", root.GetTransform());
    // The object is off while the pool is added and filled in, and goes on once the prefab and the
    // count are set. Keep this order, so that the pool does not go live with empty fields.
    upgrades->SetActive(false);
    auto* pool = upgrades->AddComponent<PoolingObject>();
    // Loads what RegisterFortressTemplates registers under the same constant, so that registration
    // must have happened before a fortress is built.
    pool->objectToPool = Resources::Load(UPGRADE_EFFECT_PATH);
    pool->amountToPool = 3; // a swap every second level: three cover the quickest climb
    upgrades->SetActive(true);

    auto* animator = root.AddComponent<Animator>();
    animator->controller = IdleController();

    // Comes after the parts it points to, since the models, effects, animator and pool must exist
    // to be assigned.
    auto* fortress = root.AddComponent<BuildFortress>();
    fortress->fortress = models->GetTransform();
    fortress->lighting = lightning;
    fortress->smokes = smoke;
    fortress->anim = animator;
    fortress->poolingUpgrade = pool;
    fortress->point = 0;
}

// A dark plate between the robot's countdown and the robot's health (which comes in under it): the
// fortress icon on the left, "Fortress level N" over its bar on the right, each in its own column so
// that neither covers the other.
void BuildProgressPanel(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    // The columns follow from this size of 640 by 110. The icon takes 14 to 100 from the left,
    // while the 500 wide bar and title take 124 to 624. From the bottom, the bar takes 12 to 52
    // and the title 60 to 104.
    rt->Place(AnchorPreset::Top, Vector2{0.0f, -286.0f}, Vector2{640.0f, 110.0f});
    auto* panel = root.AddComponent<FortressProgressUI>();
    UiFactory::CreatePanel(root.GetTransform(), "Backing", UiPlace{AnchorPreset::Stretch, Vector2{0.0f}, Vector2{0.0f}},
                           Vector4{0.0f, 0.0f, 0.0f, 0.55f});
    UiFactory::CreateImage(root.GetTransform(), "Icon", SpriteId::Fortress,
                           UiPlace{AnchorPreset::Left, Vector2{14.0f, 0.0f}, Vector2{86.0f, 86.0f}});
    panel->progressBar =
        UiFactory::CreateSlider(root.GetTransform(), "Progress",
                                UiPlace{AnchorPreset::BottomRight, Vector2{-16.0f, 12.0f}, Vector2{500.0f, 40.0f}},
                                Vector4{0.2f, 0.2f, 0.25f, 0.9f}, Vector4{0.3f, 0.75f, 1.0f, 1.0f});
    // The bar is for display, so the player cannot drag it.
    panel->progressBar->interactable = false;
    // A child of the bar stretched over its whole area, so the count stays centred on it wherever
    // the bar is placed.
    panel->progressText = UiFactory::CreateText(panel->progressBar->GetTransform(), "ProgressText", "0 / 10", 30,
                                                UiPlace{AnchorPreset::Stretch, Vector2{0.0f}, Vector2{0.0f}},
                                                Vector4{1.0f}, TextAnchor::MiddleCenter, true);
    panel->levelText =
        UiFactory::CreateText(root.GetTransform(), "LevelText", "Fortress level 0", 34,
                              UiPlace{AnchorPreset::TopRight, Vector2{-16.0f, -6.0f}, Vector2{500.0f, 44.0f}},
                              Vector4{1.0f}, TextAnchor::MiddleCenter, true);
}

} // namespace

// Looks the marker up by name at each call. A missing marker and a marker without a FortressLook
// both give the castle, so callers need no check of their own.
Props::FortressStyle FortressLook::OfLevel() {
    GameObject* marker = GameObject::Find(CityScene::FORTRESS_POSITION);
    FortressLook* look = marker ? marker->GetComponent<FortressLook>() : nullptr;
    return look ? look->style : Props::FortressStyle::Castle;
}

void RegisterFortressTemplates() {
    // Registered under the constant the fortress's pool loads from; a separate literal here could
    // drift from it.
    Resources::Register(UPGRADE_EFFECT_PATH, [](GameObject& root) {
        BossEffects::Particles(root.GetTransform(), "Glitter", BossEffects::Kind::Upgrade, 8.0f);
        root.AddComponent<AutoDisable>();
    });
    Resources::Register("BuildFortressPrefabs/BuildFortress", BuildFortressObject);
    Resources::Register("BuildFortressPrefabs/FortressProgressUI", BuildProgressPanel);
}
