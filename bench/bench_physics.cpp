// The physics step of a match: moving holes over a town of resting objects with some falling, the
// rebuild of one hole's ground copy and its patch following the hole, the triangulation of a ground
// copy alone, how the step grows with the town, and the same scene in raw Bullet for comparison.
#include "content/kit/ShapeMeshes.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/FilledShape.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "support/levels/TestLevel.h"
#include "world/hole/HoleController.h"
#include "world/hole/OnChangePosition.h"
#include "world/hole/ScriptableHoleData.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {
constexpr int HOLES = 9;
constexpr int FALLING = 50;
constexpr float STEP = 0.02f;
constexpr float SPACING = 2.6f;
constexpr float GROUND_HALF = 90.0f; // room for 4,000 objects

// Where hole i is at step n: each circles its own spot of the town.
Vector3 HolePath(int i, int n) {
    float cx = -20.0f + 20.0f * static_cast<float>(i % 3);
    float cz = -20.0f + 20.0f * static_cast<float>(i / 3);
    float t = static_cast<float>(n) * 0.05f + static_cast<float>(i);
    return {cx + 6.0f * std::cos(t), 0.0f, cz + 6.0f * std::sin(t)};
}

// Falling boxes drop beside the town and start over once far below, so 50 are always in the air.
Vector3 FallStart(int i) {
    return {GROUND_HALF + 10.0f + 2.0f * static_cast<float>(i % 10), 5.0f + 3.0f * static_cast<float>(i / 10), 0.0f};
}

// The town on our engine: resting objects (size 1.89) too big for the holes (1.75) to take (so the scene stays the
// same while it is measured), nine moving holes with their parts, and the falling boxes.
struct GameScene {
    Engine engine;
    PhysicsWorld* world = nullptr;
    ScriptableHoleData table;
    TestLevel level;
    std::vector<Rigidbody*> falling;
    int step = 0;

    explicit GameScene(int objects) {
        Debug::SetConsoleEnabled(false);
        Layers::ResetToDefaults();
        engine.fixedFrameTime = STEP; // one physics step per frame
        world = PhysicsWorld::Install(engine);
        table.holeLevels = {{0, 1.0f}};
        TestLevel::ConfigurePhysics();
        level.BuildGround(GROUND_HALF);
        int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(objects))));
        float start = -0.5f * SPACING * static_cast<float>(side - 1);
        for (int i = 0; i < objects; i++)
            level.AddBox(
                {start + SPACING * static_cast<float>(i % side), 0, start + SPACING * static_cast<float>(i / side)},
                {2.0f, 1.0f + 0.5f * static_cast<float>(i % 3), 2.0f});
        for (int i = 0; i < HOLES; i++)
            level.AddHole(HolePath(i, 0), 2.0f, &table, "Hole" + std::to_string(i));
        for (int i = 0; i < FALLING; i++) {
            BuildScope scope;
            GameObject* go = GameObject::Create("Falling");
            go->GetTransform()->SetPosition(FallStart(i));
            go->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
            falling.push_back(go->AddComponent<Rigidbody>());
        }
        engine.RunFor(3.0f); // resting objects fall asleep
    }
    void MoveHolesAndRecycle() {
        step++;
        for (int i = 0; i < HOLES; i++)
            level.holes[static_cast<size_t>(i)]->GetTransform()->SetPosition(HolePath(i, step));
        for (size_t i = 0; i < falling.size(); i++)
            if (falling[i]->GetTransform()->GetPosition().y < -40.0f) {
                falling[i]->GetTransform()->SetPosition(FallStart(static_cast<int>(i)));
                falling[i]->SetVelocity(Vector3(0.0f));
            }
    }
};

