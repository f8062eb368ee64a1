/*
 * Gives the City its moving life: it lays out closed loops for vehicles and walkers, adds water to
 * the fountains and passes the loops, movers and limits to WorldMovers. Build is the entry point
 * and calls both loop makers. The fountains are looked up under the obstacles object, so that
 * object must exist before Build runs.
 */
#include "content/city/CityAmbience.h"

#include "content/city/CityLayout.h"
#include "content/city/CityMovers.h"
#include "content/city/CityScene.h"
#include "content/city/CityWater.h"
#include "engine/core/GameObject.h"

#include <cmath>

namespace CityAmbience {

using WorldMovers::RoundedRectangle;
using WorldMovers::Straight;

std::vector<Loop> LaneLoops() {
    std::vector<Loop> loops;
    // Each end sits 4 units inside the town's edge, and the turn's outermost point reaches one
    // lane offset beyond it.
    const float end = CityLayout::HALF_SIZE - 4.0f, o = CityLayout::LANE_OFFSET;
    // Each street coordinate serves both directions, so every value yields two loops.
    for (float s : CityLayout::STREETS)
        for (int axis = 0; axis < 2; axis++) {
            // Along X at z = s, or along Z at x = s: written for X and turned for Z.
            auto at = [axis, s](float t, float across) {
                return axis == 0 ? Vector3{t, 0.0f, s + across} : Vector3{s + across, 0.0f, t};
            };
            // Points close together round the turns at the town's edge keep the curve from swinging
            // wide of the lanes on either side of them.
            Loop loop;
            loop.points.push_back(at(-end, -o));
            Straight(loop.points, at(-end + 2.0f, -o), at(end - 2.0f, -o), 20.0f);
            loop.points.push_back(at(end - 2.0f, -o));
            loop.points.push_back(at(end, -o));
            loop.points.push_back(at(end + o, 0.0f));
            loop.points.push_back(at(end, o));
            Straight(loop.points, at(end - 2.0f, o), at(-end + 2.0f, o), 20.0f);
            loop.points.push_back(at(-end + 2.0f, o));
            loop.points.push_back(at(-end, o));
            // The far turn's tip is the last point; the loop closes from here to the first point
            // at (-end, -o).
            loop.points.push_back(at(-end - o, 0.0f));
            loops.push_back(std::move(loop));
        }
    return loops;
}

std::vector<Loop> SidewalkLoops() {
    std::vector<Loop> loops;
    const float inset = 0.7f;
    for (const CityLayout::Block& b : CityLayout::Blocks()) {
        // Keeps the blocks in columns and rows 1 to 3, the three by three around block (2, 2).
        if (std::abs(b.column - 2) > 1 || std::abs(b.row - 2) > 1)
            continue;
        // The last argument alternates like a chessboard: block (2, 2) sums to 4 and gets false,
        // its neighbour (1, 2) sums to 3 and gets true.
        loops.push_back(RoundedRectangle(b.minX + inset, b.maxX - inset, b.minZ + inset, b.maxZ - inset, 1.5f, 8.0f,
                                         (b.column + b.row) % 2 == 1));
    }
    return loops;
}

void Build(Transform* parent) {
    // Without the obstacles object only the water is skipped; the vehicles and walkers are still
    // built.
    if (GameObject* props = GameObject::Find(CityScene::OBSTACLES))
        CityWater::AddToFountains(props->GetTransform());
    WorldMovers::Ambience life;
    life.lanes = LaneLoops();
    life.vehicles = CityMovers::Vehicles();
    life.maxVehicles = MAX_VEHICLES;
    life.vehicleRate = VEHICLE_RATE;
    life.walks = SidewalkLoops();
    life.walkers = CityMovers::Walkers();
    life.walkSpacing = WALK_SPACING;
    WorldMovers::Build(life, parent);
}

} // namespace CityAmbience
