/*
 * Checks the objects a hole can swallow: how they are measured, when a hole claims them, how a
 * walking one reacts, and how their materials are swapped. A claim shows in three places that
 * change together: the layer, the owner in hole, and a body that is no longer kinematic. Several
 * tests reuse one level for a row of cases, so they destroy their objects and empty level.holes
 * before the next case.
 */
#include "HoleFixture.h"
#include "engine/anim/Animator.h"

#include "engine/path/SplinePathFollower.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "world/ambience/CharacterController.h"

#include <cmath>

TEST_F(HoleScenario, ObstacleSizeIsItsFootprintDiagonalAndLowWideOnesCountLess) {
    struct Case {
        Vector3 size;
        float expected;
    };
    // A 2 x 2 footprint has a diagonal of sqrt(8), about 2.83. At height 1 it is divided by 1.5 to
    // about 1.89, and at height 4 it counts in full. The 3 x 4 box has a diagonal of 5 and, being
    // only 0.5 high, measures about 3.33.
    for (Case c :
         {Case{{2, 1, 2}, std::sqrt(8.0f) / 1.5f}, Case{{2, 4, 2}, std::sqrt(8.0f)}, Case{{3, 0.5f, 4}, 5.0f / 1.5f}}) {
        Obstacle* o = level.AddBox({0, 0, 0}, c.size);
        h.Step();
        EXPECT_NEAR(o->GetSize(), c.expected, 1e-4f);
        EXPECT_FLOAT_EQ(o->size, o->GetSize());
        EXPECT_FLOAT_EQ(o->GetHeight(), c.size.y);
        EXPECT_TRUE(o->rigBody->IsKinematic()) << "rests kinematic until claimed";
        Object::DestroyImmediate(o->GetGameObject());
    }
    Obstacle* zero = level.AddBox({5, 0, 5}, {1, 1, 1}, 0);
    h.Step();
    EXPECT_EQ(zero->GetPoint(), 1) << "worth at least a point";
}

TEST_F(HoleScenario, ObjectAsLargeAsTheHoleStaysAndOneJustSmallerFalls) {
    Obstacle* box = level.AddBox({0, 0, 0}, {1, 1, 1});
    h.Step();
    // The size is read from a probe box, so the test keeps working if the measuring rule changes.
    float size = box->GetSize();
    Object::DestroyImmediate(box->GetGameObject());
    for (bool justSmaller : {false, true}) {
        SCOPED_TRACE(justSmaller ? "just smaller" : "as large");
        float scale = size * HoleController::SIZE_SCALE;
        // Finds a scale whose division gives exactly the box's size. Without this, rounding could
        // make the hole slightly larger or smaller, and the equal case would not test equality.
        while (scale / HoleController::SIZE_SCALE < size)
            scale = std::nextafter(scale, 100.0f);
        while (scale / HoleController::SIZE_SCALE > size)
            scale = std::nextafter(scale, 0.0f);
        // It is the hole that gets one float step larger; the box stays the same. That smallest
        // difference must already decide the claim, since the comparison is strict.
        if (justSmaller)
            scale = std::nextafter(scale, 100.0f);
        HoleController* hole = level.AddHole({0, 0, 0}, scale, &table);
        Ref<Obstacle> o = level.AddBox({0, 0, 0}, {1, 1, 1});
        h.RunFor(0.3f);
        if (!justSmaller) {
            ASSERT_TRUE(o);
            EXPECT_EQ(o->GetGameObject()->layer, Resting());
            EXPECT_FALSE(o->hole);
            // Still resting on the ground: the centre of a box 1 high lies at 0.5.
            EXPECT_FLOAT_EQ(o->GetTransform()->GetPosition().y, 0.5f);
        } else {
            ASSERT_TRUE(o) << "too wide to drop through this small an opening";
            EXPECT_EQ(o->GetGameObject()->layer, InHole());
            EXPECT_EQ(o->hole.Get(), hole);
            EXPECT_FALSE(o->rigBody->IsKinematic()) << "free to fall";
        }
        if (o)
            Object::DestroyImmediate(o->GetGameObject());
        Object::DestroyImmediate(hole->GetGameObject());
        level.holes.clear();
    }
}