// The physics system alone: sync, Bullet, events and the holes' trigger callbacks.
void PhysicsStep(benchmark::State& state) {
    GameScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.MoveHolesAndRecycle();
        scene.world->FixedStep(STEP);
    }
    state.counters["awake"] = scene.world->GetAwakeBodyCount();
    state.counters["colliders"] = scene.world->GetColliderCount();
}
BENCHMARK(PhysicsStep)->Arg(1000)->Arg(250)->Arg(500)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// A whole frame with one physics step, the nine ground-copy rebuilds included.
void MatchFrame(benchmark::State& state) {
    GameScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.MoveHolesAndRecycle();
        scene.engine.Step();
    }
}
BENCHMARK(MatchFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One hole's ground copy: outline, triangulation and the new collision shape.
void GroundCopyRebuild(benchmark::State& state) {
    GameScene scene(0);
    HoleController* hole = scene.level.holes[0];
    auto* change = hole->GetComponent<OnChangePosition>();
    for (auto _ : state) {
        scene.step++;
        hole->GetTransform()->SetPosition(HolePath(0, scene.step));
        change->FixedUpdate();
        scene.world->Sync();
    }
    state.counters["triangles"] = change->generatedMesh ? change->generatedMesh->TriangleCount() : 0;
}
BENCHMARK(GroundCopyRebuild)->Unit(benchmark::kMicrosecond);

// A hole's patch of ground following it, as in a match: outlines moved as a whole keep their
// triangles and the collider moves its built shape (0); an opening that grows every step is
// triangulated and built again (1); the same at the level's edge, where the patch is clipped and the
// opening reaches past it (2).
void GroundPatchFollow(benchmark::State& state) {
    bool grow = state.range(0) >= 1;
    bool atEdge = state.range(0) == 2;
    constexpr float LEVEL_EDGE = 30.0f;
    Debug::SetConsoleEnabled(false);
    Engine engine;
    PhysicsWorld* world = PhysicsWorld::Install(engine);
    PolygonCollider2D* paths;
    MeshCollider* copy;
    {
        BuildScope scope;
        paths = GameObject::Create("GroundOutline")->AddComponent<PolygonCollider2D>();
        GameObject* go = GameObject::Create("GroundCopy");
        go->GetTransform()->SetRotation(Quat::Euler(90, 0, 0));
        copy = go->AddComponent<MeshCollider>();
    }
    int n = 0;
    for (auto _ : state) {
        n++;
        Vector3 at = atEdge ? Vector3(LEVEL_EDGE - 0.5f, 0.0f, 0.0f) : HolePath(0, n);
        float radius = grow ? 1.0f + 0.001f * static_cast<float>(n % 1000) : 1.0f;
        float reach = 2.0f * radius + 4.0f;
        float right = atEdge ? LEVEL_EDGE : at.x + reach;
        paths->SetPath(
            0,
            {{at.x - reach, at.z - reach}, {right, at.z - reach}, {right, at.z + reach}, {at.x - reach, at.z + reach}});
        Path2D circle;
        for (int k = 0; k < 60; k++) {
            float a = 6.2831853f * static_cast<float>(k) / 60.0f;
            circle.push_back({at.x + radius * std::cos(a), at.z + radius * std::sin(a)});
        }
        paths->SetPath(1, std::move(circle));
        copy->SetSharedMesh(paths->CreateMesh());
        world->Sync();
    }
    state.counters["builds"] = benchmark::Counter(copy->GetShapeBuildCount(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(GroundPatchFollow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The triangulation alone, for the shapes a ground copy meets: one opening inside its patch (0),
// one reaching past the level's edge (1), two openings overlapping (2) and two touching (3); and
// many openings in one outline, 24 by 24 small circles on a grid (4), which the game's one opening
// per copy never meets but the cutter accepts.
void FilledShapeBuild(benchmark::State& state) {
    auto circle = [](Vector2 centre, float radius) {
        Path2D p;
        for (int k = 0; k < 60; k++) {
            float a = 6.2831853f * static_cast<float>(k) / 60.0f;
            p.push_back(centre + radius * Vector2(std::cos(a), std::sin(a)));
        }
        return p;
    };
    Path2D patch = {{-6.0f, -6.0f}, {6.0f, -6.0f}, {6.0f, 6.0f}, {-6.0f, 6.0f}};
    std::vector<Path2D> paths;
    switch (state.range(0)) {
    case 0:
        paths = {patch, circle({0.3f, -0.2f}, 1.5f)};
        break;
    case 1:
        paths = {patch, circle({5.5f, 0.3f}, 1.5f)};
        break;
    case 2:
        paths = {patch, circle({-0.7f, 0.0f}, 1.5f), circle({0.8f, 0.2f}, 1.5f)};
        break;
    case 3:
        paths = {patch, circle({-1.5f, 0.0f}, 1.5f), circle({1.5f, 0.0f}, 1.5f)};
        break;
    case 4:
        paths = {patch};
        for (int i = 0; i < 24 * 24; i++)
            paths.push_back(circle(
                {-5.5f + 0.47f * static_cast<float>(i % 24), -5.5f + 0.47f * static_cast<float>(i / 24)}, 0.15f));
        break;
    }
    int triangles = 0;
    for (auto _ : state) {
        auto mesh = BuildFilledMesh(paths);
        triangles = mesh->TriangleCount();
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["triangles"] = triangles;
}
BENCHMARK(FilledShapeBuild)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Boxes carried in a moving pit: a hole's kinematic rim (its wall of boxes, or for comparison the
// same wall as a triangle-mesh tube) circling over a floor, with eight boxes (small, or nearly as
// big as the opening lets through) resting inside it and pushed along by the wall.
void RimHold(benchmark::State& state) {
    bool tube = state.range(0) == 1;
    float side = static_cast<float>(state.range(1)) * 0.1f; // the boxes' side, in tenths
    Debug::SetConsoleEnabled(false);
    Layers::ResetToDefaults();
    Engine engine;
    engine.fixedFrameTime = STEP;
    PhysicsWorld* world = PhysicsWorld::Install(engine);
    constexpr float SCALE = 6.0f;
    GameObject* rim;
    GameObject* floor;
    {
        BuildScope scope;
        floor = GameObject::Create("Floor");
        floor->GetTransform()->SetPosition({0.0f, -20.5f, 0.0f});
        floor->AddComponent<BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
        rim = GameObject::Create("Rim");
        rim->GetTransform()->SetLocalScale(Vector3{SCALE});
        rim->GetTransform()->SetPosition({8.0f, 0.0f, 0.0f}); // where its circle starts
        rim->AddComponent<Rigidbody>()->SetIsKinematic(true);
        if (tube)
            rim->AddComponent<MeshCollider>()->SetSharedMesh(ShapeMeshes::Tube(16, 0.5f, 0.6f, -7.0f, 0.0f));
        else
            rim->AddComponent<CompoundCollider>()->SetBoxes(ShapeMeshes::TubeWall(16, 0.5f, 0.6f, -7.0f, 0.0f));
        for (int i = 0; i < 8; i++) {
            float a = 0.7854f * static_cast<float>(i);
            GameObject* box = GameObject::Create("Box");
            box->GetTransform()->SetPosition({8.0f + 1.5f * std::cos(a),
                                              -20.0f + side * (0.5f + 1.1f * static_cast<float>(i % 2)),
                                              1.5f * std::sin(a)});
            box->AddComponent<BoxCollider>()->SetSize(Vector3{side});
            box->AddComponent<Rigidbody>();
        }
    }
    // As in a match, the wall never meets the ground it stands in.
    Physics::IgnoreCollision(floor->GetComponent<Collider>(), rim->GetComponent<Collider>(), true);
    int step = 0;
    auto move = [&] {
        float t = static_cast<float>(++step) * 0.02f;
        rim->GetTransform()->SetPosition({8.0f * std::cos(t), 0.0f, 8.0f * std::sin(t)});
    };
    for (int i = 0; i < 100; i++) {
        move();
        world->FixedStep(STEP);
    }
    for (auto _ : state) {
        move();
        world->FixedStep(STEP);
    }
    int held = 0;
    for (Rigidbody* body : FindObjectsOfType<Rigidbody>()) {
        Vector3 d = body->GetTransform()->GetPosition() - rim->GetTransform()->GetPosition();
        held += body->GetGameObject()->name == "Box" && std::hypot(d.x, d.z) < 0.5f * SCALE;
    }
    state.counters["held"] = held;
    state.SetLabel(tube ? "triangle tube" : "wall of boxes");
}
BENCHMARK(RimHold)->Args({0, 8})->Args({1, 8})->Args({0, 20})->Args({1, 20})->Unit(benchmark::kMicrosecond);

// The same scene in plain Bullet: a static ground, sleeping resting boxes, 50 falling boxes and nine
// moving kinematic trigger volumes, with the default filters and no events.
struct RawScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> triggers;
    std::vector<btRigidBody*> falling;
    int step = 0;

    btRigidBody* Add(btCollisionShape* shape, float mass, const btVector3& at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0)
            shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    }

    explicit RawScene(int objects) {
        world.setGravity(btVector3(0, -9.81f, 0));
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(GROUND_HALF, 0.5f, GROUND_HALF)));
        Add(shapes.back().get(), 0, btVector3(0, -0.5f, 0));
        int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(objects))));
        float start = -0.5f * SPACING * static_cast<float>(side - 1);
        for (int i = 0; i < objects; i++) {
            float h = 1.0f + 0.5f * static_cast<float>(i % 3);
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(1.0f, h * 0.5f, 1.0f)));
            Add(shapes.back().get(), 1,
                btVector3(start + SPACING * static_cast<float>(i % side), h * 0.5f,
                          start + SPACING * static_cast<float>(i / side)));
        }
        shapes.push_back(std::make_unique<btCylinderShape>(btVector3(1.0f, 2.5f, 1.0f)));
        for (int i = 0; i < HOLES; i++) {
            Vector3 p = HolePath(i, 0);
            btRigidBody* t = Add(shapes.back().get(), 0, btVector3(p.x, -1.5f, p.z));
            t->setCollisionFlags(t->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT |
                                 btCollisionObject::CF_NO_CONTACT_RESPONSE);
            t->setActivationState(DISABLE_DEACTIVATION);
            triggers.push_back(t);
        }
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.25f, 0.25f, 0.25f)));
        for (int i = 0; i < FALLING; i++) {
            Vector3 p = FallStart(i);
            falling.push_back(Add(shapes.back().get(), 1, btVector3(p.x, p.y, p.z)));
        }
        for (int i = 0; i < 150; i++)
            StepOnce(); // resting boxes fall asleep
    }
    void StepOnce() {
        step++;
        for (int i = 0; i < HOLES; i++) {
            Vector3 p = HolePath(i, step);
            btTransform t = triggers[static_cast<size_t>(i)]->getWorldTransform();
            t.setOrigin(btVector3(p.x, -1.5f, p.z));
            triggers[static_cast<size_t>(i)]->setWorldTransform(t);
        }
        for (size_t i = 0; i < falling.size(); i++)
            if (falling[i]->getWorldTransform().getOrigin().y() < -40.0f) {
                Vector3 p = FallStart(static_cast<int>(i));
                btTransform t = falling[i]->getWorldTransform();
                t.setOrigin(btVector3(p.x, p.y, p.z));
                falling[i]->setWorldTransform(t);
                falling[i]->setLinearVelocity(btVector3(0, 0, 0));
            }
        world.stepSimulation(STEP, 0, STEP);
    }
};

void RawBulletStep(benchmark::State& state) {
    RawScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        scene.StepOnce();
    int awake = 0;
    for (auto& b : scene.bodies)
        awake += b->isActive() ? 1 : 0;
    state.counters["awake"] = awake;
}
BENCHMARK(RawBulletStep)->Arg(1000)->Arg(250)->Arg(500)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);
} // namespace
