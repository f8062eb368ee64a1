/*
 * Holds the cheaper target search, Find, to the answers of GrowingSphere, which asks physics for
 * what lies within radius 1, then 2, and so on. Each test installs a physics world before Build
 * creates the boxes and runs a frame; searches come after that. A target must be tagged, carry an
 * Obstacle, have its collider switched on and measure less than the hole. Both searches also fill
 * a list of colliders and can count their physics queries.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/Harness.h"
#include "world/hole/Obstacle.h"
#include "world/opponents/ObstacleTargetSearch.h"

#include <gtest/gtest.h>

namespace {

// Each flag takes away one thing a target needs. Scenes that list fewer values leave the remaining
// flags true.
struct Thing {
    Vector3 position;
    Vector3 size;
    bool tagged = true;
    bool obstacle = true;
    bool enabled = true;
};

struct Hunt {
    Vector3 from;
    float holeSize;
};

struct SearchScene {
    const char* name;
    std::vector<Thing> things;
    std::vector<Hunt> hunts;
};

// Boxes resting on a ground slab, as a level's objects do.
void Build(Harness& h, const std::vector<Thing>& things) {
    // The slab is 1 thick and centred at -0.5, so its top lies at height 0, where the boxes stand.
    auto* ground = h.Create("Ground")->AddComponent<BoxCollider>();
    ground->SetSize({2400, 1, 2400});
    ground->GetTransform()->SetPosition({0, -0.5f, 0});
    for (const Thing& t : things) {
        GameObject* go = h.Create("Thing");
        go->GetTransform()->SetPosition(t.position);
        if (t.tagged)
            go->tag = ObstacleTargetSearch::OBSTACLE_TAG;
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(t.size);
        box->SetEnabled(t.enabled);
        if (t.obstacle)
            go->AddComponent<Obstacle>();
    }
    h.Step();
}

std::vector<Thing> Scatter(int count, float spread, unsigned seed) {
    // A given seed yields the same town each time. The draws stand inside braces, which C++
    // evaluates left to right, so adding or moving one changes the boxes that follow.
    Random::InitState(seed);
    std::vector<Thing> things;
    for (int i = 0; i < count; ++i) {
        Vector3 size{Random::Range(0.2f, 6.0f), Random::Range(0.2f, 8.0f), Random::Range(0.2f, 6.0f)};
        Vector3 at{Random::Range(-spread, spread), size.y / 2, Random::Range(-spread, spread)};
        things.push_back({at, size, Random::Value() > 0.1f, Random::Value() > 0.05f, Random::Value() > 0.05f});
    }
    return things;
}

// Sizes: a box of 0.4 x 0.4 x 0.4 measures about 0.38; 2 x 2 x 1 about 1.89; 4 x 4 x 4 about 5.66.
const Vector3 PEBBLE{0.4f, 0.4f, 0.4f};
const Vector3 CRATE{2, 1, 2};
const Vector3 HOUSE{4, 4, 4};

} // namespace

TEST(OpponentTargetSearch, AnswersWhatTheGrowingSphereAnswers) {
    // The sizes fall between the measures of the named boxes: 0.3 is too small for the pebble, 1
    // takes it, 2 also takes the crate at 1.89, 4 is still too small for the house at 5.66, and 9
    // takes all three.
    std::vector<Hunt> everywhere;
    for (float x : {-300.0f, -20.0f, 0.0f, 7.5f, 150.0f})
        for (float size : {0.3f, 1.0f, 2.0f, 4.0f, 9.0f})
            everywhere.push_back({{x, 0, x / 3}, size});
    // In the fourth scene three nearby pebbles each fail one condition, leaving only the one 40
    // away. In "far away" the nearer pebble depends on the start: from z 0 they are 700 and 1200
    // off, from z -300 they are 1000 and 900 off.
    SearchScene scenes[] = {
        {"empty level", {}, {{{0, 0, 0}, 3.0f}}},
        {"a pebble 3.5 away", {{{3.5f, 0.2f, 0}, PEBBLE}}, {{{0, 0, 0}, 1.0f}, {{0, 0, 0}, 0.3f}}},
        {"only things as large or larger", {{{2, 0.5f, 0}, CRATE}, {{9, 2, 9}, HOUSE}}, {{{0, 0, 0}, 1.0f}}},
        {"untagged or without an obstacle, or switched off",
         {{{1, 0.2f, 0}, PEBBLE, false},
          {{0, 0.2f, 2}, PEBBLE, true, false},
          {{-2, 0.2f, 0}, PEBBLE, true, true, false},
          {{0, 0.2f, -40}, PEBBLE}},
         {{{0, 0, 0}, 1.0f}}},
        {"far away", {{{0, 0.2f, 700}, PEBBLE}, {{0, 0.2f, -1200}, PEBBLE}}, {{{0, 0, 0}, 1.0f}, {{0, 0, -300}, 1.0f}}},
        {"a cluster between houses",
         {{{10, 0.5f, 10}, CRATE},
          {{11, 0.5f, 12}, CRATE},
          {{12, 2, 10}, HOUSE},
          {{8, 0.2f, 9}, PEBBLE},
          {{-30, 0.5f, 4}, CRATE}},
         everywhere},
        {"a scattered town", Scatter(300, 250.0f, 11), everywhere},
        {"a dense town", Scatter(600, 60.0f, 23), everywhere},
    };
    for (const SearchScene& scene : scenes) {
        Harness h;
        PhysicsWorld::Install(h.engine);
        Build(h, scene.things);
        for (const Hunt& hunt : scene.hunts) {
            std::vector<Collider*> grown;
            std::vector<Collider*> found;
            int grownQueries = 0;
            int foundQueries = 0;
            Collider* expected = ObstacleTargetSearch::GrowingSphere(hunt.from, hunt.holeSize, grown, &grownQueries);
            Collider* actual = ObstacleTargetSearch::Find(hunt.from, hunt.holeSize, found, &foundQueries);
            std::string where = std::string(scene.name) + " from x " + std::to_string(hunt.from.x) + " size " +
                                std::to_string(hunt.holeSize);
            EXPECT_EQ(actual, expected) << where;
            // The collider lists must agree only when there is a target. Without one,
            // GrowingSphere has to have spent one query on each radius up to MAX_RADIUS.
            if (expected) {
                EXPECT_EQ(found, grown) << where;
            } else {
                EXPECT_EQ(grownQueries, ObstacleTargetSearch::MAX_RADIUS) << where;
            }
            // Find may use up to four queries where GrowingSphere needed fewer, but beyond four it
            // must not cost more.
            EXPECT_LE(foundQueries, std::max(4, grownQueries)) << where;
        }
    }
}

TEST(OpponentTargetSearch, APebbleThreeAndAHalfAwayIsFoundWithTheSphereOfRadiusFive) {
    Harness h;
    PhysicsWorld::Install(h.engine);
    Build(h, {{{3.5f, 0.2f, 0}, PEBBLE}, {{0, 0.2f, 30}, PEBBLE}});
    std::vector<Collider*> colliders;
    int queries = 0;
    // The pebble is 0.4 wide, so its near side is about 3.3 away: radius 3 misses it and radius 4
    // touches it. The list comes from the last, larger sphere.
    Collider* target = ObstacleTargetSearch::GrowingSphere({0, 0, 0}, 1.0f, colliders, &queries);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetTransform()->GetPosition().x, 3.5f);
    EXPECT_EQ(queries, 5); // radius 4 held it first; the search ends with radius 5
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 5.0f), colliders);
    EXPECT_EQ(ObstacleTargetSearch::Find({0, 0, 0}, 1.0f, colliders), target);
}

TEST(OpponentTargetSearch, NothingSmallEnoughCostsNoQueryAtAll) {
    Harness h;
    PhysicsWorld::Install(h.engine);
    std::vector<Thing> town = Scatter(400, 200.0f, 5);
    Build(h, town);
    std::vector<Collider*> colliders;
    struct Case {
        float holeSize;
        const char* why;
    } cases[] = {{0.1f, "smaller than every object"}, {0.0f, "no size at all"}};
    for (const Case& c : cases) {
        int queries = 0;
        EXPECT_EQ(ObstacleTargetSearch::Find({0, 0, 0}, c.holeSize, colliders, &queries), nullptr) << c.why;
        EXPECT_EQ(queries, 0) << c.why;
        EXPECT_TRUE(colliders.empty()) << c.why;
    }
}

TEST(OpponentTargetSearch, AnObjectAsLargeAsTheHoleIsNeverChosen) {
    Harness h;
    PhysicsWorld::Install(h.engine);
    Build(h, {{{2, 0.5f, 0}, CRATE}});
    auto* crate = FindObjectOfType<Obstacle>();
    // Reading the size from the crate itself makes the two values exactly equal, which must be
    // refused; 0.01 more is enough.
    float size = crate->GetSize();
    std::vector<Collider*> colliders;
    EXPECT_EQ(ObstacleTargetSearch::Find({0, 0, 0}, size, colliders), nullptr);
    EXPECT_EQ(ObstacleTargetSearch::GrowingSphere({0, 0, 0}, size, colliders), nullptr);
    EXPECT_NE(ObstacleTargetSearch::Find({0, 0, 0}, size + 0.01f, colliders), nullptr);
}

TEST(OpponentTargetSearch, ObjectsThatComeAndGoBetweenSearchesAreSeenAtOnce) {
    Harness h;
    PhysicsWorld::Install(h.engine);
    Build(h, {{{30, 0.2f, 0}, PEBBLE}});
    std::vector<Collider*> colliders;
    Collider* far = ObstacleTargetSearch::Find({0, 0, 0}, 1.0f, colliders);
    ASSERT_NE(far, nullptr);

    // A pebble and a ground slab appear as the far pebble and the old slab go, in the same frame:
    // the number of components stays what it was.
    size_t before = h.engine.ComponentCount();
    Object::Destroy(far->GetGameObject());
    // This lookup by name has to come before Build, which creates a second object called Ground.
    Object::Destroy(GameObject::Find("Ground"));
    Build(h, {{{4, 0.2f, 0}, PEBBLE}});
    ASSERT_EQ(h.engine.ComponentCount(), before);
    // The earlier search gave Find a chance to remember the old scene. An unchanged component
    // count must not pass for an unchanged scene.
    Collider* near = ObstacleTargetSearch::Find({0, 0, 0}, 1.0f, colliders);
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(near->GetTransform()->GetPosition().x, 4.0f);
    EXPECT_EQ(near, ObstacleTargetSearch::GrowingSphere({0, 0, 0}, 1.0f, colliders));

    // And once it goes too, nothing is left to find.
    Object::Destroy(near->GetGameObject());
    h.Step();
    EXPECT_EQ(ObstacleTargetSearch::Find({0, 0, 0}, 1.0f, colliders), nullptr);
}
