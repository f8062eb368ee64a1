#include "content/city/CityMovers.h"

#include "content/city/CityAmbience.h"
#include "content/city/CityLayers.h"
#include "content/city/CityMaterials.h"
#include "content/city/CityObstacle.h"
#include "content/city/CityProp.h"
#include "content/kit/PersonAnimation.h"
#include "content/kit/Props.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "world/ambience/CharacterController.h"
#include "world/hole/Obstacle.h"

#include <fmt/format.h>

#include <deque>

namespace CityMovers {

namespace {
constexpr int WALKER_VARIANTS = 12;

void Part(GameObject& root, const char* name, const Vector3& at, std::shared_ptr<Mesh> mesh) {
    GameObject* part = GameObject::Create(name, root.GetTransform());
    part->GetTransform()->SetLocalPosition(at);
    part->AddComponent<MeshRenderer>(std::move(mesh), CityMaterials::Props());
}

void BuildWalker(GameObject& root, int variant) {
    root.tag = CityLayers::OBSTACLE;
    root.layer = CityLayers::OBSTACLE_LAYER;
    Part(root, "Body", Vec3::zero, Props::PersonBody(variant));
    for (float side : {-1.0f, 1.0f}) {
        const char* leg = side < 0 ? "LegL" : "LegR";
        const char* arm = side < 0 ? "ArmL" : "ArmR";
        Part(root, leg, {side * Props::PERSON_HIP_X, Props::PERSON_HIP_HEIGHT, 0.0f}, Props::PersonLeg(variant));
        Part(root, arm, {side * Props::PERSON_SHOULDER_X, Props::PERSON_SHOULDER_HEIGHT, 0.0f},
             Props::PersonArm(variant));
    }
    auto* box = root.AddComponent<BoxCollider>();
    box->SetSize({0.55f, 1.75f, 0.35f});
    box->center = {0.0f, 0.875f, 0.0f};
    CityProp person{CityPropKind::Person, variant};
    int points = CityPropPoints(person);
    Rigidbody* body = root.AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(static_cast<float>(std::max(1, points)));
    root.AddComponent<Obstacle>()->point = points;
    // Each look walks at its own pace, so neighbours do not march in step.
    float pace = 0.9f + 0.02f * static_cast<float>(variant);
    auto* follower = root.AddComponent<SplinePathFollower>();
    follower->speed = CityAmbience::WALK_SPEED * pace;
    auto* animator = root.AddComponent<Animator>();
    animator->controller = PersonAnimation::Controller();
    animator->speed = pace;
    animator->onlySeen = true; // it swings the limbs and bobs the body: meshes only
    root.AddComponent<CharacterController>()->anim = animator;
}

void BuildVehicle(GameObject& root, CityPropKind kind, int variant) {
    CityObstacle::Setup(root, CityProp{kind, variant});
    // A mover is never merged with the props that stand still, not even while it waits for a hole.
    root.GetComponent<MeshRenderer>()->staticGroup = -1;
    root.AddComponent<SplinePathFollower>()->speed = CityAmbience::DRIVE_SPEED;
}

// Templates live as long as the program; their addresses are handed out.
std::deque<Prefab>& Store() {
    static std::deque<Prefab> store;
    return store;
}
} // namespace

const std::vector<const Prefab*>& Walkers() {
    static const std::vector<const Prefab*> walkers = [] {
        std::vector<const Prefab*> out;
        for (int v = 0; v < WALKER_VARIANTS; v++) {
            Store().push_back(Prefab{fmt::format("Ambience/Walker{}", v), [v](GameObject& g) { BuildWalker(g, v); }});
            out.push_back(&Store().back());
        }
        return out;
    }();
    return walkers;
}

const std::vector<const Prefab*>& Vehicles() {
    static const std::vector<const Prefab*> vehicles = [] {
        // About three cars in four, then trucks, and the odd bus.
        std::vector<std::pair<CityPropKind, int>> kinds;
        for (int v = 0; v < 8; v++)
            kinds.push_back({CityPropKind::Car, v});
        kinds.push_back({CityPropKind::Truck, 0});
        kinds.push_back({CityPropKind::Truck, 2});
        kinds.push_back({CityPropKind::Bus, 0});
        std::vector<const Prefab*> out;
        for (const auto& entry : kinds) {
            CityPropKind kind = entry.first;
            int v = entry.second;
            Store().push_back(Prefab{fmt::format("Ambience/{}{}", CityPropName(kind), v),
                                     [kind, v](GameObject& g) { BuildVehicle(g, kind, v); }});
            out.push_back(&Store().back());
        }
        return out;
    }();
    return vehicles;
}

} // namespace CityMovers
