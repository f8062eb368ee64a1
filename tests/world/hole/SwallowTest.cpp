/*
 * Runs holes and obstacles through stepped physics and checks what a claim does. An obstacle over
 * an opening gets its hole recorded and moves to the InHole layer, then falls until it is counted
 * and destroyed, or is released if it leaves the opening sideways. Tests watch this through Ref
 * handles, which turn empty when the object is destroyed, so anything needed afterwards is sampled
 * while stepping. Where two holes compete, the first claim decides who pulls and who scores. Tests
 * that build several scenes in one body destroy their holes and clear level.holes in between.
 */
#include "HoleFixture.h"

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

#include <map>
#include <vector>

namespace {
// Counts the physics steps in which its hole's trigger reports one collider.
struct StayCounter : Component {
    // Compared by address and never dereferenced. It is filled in after the component has been
    // added.
    const Collider* watched = nullptr;
    int stays = 0;
    // The comparison adds 1 for the watched collider and 0 for another one, so objects passing
    // nearby do not disturb the count.
    void OnTriggerStay(Collider* other) override { stays += other == watched; }
};
} // namespace

TEST_F(HoleScenario, HoleDrivenAlongARowSwallowsTheSmallerObjectsAndLeavesTheLarger) {
    HoleController* hole = level.AddHole({0, 0, 0}, 2.0f, &table); // size 1.75, opening radius 1
    struct Item {
        Ref<Obstacle> obstacle;
        bool small;
        // Sticky, because a swallowed obstacle no longer exists when the checks at the end run.
        bool claimed = false;
        // Starts far above the row so that the first sample replaces it.
        float lowest = 100.0f;
    };
    // The large items stay too large although the hole grows on the way. Its final scale of 2.4 is
    // a size of 2.4 / 1.1401755, about 2.1, still under the Tower's 2.26, and BigBox at 1.89 is
    // passed when only the first 4 points are in.
    std::vector<Item> row = {
        {level.AddBox({3, 0, 0}, {0.5f, 0.5f, 0.5f}, 4, "SmallBox"), true},
        {level.AddBox({6, 0, 0}, {2, 1, 2}, 50, "BigBox"), false}, // measures 1.89
        {level.AddCylinder({9, 0, 0}, 0.3f, 1.0f, 3, "Cylinder"), true},
        {level.AddBox({12, 0, 0}, {0.6f, 0.4f, 0.6f}, 4, "FlatBox"), true},
        {level.AddBox({15, 0, 0}, {1.6f, 3.0f, 1.6f}, 50, "Tower"), false}, // measures 2.26
    };
    h.Step();
    // Read after a step, not taken from the AddBox arguments, because the final comparison is
    // exact.
    Vector3 bigStart = row[1].obstacle->GetTransform()->GetPosition();

    Drive(hole, {18, 0, 0}, 3.0f, [&] {
        // Sampled during the whole drive; an item whose handle has turned empty keeps its last
        // values.
        for (Item& item : row)
            if (Obstacle* o = item.obstacle.Get()) {
                item.claimed |= o->GetGameObject()->layer == InHole();
                item.lowest = std::min(item.lowest, o->GetTransform()->GetPosition().y);
            }
    });
    // Gives the last objects time to finish falling and be counted after the hole has stopped.
    h.RunFor(2.0f);

    for (Item& item : row) {
        SCOPED_TRACE(item.small ? "small" : "large");
        EXPECT_EQ(item.claimed, item.small);
        if (item.small) {
            EXPECT_FALSE(item.obstacle) << "counted and destroyed";
            EXPECT_LT(item.lowest, -2.0f) << "fell through the opening";
        } else {
            // An assertion and not an expectation, since the next lines dereference the handle.
            ASSERT_TRUE(item.obstacle);
            EXPECT_EQ(item.obstacle->GetGameObject()->layer, Resting());
            if (item.obstacle->GetGameObject()->name == "BigBox") {
                EXPECT_EQ(item.obstacle->GetTransform()->GetPosition(), bigStart) << "left standing where it was";
            }
        }
    }
    // The two large items carry 50 points each, so swallowing either would show in the sum at
    // once.
    EXPECT_EQ(hole->score, 4 + 3 + 4);
    // 11 points is level 2 of the table: 2 x 1.0 x 1.2.
    EXPECT_NEAR(hole->GetTransform()->GetLocalScale().x, 2.4f, 1e-4f);
}

