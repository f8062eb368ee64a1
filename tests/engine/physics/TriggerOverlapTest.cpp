#include "PhysicsFixture.h"

#include "engine/physics/CompoundCollider.h"
#include "engine/physics/MeshCollider.h"

#include <memory>

namespace {
// A square wall in the YZ plane at x = 0 (two triangles, no thickness).
std::shared_ptr<CollisionMesh> Wall() {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = {{0, -2, -2}, {0, 2, -2}, {0, 2, 2}, {0, -2, 2}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// A cube of side 1 around the origin, as corner points for a convex hull.
std::shared_ptr<CollisionMesh> Cube() {
    auto mesh = std::make_shared<CollisionMesh>();
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f})
                mesh->vertices.push_back({x, y, z});
    return mesh;
}

// Two unit boxes: one just past the target's origin on the sweep line, one well off it (so the
// compound's own box reaches far beyond the part that is touched).
std::vector<ColliderBox> Parts() {
    return {{{0.5f, 0, 0}, {1, 1, 1}, Quat::Identity()}, {{3, 0, 2}, {1, 1, 1}, Quat::Identity()}};
}

enum class Shape { Box, Hull, Wall, Parts };
} // namespace

// Trigger pairs are answered by an overlap test rather than full contact generation: the events
// must still start on the first step the shapes meet and end on the first step they part, for
// every shape pairing and whichever side is the trigger.
TEST_F(PhysicsTest, TriggerEventsStartAndEndOnTheStepsTheShapesMeetAndPart) {
    struct Case {
        Shape sweeper;
        bool sweeperIsTrigger;
        Shape target;
        float targetX;
        int enterAt; // first position index whose shapes overlap
        int exitAt;  // first index after that with a gap again
    };
    // The sweeper's centre goes from x = -3 in steps of 0.1; positions are chosen a few hundredths
    // clear of touching so that the shapes' thin margins do not decide the step.
    // Box 1 vs box 1 at 0.05: touching from -0.95 to 1.05. Hull cube (margin 0.01) the same.
    // Box against the wall at 0.05: touching from -0.45 to 0.55.
    // Box against the parts at 0.05: the near part spans 0.05 to 1.05, touching from -0.45 to 1.55.
    for (Case c :
         {Case{Shape::Box, true, Shape::Box, 0.05f, 21, 41}, Case{Shape::Box, false, Shape::Box, 0.05f, 21, 41},
          Case{Shape::Hull, true, Shape::Box, 0.05f, 21, 41}, Case{Shape::Box, false, Shape::Hull, 0.05f, 21, 41},
          Case{Shape::Box, true, Shape::Wall, 0.05f, 26, 36}, Case{Shape::Hull, true, Shape::Wall, 0.05f, 26, 36},
          Case{Shape::Box, false, Shape::Wall, 0.05f, 26, 36}, Case{Shape::Box, true, Shape::Parts, 0.05f, 26, 46},
          Case{Shape::Hull, true, Shape::Parts, 0.05f, 26, 46}, Case{Shape::Box, false, Shape::Parts, 0.05f, 26, 46}}) {
        SCOPED_TRACE(testing::Message() << "sweeper " << int(c.sweeper) << " trigger " << c.sweeperIsTrigger
                                        << " target " << int(c.target));
        auto make = [&](const std::string& name, Shape shape, Vector3 position, bool trigger, BodyKind kind) {
            if (shape == Shape::Box)
                return Box(name, position, {1, 1, 1}, kind, trigger);
            BuildScope scope;
            GameObject* go = h.Create(name);
            go->GetTransform()->SetPosition(position);
            if (shape == Shape::Parts) {
                auto* parts = go->AddComponent<CompoundCollider>();
                parts->SetBoxes(Parts());
                parts->SetTrigger(trigger);
            } else {
                auto* mesh = go->AddComponent<MeshCollider>();
                mesh->SetConvex(shape == Shape::Hull);
                mesh->SetSharedMesh(shape == Shape::Hull ? Cube() : Wall());
                mesh->SetTrigger(trigger);
            }
            if (kind != BodyKind::Static)
                go->AddComponent<Rigidbody>()->SetIsKinematic(true);
            go->AddComponent<EventLog>();
            return go;
        };
        GameObject* sweeper = make("Sweeper", c.sweeper, {-3, 0, 0}, c.sweeperIsTrigger, BodyKind::Kinematic);
        GameObject* target = make("Target", c.target, {c.targetX, 0, 0}, !c.sweeperIsTrigger, BodyKind::Static);
        int entered = -1, exited = -1;
        for (int i = 0; i < 70; i++) {
            sweeper->GetTransform()->SetPosition({-3.0f + i * 0.1f, 0, 0});
            int steps = world->GetStepCount();
            while (world->GetStepCount() == steps)
                h.Step();
            EventLog* log = Log(target);
            if (entered < 0 && log->Count("TriggerEnter:Sweeper") == 1)
                entered = i;
            if (exited < 0 && log->Count("TriggerExit:Sweeper") == 1)
                exited = i;
        }
        EXPECT_EQ(entered, c.enterAt);
        EXPECT_EQ(exited, c.exitAt);
        EventLog* log = Log(sweeper);
        EXPECT_EQ(log->Count("TriggerEnter:Target"), 1);
        EXPECT_EQ(log->Count("TriggerStay:Target"), c.exitAt - c.enterAt - 1) << "one stay per step in between";
        EXPECT_EQ(log->Count("TriggerExit:Target"), 1);
        Object::DestroyImmediate(sweeper);
        Object::DestroyImmediate(target);
    }
}

// Whether a trigger pair meets is decided by the shapes themselves: millimetres either side of
// touching, and with boxes that overlap while the shapes, turned, do not.
TEST_F(PhysicsTest, TriggerPairsCloseToTouchingAreDecidedByTheShapes) {
    struct Case {
        const char* name;
        Vector3 at;     // the trigger's place; the other unit box stands at the origin
        float turnedBy; // degrees about the vertical
        bool meet;
    } cases[] = {
        {"5 mm apart", {1.005f, 0, 0}, 0, false},
        {"5 mm into each other", {0.995f, 0, 0}, 0, true},
        {"turned, boxes overlap, 7 cm apart", {0.9f, 0, 0.9f}, 45, false},
        {"turned, 8 cm into each other", {0.8f, 0, 0.8f}, 45, true},
    };
    for (const Case& c : cases) {
        GameObject* trigger = Box("Trigger", c.at, {1, 1, 1}, BodyKind::Kinematic, true);
        trigger->GetTransform()->SetRotation(Quat::Euler({0, c.turnedBy, 0}));
        GameObject* other = Box("Other", {0, 0, 0}, {1, 1, 1}, BodyKind::Static);
        int steps = world->GetStepCount();
        while (world->GetStepCount() < steps + 2)
            h.Step();
        EXPECT_EQ(Log(trigger)->Count("TriggerEnter:Other"), c.meet ? 1 : 0) << c.name;
        Object::DestroyImmediate(trigger);
        Object::DestroyImmediate(other);
    }
}
