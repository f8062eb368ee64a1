/*
 * Supplies the city's moving life: the loops that robots walk and vehicles drive, and the prefabs
 * sent along them. Life bundles both with the header's spacing, limit and rate, and
 * ScifiLayout::Level puts the result in the level. ScifiLayout::Props calls Walks and Lanes as
 * well, to clear props off the same routes, so moving a loop here moves its cleared strip too.
 */
#include "content/scifi/ScifiAmbience.h"

#include "content/kit/ScifiProps.h"
#include "content/scifi/ScifiLayout.h"
#include "content/worlds/WorldProp.h"
#include "engine/core/Resources.h"

#include <fmt/format.h>

#include <cmath>

namespace ScifiAmbience {

namespace {
constexpr int ROBOT_LOOKS = 4;
constexpr int CAR_LOOKS = 6;

using WorldMovers::Polar;
} // namespace

std::vector<WorldMovers::Loop> Walks() {
    std::vector<WorldMovers::Loop> walks;
    // Flipped after each radius, so neighbouring walkways run opposite ways: 29 and 63.6 one way,
    // 52 the other.
    bool reversed = false;
    for (float r : WALKWAYS) {
        walks.push_back(WorldMovers::Circle(Vector3{0.0f}, r, 6.0f, reversed));
        reversed = !reversed;
    }
    return walks;
}

// Twelve loops: two for each ring and one for each of the eight avenues, which turn four units
// before the road painted by ScifiLayout::Ground ends.
std::vector<WorldMovers::Loop> Lanes() {
    using ScifiLayout::INNER_RING, ScifiLayout::OUTER_RING, ScifiLayout::ROAD_HALF_WIDTH;
    std::vector<WorldMovers::Loop> lanes;
    // Each ring one way on its inner lane and the other way on its outer one; the traffic enters the
    // inner ring on the plaza's south side, the outer ring on its north side.
    for (float ring : {INNER_RING, OUTER_RING}) {
        float start = ring == INNER_RING ? 180.0f : 0.0f;
        lanes.push_back(WorldMovers::Circle(Vector3{0.0f}, ring - LANE_OFFSET, 8.0f, true, start));
        lanes.push_back(WorldMovers::Circle(Vector3{0.0f}, ring + LANE_OFFSET, 8.0f, false, start));
    }
    // The avenues from the inner ring out past the outer one.
    for (int k = 0; k < 8; k++)
        lanes.push_back(WorldMovers::OutAndBack(Polar(INNER_RING + ROAD_HALF_WIDTH, k * 45.0f),
                                                Polar(OUTER_RING + 16.0f, k * 45.0f), 1.8f, 8.0f));
    return lanes;
}

const std::vector<const Prefab*>& Robots() {
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<const Prefab*> robots = [] {
        std::vector<const Prefab*> out;
        for (int v = 0; v < ROBOT_LOOKS; v++)
            out.push_back(WorldMovers::Keep(fmt::format("Ambience/Robot{}", v), [v](GameObject& g) {
                WorldMovers::WalkerLook look{ScifiProps::RobotBody(v), ScifiProps::RobotLeg(v), ScifiProps::RobotArm(v),
                                             WorldObstacle::PointsBySize(*ScifiProps::Robot(v))};
                // The four looks get paces of 0.9, 0.95, 1.0 and 1.05, so they drift out of step.
                WorldMovers::BuildWalker(g, look, WALK_SPEED, 0.9f + 0.05f * static_cast<float>(v));
            }));
        return out;
    }();
    return robots;
}

const std::vector<const Prefab*>& Vehicles() {
    static const std::vector<const Prefab*> vehicles = [] {
        std::vector<const Prefab*> out;
        auto add = [&out](std::string path, std::shared_ptr<Mesh> mesh) {
            // The capture shares ownership of the mesh, which therefore lives on after this list
            // is built.
            out.push_back(WorldMovers::Keep(std::move(path), [mesh](GameObject& g) {
                WorldMovers::BuildVehicle(g, mesh, WorldObstacle::PointsBySize(*mesh), DRIVE_SPEED);
            }));
        };
        // Cars, and the odd bus.
        for (int v = 0; v < CAR_LOOKS; v++)
            add(fmt::format("Ambience/HoverCar{}", v), ScifiProps::HoverCar(v));
        add("Ambience/HoverBus", ScifiProps::HoverBus());
        return out;
    }();
    return vehicles;
}

WorldMovers::Ambience Life() {
    return {.walks = Walks(),
            .walkers = Robots(),
            .walkSpacing = WALK_SPACING,
            .lanes = Lanes(),
            .vehicles = Vehicles(),
            .maxVehicles = MAX_VEHICLES,
            .vehicleRate = VEHICLE_RATE};
}

} // namespace ScifiAmbience
