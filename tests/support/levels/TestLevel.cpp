/*
 * Builds the physical pieces of a test town out of engine components: the ground slab, complete
 * holes and the obstacles they can swallow. ConfigurePhysics comes first, then the ground, then
 * holes, since a hole copies the ground's half size and collider at the moment it is added. Boxes,
 * cylinders and walkers share one recipe for tag, layer, body and points, and are recorded in a
 * list beside the holes. Construction runs inside a BuildScope, so components wake with their
 * fields already set.
 */
#include "support/levels/TestLevel.h"

#include "content/city/CityLayers.h"
#include "content/kit/PersonAnimation.h"
#include "content/kit/ShapeMeshes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "world/ambience/CharacterController.h"
#include "world/hole/BottomOfHole.h"
#include "world/hole/DrawPolygonToCircle.h"
#include "world/hole/HoleController.h"
#include "world/hole/Obstacle.h"
#include "world/hole/OnChangePosition.h"
#include "world/hole/SwallowNames.h"

#include <random>

namespace {
constexpr int OBSTACLE = CityLayers::OBSTACLE_LAYER;
constexpr int GROUND = CityLayers::GROUND_LAYER;
constexpr int HOLE_PARTS = CityLayers::HOLE_LAYER;
constexpr int HOLE_BODY = CityLayers::HOLE_BODY_LAYER;

// A kinematic body is moved by its transform and not by forces, so the hole's parts do not fall or
// get pushed by what they touch.
Rigidbody* Kinematic(GameObject* go) {
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    return rb;
}

// The collider is added by the caller before this runs, so the body and the obstacle join an
// object that already has its shape.
Obstacle* MakeObstacle(GameObject* go, int points) {
    go->tag = SwallowNames::OBSTACLE_TAG;
    go->layer = OBSTACLE;
    go->AddComponent<Rigidbody>();
    auto* obstacle = go->AddComponent<Obstacle>();
    obstacle->point = points;
    return obstacle;
}
} // namespace

void TestLevel::ConfigurePhysics() {
    CityLayers::ConfigurePhysics();
}

void TestLevel::BuildGround(float half) {
    BuildScope scope;
    groundHalf = half;
    ground = GameObject::Create("Ground");
    ground->layer = GROUND;
    // The slab is 1 thick, so a centre at -0.5 puts its top face at y = 0, the height everything
    // else is placed against. With a half of 40 it measures 80 x 1 x 80.
    ground->GetTransform()->SetPosition({0, -0.5f, 0});
    auto* box = ground->AddComponent<BoxCollider>();
    box->SetSize({2 * half, 1, 2 * half});
    groundCollider = box;
}

HoleController* TestLevel::AddHole(const Vector3& position, float scale, const ScriptableHoleData* data,
                                   const std::string& name, int playerNum) {
    BuildScope scope;
    // Read before the hole is pushed to the list, so the first hole gets index 0 and the index
    // matches its place in the list.
    int index = static_cast<int>(holes.size());
    // The outlines live in the 2D plane, (x, y) standing for the ground's (x, z).
    GameObject* outline = GameObject::Create(name + "Outline");
    auto* holeOutline = outline->AddComponent<PolygonCollider2D>();
    auto* circle = outline->AddComponent<DrawPolygonToCircle>();
    circle->polyCollider = holeOutline;

    GameObject* groundOutline = GameObject::Create(name + "GroundOutline");
    auto* groundPaths = groundOutline->AddComponent<PolygonCollider2D>();
    const float g = groundHalf;
    // Path 0 is the outer square, taken from the half size as it is now; a later change of
    // groundHalf does not reach holes already made.
    groundPaths->SetPath(0, {{-g, -g}, {g, -g}, {g, g}, {-g, g}});

    GameObject* copy = GameObject::Create(name + "GroundCopy");
    copy->layer = GROUND;
    // A quarter turn about X lays the 2D outline flat: its y axis becomes the ground's z, and x
    // stays x.
    copy->GetTransform()->SetRotation(Quat::Euler(90, 0, 0));
    auto* copyCollider = copy->AddComponent<MeshCollider>();

    GameObject* root = GameObject::Create(name);
    root->tag = SwallowNames::HOLE_TAG;
    root->layer = HOLE_PARTS;
    root->GetTransform()->SetPosition(position);
    root->GetTransform()->SetLocalScale(Vector3(scale));
    Kinematic(root);
    auto* trigger = root->AddComponent<MeshCollider>();
    trigger->SetConvex(true);
    // Sizes are in the root's local units, so they grow with the hole: at scale 2 the radius 0.5
    // becomes 1, and the span from -4 to 1 becomes -8 to 2. Reaching above the ground lets the
    // trigger meet objects still standing on it.
    trigger->SetSharedMesh(ShapeMeshes::Prism(24, 0.5f, -4.0f, 1.0f));
    trigger->SetTrigger(true);
    auto* hole = root->AddComponent<HoleController>();
    hole->holeIndex = index;
    hole->holeDatas = data;
    hole->holeTrigger = trigger;
    hole->playerName = name;
    auto* change = root->AddComponent<OnChangePosition>();
    change->hole2DCollider = holeOutline;
    change->ground2DCollider = groundPaths;
    change->generateMeshCollider = copyCollider;
    change->groundCollider = groundCollider;
    change->playerNum = playerNum;

    GameObject* rim = GameObject::Create("Rim", root->GetTransform());
    rim->tag = SwallowNames::HOLE_COLLIDER_TAG;
    rim->layer = HOLE_BODY;
    Kinematic(rim);
    auto* rimCollider = rim->AddComponent<CompoundCollider>();
    // The wall starts at the trigger's own radius of 0.5 and goes outwards to 0.6, leaving the
    // opening free. It is a child of the root and scales with it.
    rimCollider->SetBoxes(ShapeMeshes::TubeWall(32, 0.5f, 0.6f, -7.0f, 0.0f));
    hole->holeCollider = rimCollider;

    GameObject* bottom = GameObject::Create("Bottom", root->GetTransform());
    bottom->layer = HOLE_BODY;
    Kinematic(bottom);
    auto* sensor = bottom->AddComponent<MeshCollider>();
    sensor->SetConvex(true);
    // Spans -7 to -5, wholly below the trigger's lower end at -4, so an object touches it only
    // after falling through the hole.
    sensor->SetSharedMesh(ShapeMeshes::Prism(16, 0.5f, -7.0f, -5.0f));
    sensor->SetTrigger(true);
    bottom->AddComponent<BottomOfHole>()->hole = hole;

    GameObject* skin = GameObject::Create("Skin", root->GetTransform());
    hole->holeSkin = skin;
    holes.push_back(hole);
    return hole;
}

