#include "content/pirate/PirateAmbience.h"

#include "content/kit/PirateProps.h"
#include "content/pirate/PirateLayout.h"
#include "content/worlds/WorldProp.h"
#include "engine/core/Resources.h"

#include <fmt/format.h>

#include <cmath>

namespace PirateAmbience {

namespace {
constexpr int CREW_LOOKS = 8;
constexpr int CART_LOOKS = 3;

using WorldMovers::Polar;
} // namespace

std::vector<WorldMovers::Loop> Walks() {
    using WorldMovers::Circle;
    // Round the village one way, along the beach the other, so the crew meets itself.
    std::vector<WorldMovers::Loop> walks{Circle(Vector3{0.0f}, VILLAGE_WALK, 6.0f, false),
                                         Circle(Vector3{0.0f}, BEACH_WALK, 6.0f, true)};
    // Out to the end of each dock and back, down its middle, clear of the cargo on its sides.
    for (const PirateLayout::Dock& d : PirateLayout::DOCKS)
        walks.push_back(WorldMovers::OutAndBack(d.from - d.dir * 2.0f, d.from + d.dir * (d.length - 3.0f), 0.5f, 4.0f));
    return walks;
}

std::vector<WorldMovers::Loop> Lanes() {
    std::vector<WorldMovers::Loop> lanes;
    for (int k = 0; k < 4; k++)
        lanes.push_back(WorldMovers::OutAndBack(Polar(k == 0 ? CART_FROM_NORTH : CART_FROM, k * 90.0f),
                                                Polar(CART_TO, k * 90.0f), CART_OFFSET, 6.0f));
    return lanes;
}

const std::vector<const Prefab*>& Crew() {
    static const std::vector<const Prefab*> crew = [] {
        std::vector<const Prefab*> out;
        for (int v = 0; v < CREW_LOOKS; v++)
            out.push_back(WorldMovers::Keep(fmt::format("Ambience/Pirate{}", v), [v](GameObject& g) {
                WorldMovers::WalkerLook look{PirateProps::PirateBody(v), PirateProps::PirateLeg(v),
                                             PirateProps::PirateArm(v),
                                             WorldObstacle::PointsBySize(*PirateProps::Pirate(v))};
                // A wooden leg slows a pirate down; the rest keep their own pace, so none march in step.
                float pace = v % 3 == 0 ? 0.75f : 0.9f + 0.03f * static_cast<float>(v);
                WorldMovers::BuildWalker(g, look, WALK_SPEED, pace);
            }));
        return out;
    }();
    return crew;
}

const std::vector<const Prefab*>& Carts() {
    static const std::vector<const Prefab*> carts = [] {
        std::vector<const Prefab*> out;
        for (int v = 0; v < CART_LOOKS; v++)
            out.push_back(WorldMovers::Keep(fmt::format("Ambience/Cart{}", v), [v](GameObject& g) {
                auto mesh = PirateProps::Cart(v);
                WorldMovers::BuildVehicle(g, mesh, WorldObstacle::PointsBySize(*mesh), CART_SPEED);
            }));
        return out;
    }();
    return carts;
}

WorldMovers::Ambience Life() {
    return {.walks = Walks(),
            .walkers = Crew(),
            .walkSpacing = WALK_SPACING,
            .lanes = Lanes(),
            .vehicles = Carts(),
            .maxVehicles = MAX_CARTS,
            .vehicleRate = CART_RATE};
}

} // namespace PirateAmbience
