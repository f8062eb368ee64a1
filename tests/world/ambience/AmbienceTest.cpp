/*
 * Runs the street-life components in a headless scene and checks what they leave behind: spawned
 * children, distances along paths, animator values and a material's offset. Each test builds its
 * own Harness, wires the component's fields by hand and then advances time with Step or RunFor.
 * The spawner tests use tiny prefabs and straight two-point paths, so the expected places can be
 * worked out by hand.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/path/SplinePath.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/render/Material.h"
#include "support/Harness.h"
#include "world/ambience/BubbleFollowPeople.h"
#include "world/ambience/ChangeMaterialOffset.h"
#include "world/ambience/CharacterController.h"
#include "world/ambience/SpawnMovingCharacters.h"
#include "world/ambience/SpawnMovingObstacles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Standing still on its path, so the test reads where it was placed.
const Prefab WALKER{"Test/Walker", [](GameObject& g) { g.AddComponent<SplinePathFollower>()->speed = 0.0f; }};
// Has no path follower, so a spawner can only place it, not hand it a path.
const Prefab STATUE{"Test/Statue", [](GameObject&) {}};

// A straight path along X starting at the origin, so a distance along it equals the x coordinate.
SplinePath* Line(Harness& h, float length, const char* name = "Path", Transform* parent = nullptr) {
    auto* p = h.Create(name, parent)->AddComponent<SplinePath>();
    p->points = {{0, 0, 0}, {length, 0, 0}};
    return p;
}

// Lists the followers in child order, which is the order they were spawned in; children without a
// follower are left out.
std::vector<float> Distances(Transform* holder) {
    std::vector<float> out;
    for (int i = 0; i < holder->GetChildCount(); i++)
        if (auto* f = holder->GetChild(i)->GetGameObject()->GetComponent<SplinePathFollower>())
            out.push_back(f->distance);
    return out;
}
} // namespace

// The end of the path itself gets nobody: at the minimum spacing of 0.1 a path of 10 holds 100
// people, the last at 9.9. A spacing of 12 is longer than the path, yet still places one person at
// 0.
TEST(SpawnMovingCharacters, PeopleStandAlongEachPathAtItsSpacing) {
    struct Case {
        float spacing;
        size_t count;
        float last;
    };
    // A path of 10: spacing 3 gives 0, 3, 6, 9; no spacing is the minimum of 0.1.
    for (Case c : {Case{3.0f, 4, 9.0f}, Case{0.0f, 100, 9.9f}, Case{-2.0f, 100, 9.9f}, Case{12.0f, 1, 0.0f}}) {
        SCOPED_TRACE(c.spacing);
        Harness h;
        GameObject* holder = h.Create("Holder");
        auto* spawner = h.Create("Spawner")->AddComponent<SpawnMovingCharacters>();
        spawner->characters = {&WALKER};
        spawner->holder = holder->GetTransform();
        SplinePath* path = Line(h, 10.0f);
        spawner->spawningCharacters = {{path, c.spacing}};
        h.Step(1);
        // The walkers have speed 0, so the distances read after the step are still the ones they
        // were spawned with.
        std::vector<float> d = Distances(holder->GetTransform());
        ASSERT_EQ(d.size(), c.count);
        // A tolerance is needed because steps of 0.1 are not exact in floating point; the whole
        // distances of the spacing 3 case can be compared exactly.
        EXPECT_NEAR(d.back(), c.last, 1e-3f);
        if (c.count == 4) {
            EXPECT_EQ(d, (std::vector<float>{0.0f, 3.0f, 6.0f, 9.0f}));
        }
        GameObject* first = holder->GetTransform()->GetChild(0)->GetGameObject();
        EXPECT_EQ(first->GetComponent<SplinePathFollower>()->path.Get(), path);
    }
}

TEST(SpawnMovingCharacters, ATemplateWithoutAFollowerStaysWhereItWasPlacedAndIncompleteEntriesAreSkipped) {
    Harness h;
    GameObject* holder = h.Create("Holder");
    auto* spawner = h.Create("Spawner")->AddComponent<SpawnMovingCharacters>();
    spawner->characters = {&STATUE};
    spawner->holder = holder->GetTransform();
    // The first entry has no path and must add nobody. The second, 5 apart on a path of 10, gives
    // two statues, at 0 and 5.
    spawner->spawningCharacters = {{nullptr, 3.0f}, {Line(h, 10.0f), 5.0f}};
    h.Step(1);
    ASSERT_EQ(holder->GetTransform()->GetChildCount(), 2);
    // Two seconds would carry a moving person away from its place, so an unchanged x shows that
    // nothing drives the statue.
    h.RunFor(2.0f);
    EXPECT_NEAR(holder->GetTransform()->GetChild(1)->GetPosition().x, 5.0f, 0.05f) << "placed at 5, still there";
    EXPECT_TRUE(h.log.Errors().empty());

    // A spawner with a path and a template but no holder must pass its first frame without logging
    // an error.
    auto* lonely = h.Create("NoHolder")->AddComponent<SpawnMovingCharacters>();
    lonely->characters = {&WALKER};
    lonely->spawningCharacters = {{Line(h, 10.0f), 3.0f}};
    h.Step(1);
    EXPECT_TRUE(h.log.Errors().empty());
}

// The timeline follows from one mover on the first frame and one more every 3 seconds. The run
// continues past the fortieth to show that the limit holds.
TEST(SpawnMovingObstacles, MoversEnterOneEveryRateUpToTheMaximumAtTheStartOfTheirPath) {
    Harness h;
    GameObject* paths = h.Create("Paths");
    std::vector<SplinePath*> lines = {Line(h, 30.0f, "A", paths->GetTransform()),
                                      Line(h, 30.0f, "B", paths->GetTransform())};
    lines[1]->GetTransform()->SetPosition({0, 0, 50});
    SpawnMovingObstacles* spawner = nullptr;
    {
        BuildScope scope; // set up as authored, before it wakes
        spawner = h.Create("Spawner")->AddComponent<SpawnMovingObstacles>();
        spawner->pathsParent = paths->GetTransform();
        spawner->pathFollowers = {&WALKER};
    }
    EXPECT_EQ(spawner->maxFollowers, 40);
    EXPECT_EQ(spawner->rate, 3.0f);
    // No frame has run yet: the list was filled from the children of `pathsParent` when the
    // component woke at the end of the scope. Setting the parent after that would be too late.
    ASSERT_EQ(spawner->paths.size(), 2u);
    EXPECT_EQ(spawner->paths[0].Get(), lines[0]) << "in child order";
    h.Step(1);
    EXPECT_EQ(spawner->GetSpawned(), 1) << "the first on the first frame";
    Transform* first = spawner->GetTransform()->GetChild(0);
    auto* follower = first->GetGameObject()->GetComponent<SplinePathFollower>();
    EXPECT_LT(follower->distance, 0.2f) << "starts at the beginning of its path";
    h.RunFor(2.9f);
    EXPECT_EQ(spawner->GetSpawned(), 1);
    // Now about 3.1 seconds after the first mover, just past one interval; the check before it
    // stopped at 2.9, just short.
    h.RunFor(0.2f);
    EXPECT_EQ(spawner->GetSpawned(), 2);
    // Adds 114 seconds, making about 117.1 since the first mover. That is 39 full intervals, so 1
    // + 39 = 40.
    h.RunFor(3.0f * 38.0f);
    EXPECT_EQ(spawner->GetSpawned(), 40);
    h.RunFor(30.0f);
    EXPECT_EQ(spawner->GetSpawned(), 40) << "then no more";
    EXPECT_EQ(spawner->GetTransform()->GetChildCount(), 40);
    // Looks for one mover on a different path from the first and stops there. With 39 others to
    // compare, an even pick from two paths would practically never give them all the same one.
    bool both = false;
    for (int i = 1; i < 40 && !both; i++)
        both = spawner->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<SplinePathFollower>()->path.Get() !=
               follower->path.Get();
    EXPECT_TRUE(both) << "paths are picked at random from the list";
}

TEST(CharacterController, SwitchesTheAnimatorValuesAndIgnoresAPersonWithoutOne) {
    Harness h;
    // Has no Animator on its object, so both switches must return quietly.
    auto* bare = h.Create("Bare")->AddComponent<CharacterController>();
    bare->SetFall();
    bare->SetWalk();
    EXPECT_TRUE(h.log.Errors().empty());

    auto controller = std::make_shared<AnimatorController>();
    // Starts in the walking state, so the first SetFall has to change both values, not just one.
    controller->parameters = {{"Walk", AnimatorParameterType::Float, 1.0f},
                              {"Fall", AnimatorParameterType::Float, 0.0f}};
    GameObject* person = h.Create("Person");
    // The Animator goes on before the CharacterController, which looks for it on its own object
    // when it is added.
    auto* animator = person->AddComponent<Animator>();
    animator->controller = controller;
    auto* c = person->AddComponent<CharacterController>();
    EXPECT_EQ(c->anim.Get(), animator) << "its own animator when none is set";
    c->SetFall();
    EXPECT_EQ(animator->GetFloat("Walk"), 0.0f);
    EXPECT_EQ(animator->GetFloat("Fall"), 1.0f);
    c->SetWalk();
    EXPECT_EQ(animator->GetFloat("Walk"), 1.0f);
    EXPECT_EQ(animator->GetFloat("Fall"), 0.0f);
}

TEST(ChangeMaterialOffset, ScrollsATileEveryOneAndAHalfSecondsThenJumpsBack) {
    Harness h(0.05f);
    auto mat = std::make_shared<Material>("Water");
    auto* scroll = h.Create("Water")->AddComponent<ChangeMaterialOffset>();
    // Without a material the offset must not build up, or the later reading would start from the
    // wrong place.
    h.RunFor(0.5f);
    EXPECT_EQ(scroll->offset, 0.0f) << "nothing to scroll";
    scroll->mat = mat;
    h.RunFor(0.75f);
    // Half of the 1.5 seconds gives half a tile, downwards; the tolerance covers a frame more or
    // less.
    EXPECT_NEAR(scroll->offset, -0.5f, 0.04f);
    // Only the second coordinate scrolls, and the material receives the same value the component
    // keeps.
    EXPECT_EQ(mat->GetTextureOffset(Material::MAIN_TEX), Vector2(0.0f, scroll->offset));
    float lowest = 0.0f;
    bool jumped = false;
    for (int i = 0; i < 40; i++) {
        float before = scroll->offset;
        h.Step(1);
        lowest = std::min(lowest, scroll->offset);
        // The reset happens on the frame after -1 is reached, so the value before the step and the
        // one after it are compared.
        jumped = jumped || (before <= -1.0f && scroll->offset == 0.0f);
    }
    EXPECT_TRUE(jumped) << "back to 0 once past -1";
    // The offset may pass -1 by part of a frame's scroll, but not by more.
    EXPECT_GT(lowest, -1.05f);
}

TEST(BubbleFollowPeople, HoldsItsPerson) {
    Harness h;
    GameObject* person = h.Create("Person");
    auto* bubble = h.Create("Bubble")->AddComponent<BubbleFollowPeople>();
    bubble->parent = person->GetTransform();
    h.Step(2);
    EXPECT_EQ(bubble->parent.Get(), person->GetTransform());
    // The person was never moved from where it was created, so the bubble is expected at the
    // origin.
    EXPECT_EQ(bubble->GetTransform()->GetPosition(), Vector3(0.0f));
}