Obstacle* TestLevel::AddBox(const Vector3& position, const Vector3& size, int points, const std::string& name) {
    BuildScope scope;
    GameObject* go = GameObject::Create(name);
    // The height in `position` is ignored: a box 2 high gets its centre at y = 1 and so stands on
    // the ground.
    go->GetTransform()->SetPosition({position.x, size.y * 0.5f, position.z});
    go->AddComponent<BoxCollider>()->SetSize(size);
    Obstacle* obstacle = MakeObstacle(go, points);
    obstacles.push_back(obstacle);
    return obstacle;
}

Obstacle* TestLevel::AddCylinder(const Vector3& position, float radius, float height, int points,
                                 const std::string& name) {
    BuildScope scope;
    GameObject* go = GameObject::Create(name);
    // No half height is added here, unlike for a box, because the prism is built upwards from its
    // origin.
    go->GetTransform()->SetPosition({position.x, 0.0f, position.z});
    auto* mesh = go->AddComponent<MeshCollider>();
    mesh->SetConvex(true);
    mesh->SetSharedMesh(ShapeMeshes::Prism(12, radius, 0.0f, height));
    Obstacle* obstacle = MakeObstacle(go, points);
    obstacles.push_back(obstacle);
    return obstacle;
}

Obstacle* TestLevel::AddWalker(const Vector3& position, const std::string& name) {
    BuildScope scope;
    // AddBox already records the obstacle in the list, so it must not be pushed again here.
    Obstacle* walker = AddBox(position, {1, 2, 1}, 2, name);
    walker->GetGameObject()->AddComponent<SplinePathFollower>();
    walker->GetGameObject()->AddComponent<Animator>()->controller = PersonAnimation::Controller();
    walker->GetGameObject()->AddComponent<CharacterController>();
    return walker;
}

void TestLevel::ScatterTown(int count, unsigned seed, float spacing) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    int side = 1;
    // Finds the smallest square grid that holds `count`: 30 objects need a side of 6, with the
    // last row partly empty when the square is larger than the count.
    while (side * side < count)
        side++;
    // Centres the grid on the origin. A side of 6 at spacing 3 starts at -7.5 and ends at 7.5.
    float start = -0.5f * spacing * static_cast<float>(side - 1);
    for (int i = 0; i < count; i++) {
        Vector3 at(start + spacing * static_cast<float>(i % side), 0.0f,
                   start + spacing * static_cast<float>(i / side));
        // Widths run from 0.3 to 1.5 and a box's depth reaches at most 1.4 times that, 2.1, which
        // stays below the default spacing of 3. The order of draws decides the town, so an added
        // or moved draw changes every later object for the same seed.
        float s = 0.3f + 1.2f * unit(rng);
        if (i % 3 == 2)
            AddCylinder(at, 0.5f * s, 0.5f + 2.0f * unit(rng), 1 + i % 4, "Cylinder" + std::to_string(i));
        else
            AddBox(at, {s, 0.4f + 2.0f * unit(rng), s * (0.6f + 0.8f * unit(rng))}, 1 + i % 5,
                   "Box" + std::to_string(i));
    }
}