// A claimed object is pulled down hard, not left to gravity: even a low one is under the ground
// within four physics steps of its claim.
TEST_F(HoleScenario, LowObjectUnderAStandingHoleIsBelowTheGroundWithinFourStepsOfItsClaim) {
    struct Case {
        const char* what;
        Vector3 at;
        Vector3 size;
    };
    // The off-centre cube stands 0.5 from the middle of an opening of radius 1, so a pull is also
    // tested away from the axis.
    for (Case c : {Case{"cube", {0, 0, 0}, {0.5f, 0.5f, 0.5f}}, Case{"tile", {0, 0, 0}, {0.6f, 0.2f, 0.6f}},
                   Case{"plank", {0, 0, 0}, {1.0f, 0.4f, 0.3f}},
                   Case{"small cube off centre", {0.5f, 0, 0}, {0.3f, 0.3f, 0.3f}}}) {
        SCOPED_TRACE(c.what);
        HoleController* hole = level.AddHole({0, 0, 0}, 2.0f, &table);
        Ref<Obstacle> o = level.AddBox(c.at, c.size);
        // Waiting for the claim first makes the count below start there and not when the box is
        // created.
        ASSERT_TRUE(h.RunUntil([&] { return o->hole; }, 0.5f));
        int steps = 0;
        // The top of the collider has to pass below y = 0, so a box that has only half sunk still
        // counts as above ground. An object already destroyed ends the loop too, and the limit of
        // 50 turns a stuck one into a failed expectation instead of an endless loop.
        while (o && o->boxCollider->GetBounds().max.y >= 0.0f && steps < 50) {
            Steps(1);
            steps++;
        }
        EXPECT_LE(steps, 4);
        // The object may already have been counted and destroyed inside the loop.
        if (o)
            Object::DestroyImmediate(o->GetGameObject());
        Object::DestroyImmediate(hole->GetGameObject());
        // Emptied together with the destroyed hole, so the next case starts with its own hole
        // alone.
        level.holes.clear();
    }
}

TEST_F(HoleScenario, ObjectPushedOutSidewaysIsReleasedAndCanBeCaughtAgain) {
    HoleController* hole = level.AddHole({0, 0, 0}, 2.0f, &table);
    // The centre is only 0.1 inside the opening's radius of 1, so the box is caught close to the
    // edge.
    Ref<Obstacle> box = level.AddBox({0.9f, 0, 0}, {0.4f, 0.4f, 0.4f}, 2);
    ASSERT_TRUE(h.RunUntil([&] { return box->GetGameObject()->layer == InHole(); }, 1.0f));
    EXPECT_EQ(box->hole.Get(), hole);
    // The hole darts away: the object leaves the opening sideways, well above its bottom.
    hole->GetTransform()->SetPosition({-6, 0, 0});
    Steps(2);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetGameObject()->layer, Resting());
    EXPECT_FALSE(box->hole);
    EXPECT_NEAR(glm::length(box->rigBody->GetVelocity()), 0.0f, 1.5f) << "stopped when released";
    h.RunFor(1.0f);
    ASSERT_TRUE(box);
    EXPECT_GT(box->GetTransform()->GetPosition().y, -0.3f) << "stands on the real ground again";

    // Multiplying by (1, 0, 1) drops the height: a box at (0.9, 0.2, 0) puts the hole at (0.9, 0,
    // 0), centred below it and level with the ground.
    hole->GetTransform()->SetPosition(box->GetTransform()->GetPosition() * Vector3(1, 0, 1));
    ASSERT_TRUE(h.RunUntil([&] { return !box; }, 3.0f)) << "caught again and counted";
    // The box is worth 2, so this total also shows that the first, released catch scored nothing.
    EXPECT_EQ(hole->score, 2);
}

TEST_F(HoleScenario, ObjectUnderTwoHolesIsCountedOnceByItsOwner) {
    // The centres lie 0.5 to either side of the box, so neither hole is nearer. The test accepts
    // either as owner and works out the rival from it.
    HoleController* a = level.AddHole({-0.5f, 0, 0}, 2.5f, &table, "HoleA", 0);
    HoleController* b = level.AddHole({0.5f, 0, 0}, 2.5f, &table, "HoleB", 0);
    Ref<Obstacle> box = level.AddBox({0, 0, 0}, {0.5f, 0.5f, 0.5f}, 7);
    HoleController* owner = nullptr;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            // The owner is noted at every poll because a destroyed obstacle can no longer be asked
            // for it.
            if (box && box->hole)
                owner = box->hole.Get();
            return !box;
        },
        4.0f));
    ASSERT_NE(owner, nullptr);
    HoleController* rival = owner == a ? b : a;
    EXPECT_EQ(owner->score, 7);
    EXPECT_EQ(rival->score, 0);
}

