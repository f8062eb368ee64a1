#include "content/city/CityMovers.h"

#include "content/city/CityAmbience.h"
#include "content/city/CityObstacle.h"
#include "content/city/CityProp.h"
#include "content/kit/Props.h"
#include "content/worlds/WorldMovers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/render/MeshRenderer.h"

#include <fmt/format.h>

namespace CityMovers {

namespace {
constexpr int WALKER_VARIANTS = 12;

void BuildWalker(GameObject& root, int variant) {
    WorldMovers::WalkerLook look{Props::PersonBody(variant), Props::PersonLeg(variant), Props::PersonArm(variant),
                                 CityPropPoints(CityProp{CityPropKind::Person, variant})};
    // Each look walks at its own pace, so neighbours do not march in step.
    WorldMovers::BuildWalker(root, look, CityAmbience::WALK_SPEED, 0.9f + 0.02f * static_cast<float>(variant));
}

void BuildVehicle(GameObject& root, CityPropKind kind, int variant) {
    CityObstacle::Setup(root, CityProp{kind, variant});
    // A mover is never merged with the props that stand still, not even while it waits for a hole.
    root.GetComponent<MeshRenderer>()->staticGroup = -1;
    root.AddComponent<SplinePathFollower>()->speed = CityAmbience::DRIVE_SPEED;
}
} // namespace

const std::vector<const Prefab*>& Walkers() {
    static const std::vector<const Prefab*> walkers = [] {
        std::vector<const Prefab*> out;
        for (int v = 0; v < WALKER_VARIANTS; v++)
            out.push_back(
                WorldMovers::Keep(fmt::format("Ambience/Walker{}", v), [v](GameObject& g) { BuildWalker(g, v); }));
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
            // Named copies: a lambda may not capture a structured binding under every compiler.
            CityPropKind kind = entry.first;
            int v = entry.second;
            out.push_back(WorldMovers::Keep(fmt::format("Ambience/{}{}", CityPropName(kind), v),
                                            [kind, v](GameObject& g) { BuildVehicle(g, kind, v); }));
        }
        return out;
    }();
    return vehicles;
}

} // namespace CityMovers