TEST_F(HoleScenario, WalkerStopsOverABiggerHoleAndWalksOnWhenItLeaves) {
    struct Case {
        float holeScale;
        bool stops;
    };
    // The walker measures sqrt(2); holes of scale 0.8 and 2 measure 0.70 and 1.75.
    for (Case c : {Case{0.8f, false}, Case{2.0f, true}}) {
        SCOPED_TRACE(c.holeScale);
        // A new walker for each case, so a fall started by one hole cannot carry over to the next.
        Obstacle* walker = level.AddWalker({0, 0, 0});
        SplinePathFollower* follower = walker->pathFollower.Get();
        CharacterController* person = walker->character.Get();
        ASSERT_TRUE(follower && person) << "found on creation";
        HoleController* hole = level.AddHole({8, 0, 0}, c.holeScale, &table);
        Steps(2);
        hole->GetTransform()->SetPosition({0.3f, 0, 0});
        // Ends as soon as the follower is switched off. For the small hole the full 0.2 s pass
        // without that, which gives false.
        bool stopped = h.RunUntil([&] { return !follower->IsEnabled(); }, 0.2f);
        EXPECT_EQ(stopped, c.stops);
        Animator* animator = person->anim.Get();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->GetFloat("Fall"), c.stops ? 1.0f : 0.0f);
        EXPECT_EQ(animator->GetCurrentStateName(), c.stops ? "Fall" : "Walk") << "the animation follows in the frame";
        // The hole moves on before it claims the walker.
        hole->GetTransform()->SetPosition({8, 0, 0});
        // The small hole goes through the same checks: its walker was never stopped and must be
        // just as undisturbed now.
        Steps(2);
        EXPECT_EQ(walker->GetGameObject()->layer, Resting());
        EXPECT_TRUE(follower->IsEnabled()) << "walks on once the hole has gone";
        EXPECT_EQ(animator->GetFloat("Walk"), 1.0f);
        EXPECT_EQ(animator->GetCurrentStateName(), "Walk");
        Object::DestroyImmediate(walker->GetGameObject());
        Object::DestroyImmediate(hole->GetGameObject());
        level.holes.clear();
    }
}

TEST_F(HoleScenario, SeeThroughMaterialCoversEverySlotAndTheOwnMaterialComesBack) {
    Obstacle* house = level.AddBox({0, 0, 0}, {1, 1, 1}, 1, "House");
    auto own = std::make_shared<Material>("Brick");
    auto roof = std::make_shared<Material>("Roof");
    auto glass = std::make_shared<Material>("Glass");
    MeshRenderer* body;
    MeshRenderer* chimney;
    {
        // Both renderers are in place before the first step, after which the obstacle must have
        // listed them, the one on the child included.
        BuildScope scope;
        body = house->GetGameObject()->AddComponent<MeshRenderer>();
        body->SetSharedMaterials({own, roof});
        GameObject* child = GameObject::Create("Chimney", house->GetTransform());
        chimney = child->AddComponent<MeshRenderer>();
        chimney->SetSharedMaterial(roof);
    }
    h.Step();
    // The own material is the one in the first slot of the body; the roof in the second slot is
    // not remembered.
    EXPECT_EQ(house->obstacleMat, own);
    EXPECT_EQ(house->obstacleMeshes.size(), 2u);
    house->SetNewMaterial(glass);
    EXPECT_TRUE(house->GetInvisible());
    EXPECT_EQ(body->GetSharedMaterials(), (std::vector<std::shared_ptr<Material>>{glass, glass}));
    EXPECT_EQ(chimney->GetSharedMaterial(), glass);
    // A second swap while see-through is ignored, so the glass stays until SetOldMaterial has been
    // called.
    house->SetNewMaterial(roof);
    EXPECT_EQ(chimney->GetSharedMaterial(), glass) << "already see-through";
    house->SetOldMaterial();
    EXPECT_FALSE(house->GetInvisible());
    // A single own material is kept for the whole object. It goes into every slot, so the second
    // slot and the chimney come back as brick, although both had the roof material before.
    EXPECT_EQ(body->GetSharedMaterials(), (std::vector<std::shared_ptr<Material>>{own, own}));
    EXPECT_EQ(chimney->GetSharedMaterial(), own);

    // Gets no renderer here, so there is no own material to return to and the swap is refused.
    Obstacle* bare = level.AddBox({5, 0, 0}, {1, 1, 1}, 1, "Bare");
    h.Step();
    bare->SetNewMaterial(glass);
    EXPECT_FALSE(bare->GetInvisible()) << "without its own material nothing changes";
}

TEST_F(HoleScenario, HoleWithEatingOffSwallowsWithoutScoring) {
    HoleController* hole = level.AddHole({0, 0, 0}, 2.0f, &table);
    hole->SetIsEat(false);
    // Worth 5 points, so a score of 0 really shows that eating is off. The Ref turns empty once
    // the box is destroyed, which is what the wait looks for.
    Ref<Obstacle> box = level.AddBox({0, 0, 0}, {0.5f, 0.5f, 0.5f}, 5);
    // The box has to fall the whole way by physics, so up to 3 s are allowed; the wait ends as
    // soon as it is gone.
    ASSERT_TRUE(h.RunUntil([&] { return !box; }, 3.0f));
    EXPECT_EQ(hole->score, 0);
}