TEST_F(HoleScenario, OnceOneHoleClaimsAnObjectTheOtherStopsHearingAndPullingIt) {
    HoleController* a = level.AddHole({-0.5f, 0, 0}, 2.5f, &table, "HoleA", 0);
    HoleController* b = level.AddHole({0.5f, 0, 0}, 2.5f, &table, "HoleB", 0);
    Ref<Obstacle> box = level.AddBox({0, 0, 0}, {0.5f, 0.5f, 0.5f}, 7);
    std::map<HoleController*, StayCounter*> heard;
    {
        BuildScope scope;
        for (HoleController* hole : {a, b}) {
            // Each hole gets its own counter for the same collider, so the two triggers can be
            // compared.
            heard[hole] = hole->GetGameObject()->AddComponent<StayCounter>();
            heard[hole]->watched = box->GetGameObject()->GetComponent<Collider>();
        }
    }
    ASSERT_TRUE(h.RunUntil([&] { return box->hole; }, 1.0f));
    HoleController* owner = box->hole.Get();
    HoleController* rival = owner == a ? b : a;
    // Copied by value, since the owner is destroyed before its position is used again.
    Vector3 ownerAt = owner->GetTransform()->GetPosition();
    // Both baselines are taken when the claim is first seen; only reports after it matter.
    int rivalHeard = heard[rival]->stays;
    int ownerHeard = heard[owner]->stays;
    // How far it drops in the steps after its claim.
    auto fall = [&](Ref<Obstacle>& o) {
        // Holds up to six heights, one per step, and ends early if the object is destroyed. The
        // length therefore also tells how soon the object was gone.
        std::vector<float> heights;
        for (int i = 0; i < 6 && o; i++) {
            Steps(1);
            if (o)
                heights.push_back(o->GetTransform()->GetPosition().y);
        }
        return heights;
    };
    std::vector<float> shared = fall(box);
    EXPECT_EQ(heard[rival]->stays, rivalHeard) << "the rival's trigger no longer reports it";
    EXPECT_GT(heard[owner]->stays, ownerHeard);
    if (box) {
        EXPECT_EQ(box->hole.Get(), owner);
        EXPECT_TRUE(Physics::GetIgnoreCollision(box->boxCollider.Get(), rival->holeTrigger.Get()));
    }

    // The same object under its owner alone: with the rival out of it, it falls no faster.
    for (HoleController* hole : {a, b})
        Object::DestroyImmediate(hole->GetGameObject());
    if (box)
        Object::DestroyImmediate(box->GetGameObject());
    level.holes.clear();
    // Placed where the owner stood, so the box has the same 0.5 offset and only the rival is
    // missing.
    level.AddHole(ownerAt, 2.5f, &table, "Alone", 0);
    Ref<Obstacle> single = level.AddBox({0, 0, 0}, {0.5f, 0.5f, 0.5f}, 7);
    ASSERT_TRUE(h.RunUntil([&] { return single->hole; }, 1.0f));
    std::vector<float> alone = fall(single);
    // The loop indexes both lists by the length of the first, so unequal lengths must stop the
    // test here.
    ASSERT_EQ(shared.size(), alone.size());
    // A second pull would make the shared box sink faster and put its height below the lone one's.
    // The margin of 0.01 covers small simulation differences.
    for (size_t i = 0; i < shared.size(); i++)
        EXPECT_GE(shared[i], alone[i] - 0.01f) << "step " << i + 1 << " after the claim";
}

TEST_F(HoleScenario, ClaimedObjectPassesThroughARivalsRimButRestsOnItsOwn) {
    struct Case {
        const char* what;
        bool ownRim;
    };
    for (Case c : {Case{"rival's rim", false}, Case{"own rim", true}}) {
        SCOPED_TRACE(c.what);
        HoleController* rimHole = level.AddHole({0, 0, 0}, 2.0f, &table, "RimHole");
        // Far enough away to own the box without touching it, so the box can only meet the rim of
        // the first hole.
        HoleController* other = level.AddHole({25, 0, 25}, 2.0f, &table, "Other");
        // Just over the rim's top ring (radius 1.0 to 1.2), outside the opening's trigger.
        Ref<Obstacle> box = level.AddBox({1.1f, 0, 0}, {0.15f, 0.15f, 0.15f}, 1);
        h.Step(2);
        Collider* mine = box->boxCollider.Get();
        // The claim is imitated by hand. With ground contact left on, the box could rest on the
        // ground in both cases and the rim would decide nothing.
        Physics::IgnoreCollision(mine, level.groundCollider, true);
        box->GetTransform()->SetPosition({1.1f, 0.3f, 0});
        // Owner, layer and a non-kinematic body together stand for a claimed object; the owner is
        // the only part that differs between the cases.
        box->hole = c.ownRim ? rimHole : other;
        box->GetGameObject()->layer = InHole();
        box->rigBody->SetIsKinematic(false);
        h.RunFor(1.0f);
        ASSERT_TRUE(box);
        float y = box->GetTransform()->GetPosition().y;
        // The two limits leave a gap from -1.0 to -0.2, so a box stuck halfway fails either case.
        if (c.ownRim)
            EXPECT_GT(y, -0.2f) << "held on the ring";
        else
            EXPECT_LT(y, -1.0f) << "dropped through it";
        for (HoleController* hc : {rimHole, other})
            Object::DestroyImmediate(hc->GetGameObject());
        Object::DestroyImmediate(box->GetGameObject());
        level.holes.clear();
    }
}
