/*
 * Checks the rules between holes and the growth of one hole: who eats whom and for how many
 * points, how an eaten hole disappears, and how score turns into scale. Scores are set or added
 * directly, then a counted number of physics steps runs, so the durations are pinned to the step.
 * The level table comes from the fixture, with thresholds 0, 10 and 25 and factors 1.0, 1.2 and
 * 1.25.
 */
#include "HoleFixture.h"

#include "engine/core/Mathf.h"

namespace {
// Inverse of the size rule, size = scale / SIZE_SCALE, so cases can be written in sizes.
float ScaleFor(float size) {
    return size * HoleController::SIZE_SCALE;
}
} // namespace

TEST_F(HoleScenario, HoleEatsAnotherOnlyWhenItsCircleLiesWhollyInside) {
    enum class Eats { None, AEatsB, BEatsA };
    struct Case {
        float sizeA, sizeB, distance;
        Eats eats;
    };
    // Sizes act as radii. At distance 3 the smaller circle reaches 3 + 6 = 9, inside 10, and is
    // eaten. At distance 4 it reaches exactly 10, and touching the rim is not enough. Equal holes
    // on the same spot leave each other alone.
    for (Case c : {Case{10, 6, 3, Eats::AEatsB}, Case{10, 6, 4, Eats::None}, Case{5, 5, 0, Eats::None},
                   Case{6, 10, 3, Eats::BEatsA}}) {
        SCOPED_TRACE(testing::Message() << c.sizeA << " vs " << c.sizeB << " at " << c.distance);
        HoleController* a = level.AddHole({0, 0, 0}, ScaleFor(c.sizeA), &table, "A");
        HoleController* b = level.AddHole({c.distance, 0, 0}, ScaleFor(c.sizeB), &table, "B");
        h.RunFor(0.2f);
        EXPECT_EQ(a->isDead, c.eats == Eats::BEatsA);
        EXPECT_EQ(b->isDead, c.eats == Eats::AEatsB);
        EXPECT_EQ(a->GetKill(), c.eats == Eats::AEatsB ? 1 : 0);
        EXPECT_EQ(b->GetKill(), c.eats == Eats::BEatsA ? 1 : 0);
        EXPECT_EQ(a->score, c.eats == Eats::AEatsB ? Mathf::RoundToInt(c.sizeB) : 0);
        EXPECT_EQ(b->score, c.eats == Eats::BEatsA ? Mathf::RoundToInt(c.sizeA) : 0);
        // The next pair starts at the same spot, so both holes have to be gone first.
        for (HoleController* hc : {a, b})
            Object::DestroyImmediate(hc->GetGameObject());
        level.holes.clear();
    }
}

TEST_F(HoleScenario, EatenHolePointsRoundHalfToEven) {
    HoleController* eater = level.AddHole({0, 0, 0}, 4.0f, &table, "Eater");
    struct Case {
        float scale;
        int points;
    };
    // Scales whose size is exactly 2.5 and 3.5 in float arithmetic.
    std::vector<Case> cases;
    for (float size : {2.5f, 3.5f}) {
        float scale = ScaleFor(size);
        // Multiplying and then dividing by SIZE_SCALE can miss the size by a rounding error, and a
        // hair above 2.5 would round to 3. The loops walk the scale one float at a time, first up
        // and then down, until the division gives the exact half.
        while (scale / HoleController::SIZE_SCALE < size)
            scale = std::nextafter(scale, 100.0f);
        while (scale / HoleController::SIZE_SCALE > size)
            scale = std::nextafter(scale, 0.0f);
        cases.push_back({scale, size == 2.5f ? 2 : 4});
    }
    h.Step();
    int kills = 0;
    for (Case c : cases) {
        HoleController* prey = level.AddHole({30, 0, 30}, c.scale, &table, "Prey");
        int before = eater->score;
        eater->EatObstacles(prey);
        EXPECT_EQ(eater->score - before, c.points) << prey->GetSize();
        EXPECT_EQ(eater->GetKill(), ++kills);
    }
    // The cast selects the overload that takes a hole.
    eater->EatObstacles(static_cast<HoleController*>(nullptr));
    EXPECT_EQ(eater->GetKill(), kills) << "no hole, nothing happens";
}

