/*
 * Assembles the moving people and vehicles of a world and the closed paths they follow.
 * BuildWalker and BuildVehicle fit out a given root object, so they can serve as the build
 * function of a template that Keep stores. The loop makers only compute corner points; Paths turns
 * those into closed SplinePath objects. Build brings both sides together, making the paths first
 * and then handing them to the spawners with the templates listed in the Ambience.
 */
#include "content/worlds/WorldMovers.h"

#include "content/city/CityLayers.h"
#include "content/city/CityMaterials.h"
#include "content/kit/PersonAnimation.h"
#include "content/kit/Props.h"
#include "content/worlds/WorldProp.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/path/SplinePath.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "world/ambience/CharacterController.h"
#include "world/ambience/SpawnMovingCharacters.h"
#include "world/ambience/SpawnMovingObstacles.h"
#include "world/hole/Obstacle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>

namespace WorldMovers {

namespace {
// Each part is a child object of its own so that a curve can move it apart from the rest, with
// `at`, local to the root, as its pivot. The name matters: the animator finds a curve's target by
// its path and skips the curve when there is no such child.
void Part(GameObject& root, const char* name, const Vector3& at, std::shared_ptr<Mesh> mesh) {
    GameObject* part = GameObject::Create(name, root.GetTransform());
    part->GetTransform()->SetLocalPosition(at);
    part->AddComponent<MeshRenderer>(std::move(mesh), CityMaterials::Props());
}
} // namespace

void BuildWalker(GameObject& root, const WalkerLook& look, float speed, float pace) {
    root.tag = CityLayers::OBSTACLE;
    root.layer = CityLayers::OBSTACLE_LAYER;
    Part(root, "Body", Vec3::zero, look.body);
    for (float side : {-1.0f, 1.0f}) {
        const char* leg = side < 0 ? "LegL" : "LegR";
        const char* arm = side < 0 ? "ArmL" : "ArmR";
        Part(root, leg, {side * Props::PERSON_HIP_X, Props::PERSON_HIP_HEIGHT, 0.0f}, look.leg);
        Part(root, arm, {side * Props::PERSON_SHOULDER_X, Props::PERSON_SHOULDER_HEIGHT, 0.0f}, look.arm);
    }
    auto* box = root.AddComponent<BoxCollider>();
    // The box is 1.75 high and centred at 0.875, so it spans from the root's ground level to 1.75.
    // It sits on the root, so swinging limbs never change it.
    box->SetSize({0.55f, 1.75f, 0.35f});
    box->center = {0.0f, 0.875f, 0.0f};
    // The points also serve as the mass, so a look with zero or negative points still gets 1 for
    // both.
    int points = std::max(1, look.points);
    Rigidbody* body = root.AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(static_cast<float>(points));
    root.AddComponent<Obstacle>()->point = points;
    auto* follower = root.AddComponent<SplinePathFollower>();
    // The pace scales the travel and the limb swing together, so the feet keep step with the
    // ground: speed 1.2 at pace 1.5 travels at 1.8 with the animation 1.5 times as fast.
    follower->speed = speed * pace;
    auto* animator = root.AddComponent<Animator>();
    animator->controller = PersonAnimation::Controller();
    animator->speed = pace;
    animator->onlySeen = true; // it swings the limbs and bobs the body: meshes only
    root.AddComponent<CharacterController>()->anim = animator;
}

void BuildVehicle(GameObject& root, const std::shared_ptr<Mesh>& mesh, int points, float speed) {
    // A mover is never merged with the props that stand still, not even while it waits for a hole.
    WorldObstacle::Setup(root, mesh, points, Vec3::zero, 0.0f, -1);
    root.AddComponent<SplinePathFollower>()->speed = speed;
}

const Prefab* Keep(std::string path, std::function<void(GameObject&)> build) {
    // Templates live as long as the program; their addresses are handed out.
    static std::deque<Prefab> store;
    // Adding to the end of a deque leaves its elements where they are, so pointers given out
    // earlier stay valid; a vector could move them as it grows. Each call adds an entry, even for
    // a path that was kept before.
    store.push_back(Prefab{std::move(path), std::move(build)});
    return &store.back();
}

Vector3 Polar(float radius, float degrees) {
    float a = glm::radians(degrees);
    // Sine goes to x and cosine to z, so 0 degrees is +Z and 90 is +X: Polar(10, 90) gives about
    // (10, 0, 0).
    return {radius * std::sin(a), 0.0f, radius * std::cos(a)};
}

void Straight(std::vector<Vector3>& out, const Vector3& a, const Vector3& b, float step) {
    // Rounding up keeps the gaps no longer than `step`, which must be above zero: 10 metres at
    // step 4 makes 3 parts, with points at 0, 3.33 and 6.67. When a equals b, the minimum of 1
    // still yields the point a.
    int n = std::max(1, static_cast<int>(std::ceil(glm::length(b - a) / step)));
    for (int i = 0; i < n; i++)
        out.push_back(a + (b - a) * (static_cast<float>(i) / static_cast<float>(n)));
}

Loop RoundedRectangle(float minX, float maxX, float minZ, float maxZ, float corner, float step, bool reversed) {
    const Vector3 c[4] = {{minX, 0, minZ}, {maxX, 0, minZ}, {maxX, 0, maxZ}, {minX, 0, maxZ}};
    Loop loop;
    for (int i = 0; i < 4; i++) {
        Vector3 from = c[i], to = c[(i + 1) % 4];
        Vector3 along = glm::normalize(to - from);
        // Each side stops `corner` short of its ends and the curve bends across the gap. With x
        // from 0 to 20 and corner 3, the first side runs from x 3 to 17. A side must be longer
        // than twice `corner`, or its ends would swap over.
        Straight(loop.points, from + along * corner, to - along * corner, step);
        loop.points.push_back(to - along * corner);
    }
    // Reversing the list also moves the start: the loop then begins at (minX, minZ + corner), the
    // end of the fourth side.
    if (reversed)
        std::reverse(loop.points.begin(), loop.points.end());
    return loop;
}

Loop Circle(const Vector3& centre, float radius, float step, bool reversed, float start) {
    // At least 8 points keep a small circle round. Radius 10 at step 3 gives 62.83 / 3, rounded up
    // to 21 points.
    int n = std::max(8, static_cast<int>(std::ceil(6.2831853f * radius / step)));
    Loop loop;
    for (int i = 0; i < n; i++) {
        // Counting the angle backwards, rather than reversing the list, keeps the first point at
        // `start` in both directions.
        float degrees = 360.0f * static_cast<float>(reversed ? -i : i) / static_cast<float>(n);
        loop.points.push_back(centre + Polar(radius, start + degrees));
    }
    return loop;
}

Loop OutAndBack(const Vector3& a, const Vector3& b, float offset, float step) {
    Vector3 along = glm::normalize(b - a);
    // A quarter turn of `along`: heading +Z, the right is +X. From (0, 0, 0) to (0, 0, 20) with
    // offset 2, the loop goes out at x 2, rounds (0, 0, 22), returns at x -2 and rounds (0, 0,
    // -2). The two ends must differ, since a zero length has no direction.
    Vector3 right{along.z, 0.0f, -along.x};
    Loop loop;
    // Points close together round each end keep the curve from swinging wide.
    Straight(loop.points, a + right * offset, b + right * offset, step);
    loop.points.push_back(b + right * offset);
    loop.points.push_back(b + along * offset);
    Straight(loop.points, b - right * offset, a - right * offset, step);
    loop.points.push_back(a - right * offset);
    loop.points.push_back(a - along * offset);
    return loop;
}

GameObject* Paths(Transform* parent, const std::string& name, const std::vector<Loop>& loops) {
    GameObject* holder = GameObject::Create(name, parent);
    int i = 0;
    for (const Loop& loop : loops) {
        GameObject* go = GameObject::Create(fmt::format("{}{}", name, i++), holder->GetTransform());
        auto* path = go->AddComponent<SplinePath>();
        path->points = loop.points;
        // Closing joins the last point to the first, which is why the loop makers need not repeat
        // their starting point.
        path->closed = true;
    }
    return holder;
}

GameObject* Build(const Ambience& ambience, Transform* parent) {
    GameObject* root = GameObject::Create(ROOT, parent);
    Transform* r = root->GetTransform();

    GameObject* lanes = Paths(r, "LanePaths", ambience.lanes);
    // The traffic enters, a vehicle at a time: the spawner reads its paths when it wakes.
    auto* traffic = GameObject::Create("Traffic", r)->AddComponent<SpawnMovingObstacles>();
    traffic->pathsParent = lanes->GetTransform();
    traffic->pathFollowers = ambience.vehicles;
    traffic->maxFollowers = ambience.maxVehicles;
    traffic->rate = ambience.vehicleRate;

    GameObject* walks = Paths(r, "WalkPaths", ambience.walks);
    GameObject* people = GameObject::Create("People", r);
    auto* walkers = people->AddComponent<SpawnMovingCharacters>();
    walkers->characters = ambience.walkers;
    walkers->holder = people->GetTransform();
    Transform* w = walks->GetTransform();
    // The walkers take each path component with its spacing, while the traffic is given just the
    // parent of its lanes.
    for (int i = 0; i < w->GetChildCount(); i++)
        walkers->spawningCharacters.push_back(
            {w->GetChild(i)->GetGameObject()->GetComponent<SplinePath>(), ambience.walkSpacing});
    return root;
}

} // namespace WorldMovers
