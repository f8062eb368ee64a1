#include "content/city/CityAmbience.h"

#include "content/city/CityLayout.h"
#include "content/city/CityMovers.h"
#include "content/city/CityScene.h"
#include "content/city/CityWater.h"
#include "engine/core/GameObject.h"
#include "engine/path/SplinePath.h"
#include "world/ambience/SpawnMovingCharacters.h"
#include "world/ambience/SpawnMovingObstacles.h"

#include <fmt/format.h>

#include <cmath>

namespace CityAmbience {

namespace {
// Points every `step` from a to b (a included, b left out), so long straights stay straight.
void Straight(std::vector<Vector3>& out, const Vector3& a, const Vector3& b, float step) {
    int n = std::max(1, static_cast<int>(std::ceil(glm::length(b - a) / step)));
    for (int i = 0; i < n; i++)
        out.push_back(a + (b - a) * (static_cast<float>(i) / static_cast<float>(n)));
}

// A rectangle with rounded corners, anticlockwise seen from above (or clockwise when reversed).
Loop RoundedRectangle(float minX, float maxX, float minZ, float maxZ, float corner, float step, bool reversed) {
    const Vector3 c[4] = {{minX, 0, minZ}, {maxX, 0, minZ}, {maxX, 0, maxZ}, {minX, 0, maxZ}};
    Loop loop;
    for (int i = 0; i < 4; i++) {
        Vector3 from = c[i], to = c[(i + 1) % 4];
        Vector3 along = glm::normalize(to - from);
        Straight(loop.points, from + along * corner, to - along * corner, step);
        loop.points.push_back(to - along * corner);
    }
    if (reversed)
        std::reverse(loop.points.begin(), loop.points.end());
    return loop;
}

GameObject* PathObject(Transform* parent, const std::string& name, const Loop& loop) {
    GameObject* go = GameObject::Create(name, parent);
    auto* path = go->AddComponent<SplinePath>();
    path->points = loop.points;
    path->closed = true;
    return go;
}
} // namespace

std::vector<Loop> LaneLoops() {
    std::vector<Loop> loops;
    const float end = CityLayout::HALF_SIZE - 4.0f, o = CityLayout::LANE_OFFSET;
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
            loop.points.push_back(at(-end - o, 0.0f));
            loops.push_back(std::move(loop));
        }
    return loops;
}

std::vector<Loop> SidewalkLoops() {
    std::vector<Loop> loops;
    const float inset = 0.7f;
    for (const CityLayout::Block& b : CityLayout::Blocks()) {
        if (std::abs(b.column - 2) > 1 || std::abs(b.row - 2) > 1)
            continue;
        loops.push_back(RoundedRectangle(b.minX + inset, b.maxX - inset, b.minZ + inset, b.maxZ - inset, 1.5f, 8.0f,
                                         (b.column + b.row) % 2 == 1));
    }
    return loops;
}

void Build(Transform* parent) {
    if (GameObject* props = GameObject::Find(CityScene::OBSTACLES))
        CityWater::AddToFountains(props->GetTransform());
    GameObject* root = GameObject::Create(ROOT, parent);
    Transform* r = root->GetTransform();

    GameObject* lanes = GameObject::Create("LanePaths", r);
    int i = 0;
    for (const Loop& loop : LaneLoops())
        PathObject(lanes->GetTransform(), fmt::format("Lane{}", i++), loop);
    // The traffic enters, a vehicle at a time: the spawner reads its paths when it wakes.
    auto* traffic = GameObject::Create("Traffic", r)->AddComponent<SpawnMovingObstacles>();
    traffic->pathsParent = lanes->GetTransform();
    traffic->pathFollowers = CityMovers::Vehicles();
    traffic->maxFollowers = MAX_VEHICLES;
    traffic->rate = VEHICLE_RATE;

    GameObject* walks = GameObject::Create("SidewalkPaths", r);
    GameObject* people = GameObject::Create("People", r);
    auto* walkers = people->AddComponent<SpawnMovingCharacters>();
    walkers->characters = CityMovers::Walkers();
    walkers->holder = people->GetTransform();
    i = 0;
    for (const Loop& loop : SidewalkLoops()) {
        GameObject* path = PathObject(walks->GetTransform(), fmt::format("Walk{}", i++), loop);
        walkers->spawningCharacters.push_back({path->GetComponent<SplinePath>(), WALK_SPACING});
    }
}

} // namespace CityAmbience