TEST_F(HoleScenario, EatenHoleShrinksForTwoTenthsOfASecondThenVanishesAndScoresNoMore) {
    HoleController* hole = level.AddHole({0, 0, 0}, 3.0f, &table);
    h.Step();
    hole->Eaten();
    EXPECT_TRUE(hole->isDead);
    EXPECT_FALSE(hole->isMove);
    EXPECT_FALSE(hole->holeTrigger->IsEnabled());
    EXPECT_FALSE(hole->holeCollider->IsEnabled());
    int steps = 0;
    float lastX = hole->GetTransform()->GetLocalScale().x;
    // The limit of 50 steps makes the test fail rather than hang if the hole never turns inactive.
    while (hole->GetGameObject()->IsActiveSelf() && steps < 50) {
        Steps(1);
        steps++;
        float x = hole->GetTransform()->GetLocalScale().x;
        EXPECT_LE(x, lastX);
        lastX = x;
    }
    EXPECT_EQ(steps, 10) << "0.2 s of 0.02 s steps";
    EXPECT_EQ(hole->GetTransform()->GetLocalScale(), Vector3(0.0f));
    hole->EatObstacles(5);
    EXPECT_EQ(hole->score, 0) << "a dead hole scores nothing";
    hole->SizeUp(2);
    EXPECT_FALSE(hole->sizeUpIE) << "and cannot grow";
}

TEST_F(HoleScenario, GrowthTakesTwentyFivePhysicsStepsAndANewScoreRestartsIt) {
    HoleController* hole = level.AddHole({0, 0, 0}, 2.0f, &table);
    hole->speed = 7.0f;
    h.Step();
    ASSERT_EQ(hole->oriScale, Vector3(2.0f));
    auto scale = [&] { return hole->GetTransform()->GetLocalScale().x; };

    hole->EatObstacles(10); // level 2: 2 x 1.0 x 1.2
    // Changed in the middle of the growth, to show that its end puts back the starting 7 and does
    // not keep this 1.
    hole->SetSpeed(1.0f);
    Steps(12);
    EXPECT_GT(scale(), 2.0f);
    EXPECT_LT(scale(), 2.4f - 0.01f);
    hole->EatObstacles(15); // 25 points, level 3: 2 x 1.0 x 1.2 x 1.25 = 3, from where it stands now
    // The expected counts take the first growth step as done with the call itself, so 23 physics
    // steps later 24 of 25 are done and one more completes it.
    Steps(23);
    EXPECT_LT(scale(), 3.0f - 0.01f) << "not there yet after 24 of 25 steps";
    Steps(1);
    EXPECT_NEAR(scale(), 3.0f, 1e-4f);
    EXPECT_EQ(hole->GetTransform()->GetLocalScale().y, scale()) << "all three axes grow";
    Steps(5);
    EXPECT_NEAR(scale(), 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(hole->speed, 7.0f) << "the growth ends on the starting speed";
}

TEST_F(HoleScenario, SizeLevelCountsTheThresholdsReached) {
    HoleController* hole = level.AddHole({0, 0, 0}, 2.0f, &table);
    h.Step();
    struct Case {
        int score;
        float scale;
    };
    // One hole goes through all three cases, so the scale must be worked out from the original 2
    // and not from the current one: at 100 points it is 2 x 1.0 x 1.2 x 1.25 = 3, not 2.4 x 1.5 =
    // 3.6.
    for (Case c : {Case{9, 2.0f}, Case{10, 2.4f}, Case{100, 3.0f}}) {
        hole->SetScore(c.score);
        hole->CheckSize();
        // One step more than the 25 a growth takes, so it has ended before the scale is read.
        Steps(26);
        EXPECT_NEAR(hole->GetTransform()->GetLocalScale().x, c.scale, 1e-4f) << c.score;
    }
}
