/*
 * Plays the fortress's part of the boss fight in single physics steps: it is built from the points
 * the player's hole brings, it fires at the robot, and lightning burns it down. The build tests go
 * through Building, which sets the carried points, moves the hole onto the fortress and steps
 * once, so the first share has already gone over when Enter returns. The fire tests go through
 * FirstVolley, which writes the level and fire strength directly. Those strengths live in the
 * current SessionContext, where the build also leaves its results.
 */
#include "bossfight/weapons/Weapon.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "screens/upgrades/ScriptableUpgradeData.h"
#include "services/save/DataGame.h"
#include "services/session/SessionContext.h"
#include "support/BossFixture.h"
#include "world/pools/PoolingObstaclesBuild.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {
// The player's hole driven into the fortress with points to hand over.
struct Building {
    BossFixture f;
    Vector3 away;
    Building() {
        // The starting place is kept as the spot outside the fortress that Leave goes back to.
        away = f.player->GetTransform()->GetPosition();
        // Past the opening, which sets the carried points to the score.
        f.h.RunFor(1.6f);
    }
    // Sets the carried points before moving, because the step at the end already hands over a
    // share worked out from them.
    void Enter(int carried) {
        f.player->SetCurrentBuildPoint(carried);
        f.player->GetTransform()->SetPosition(f.fortress->GetTransform()->GetPosition());
        f.h.Step(1); // the trigger reports the hole on this physics step, and the first step hands over
    }
    // The step lets the trigger notice that the hole has gone.
    void Leave() {
        f.player->GetTransform()->SetPosition(away);
        f.h.Step(1);
    }
    // Gives the first model that is switched on, or -1 when none is.
    int ActiveStage() const {
        for (size_t i = 0; i < f.fortress->fortressList.size(); i++)
            if (f.fortress->fortressList[i]->IsActiveSelf())
                return static_cast<int>(i);
        return -1;
    }
    std::string LevelText() const { return f.fortress->fortressUI->levelText->text; }
    std::string ProgressText() const { return f.fortress->fortressUI->progressText->text; }
};

// The robot in the arena and the fortress at level 3 (electric fire) with 300 damage a second in volleys
// of five: fires the first volley and gives the damage each projectile in flight carries.
std::vector<float> FirstVolley(BossFixture& f) {
    f.gm->RobotArrive();
    f.h.Step(1);
    // Set after the arrival and past the build thresholds, so the volley depends on these three
    // values and not on points handed over.
    f.fortress->currentSize = 3;
    SessionContext::Current().damagePerSecond = 300;
    SessionContext::Current().weaponsPerShot = 5;
    // The first volley leaves inside this call, so the pool can be read without another step.
    f.fortress->DealDame();
    std::vector<float> damages;
    // The pool keeps its objects for reuse, so the active ones are those in flight. A volley of
    // another kind would leave this list empty.
    for (auto& p : PoolingWeapon::instance->poolWeaponType[static_cast<size_t>(WeaponType::Electric)]->pooledObjects)
        if (p->IsActiveSelf())
            damages.push_back(p->GetComponent<Weapon>()->damage);
    return damages;
}
} // namespace

TEST(FortressBuild, EachThresholdRaisesOneLevelWithItsFireAndEverySecondLevelSwapsTheModel) {
    Building b;
    BuildFortress& fortress = *b.f.fortress;
    ASSERT_EQ(fortress.fortressList.size(), 4u);
    EXPECT_EQ(b.ActiveStage(), 0);
    EXPECT_EQ(b.LevelText(), "Fortress level 0");
    auto& upgrades = fortress.poolingUpgrade->pooledObjects;
    // Holds last step's state of the pooled effects, so that an effect counts once, when it
    // switches on, and not for as long as it plays.
    std::vector<bool> was(upgrades.size(), false);
    struct LevelUp {
        int level, point, stage, fire, volley, effects;
    };
    std::vector<LevelUp> seen;
    // 2001 points go 26 a step (2001 / 75): several thresholds pass on the way, one level per step.
    b.Enter(2001);
    int level = 0;
    // 2001 points at 26 a step take 77 steps, the last one carrying 25. The limit of 80 ends the
    // loop if the points stop moving.
    for (int step = 0; step < 80 && b.f.player->GetCurrentBuildPoint() > 0; step++) {
        int effects = 0;
        for (size_t i = 0; i < upgrades.size(); i++) {
            bool on = upgrades[i]->IsActiveSelf();
            effects += on && !was[i];
            was[i] = on;
        }
        // Read before the next step, so the point, model and fire recorded belong to the step that
        // raised the level.
        if (fortress.GetCurrentSize() != level) {
            EXPECT_EQ(fortress.GetCurrentSize(), level + 1) << "one level per step";
            level = fortress.GetCurrentSize();
            seen.push_back({level, fortress.GetPoint(), b.ActiveStage(), SessionContext::Current().damagePerSecond,
                            SessionContext::Current().weaponsPerShot, effects});
            if (level == 7) {
                EXPECT_EQ(b.LevelText(), "Fortress level 7");
                // The bar counts from the level's own threshold: level 7 is reached at 39 x 26 =
                // 1014 points and shows 14 of 1000.
                EXPECT_EQ(b.ProgressText(), fmt::format("{} / 1000", fortress.GetPoint() - 1000));
            }
        }
        b.f.h.Step(1);
    }
    const int thresholds[] = {10, 50, 100, 300, 500, 700, 1000};
    const int fire[] = {200, 250, 300, 400, 500, 600, 700};
    // The last share takes the points from 1976 to 2001 and ends the loop, so the change to the
    // max label is not among the seven entries and is checked after them.
    ASSERT_EQ(seen.size(), 7u);
    for (int i = 0; i < 7; i++) {
        SCOPED_TRACE(seen[i].level);
        EXPECT_EQ(seen[i].level, i + 1);
        // A threshold has to be passed, not just met. Level 2 comes at 52 points: above 50, while
        // the step before stood at 26.
        EXPECT_GT(seen[i].point, thresholds[i]);
        EXPECT_LE(seen[i].point - 26, thresholds[i]) << "on the first step past the threshold";
        // Whole-number division: level 1 keeps model 0, levels 2 and 3 show model 1, and levels 6
        // and 7 show model 3.
        EXPECT_EQ(seen[i].stage, (i + 1) / 2) << "models 1, 2 and 3 on levels 2, 4 and 6";
        EXPECT_EQ(seen[i].effects, (i + 1) % 2 == 0 ? 1 : 0) << "the upgrade effect comes with a new model";
        EXPECT_EQ(seen[i].fire, fire[i]);
        // Three projectiles at level 1, up to nine at level 7.
        EXPECT_EQ(seen[i].volley, i + 3);
    }
    EXPECT_EQ(b.f.player->GetCurrentBuildPoint(), 0);
    EXPECT_EQ(fortress.GetPoint(), 2001);
    EXPECT_EQ(b.LevelText(), "Fortress level max");
    EXPECT_EQ(b.ProgressText(), "MAX");
    EXPECT_FLOAT_EQ(fortress.fortressUI->progressBar->GetValue(), 1.0f);
    EXPECT_GT(b.f.Sounds("Pop"), 0) << "the build models land";
}

TEST(FortressBuild, PointsMoveInEqualStepsOverASecondAndAHalf) {
    struct Case {
        int carried, perStep, steps;
    };
    // The share is the carried points divided by 75, but at least 1: 150 gives 2 a step for 75
    // steps, while 30 would give 0 and so goes over one by one in 30 steps.
    for (Case c : {Case{150, 2, 75}, Case{30, 1, 30}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.carried);
        Building b;
        b.Enter(c.carried);
        // Enter has already run the first step.
        int steps = c.carried > 0 ? 1 : 0;
        EXPECT_EQ(b.f.fortress->GetPoint(), c.perStep);
        while (b.f.player->GetCurrentBuildPoint() > 0 && steps < 200) {
            int before = b.f.fortress->GetPoint();
            b.f.h.Step(1);
            EXPECT_EQ(b.f.fortress->GetPoint() - before, c.perStep);
            steps++;
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(b.f.fortress->GetPoint(), c.carried);
        // The routine needs one more step after the last point to see that nothing is left and
        // end.
        b.f.h.Step(1);
        EXPECT_FALSE(b.f.fortress->buildIE.IsRunning()) << "the routine ends when nothing is left";
    }
}

TEST(FortressBuild, TenPointsStayOnLevelZeroAndTheEleventhRaisesIt) {
    Building b;
    b.Enter(10);
    // Ten points go over one a step, which takes far less than half a second, so the level is read
    // after the whole load has arrived.
    b.f.h.RunFor(0.5f);
    EXPECT_EQ(b.f.fortress->GetPoint(), 10);
    EXPECT_EQ(b.f.fortress->GetCurrentSize(), 0);
    EXPECT_EQ(b.ProgressText(), "10 / 10");
    b.Leave();
    b.Enter(1);
    EXPECT_EQ(b.f.fortress->GetCurrentSize(), 1);
    EXPECT_EQ(b.LevelText(), "Fortress level 1");
    // Counted within the level: 11 - 10 = 1 point of the 50 - 10 = 40 to the next threshold.
    EXPECT_EQ(b.ProgressText(), "1 / 40");
}

TEST(FortressBuild, LeavingKeepsTheRestWithThePlayerAndComingBackSplitsItAnew) {
    Building b;
    b.Enter(150);
    b.f.h.Step(9); // ten steps of 2
    b.Leave();
    // Read after Leave, whose own step may still move a share. The checks therefore compare it
    // with the fortress's total instead of a fixed number.
    int kept = b.f.player->GetCurrentBuildPoint();
    EXPECT_EQ(kept, 150 - b.f.fortress->GetPoint());
    EXPECT_GT(kept, 100);
    b.f.h.Step(5);
    EXPECT_EQ(b.f.player->GetCurrentBuildPoint(), kept) << "outside, nothing moves";
    int before = b.f.fortress->GetPoint();
    b.Enter(kept);
    // The share is worked out again from what is left: with 130 points kept it is 130 / 75 = 1 a
    // step, no longer the 2 of the first visit.
    EXPECT_EQ(b.f.fortress->GetPoint() - before, kept / 75 == 0 ? 1 : kept / 75);
}

TEST(FortressBuild, TheHolesScoreChoosesTheBuildModels) {
    struct Case {
        int score;
        ObstaclesSize size;
    };
    // Both limits belong to the larger size: 50 is already Medium and 500 already Big. The carried
    // points are the same in all cases, so the score alone decides.
    for (Case c : {Case{49, ObstaclesSize::Small}, Case{50, ObstaclesSize::Medium}, Case{499, ObstaclesSize::Medium},
                   Case{500, ObstaclesSize::Big}}) {
        SCOPED_TRACE(c.score);
        Building b;
        // Has to be set before Enter, whose step starts the build that picks the models.
        b.f.player->score = c.score;
        b.Enter(5);
        ASSERT_TRUE(b.f.fortress->poolObstacles);
        EXPECT_EQ(b.f.fortress->poolObstacles->obstaclesSize, c.size);
    }
}

TEST(FortressFire, VolleysOfTheLevelsKindCarryTheFireStrengthAndStopAtATenth) {
    BossFixture f;
    std::vector<float> damages = FirstVolley(f);
    EXPECT_EQ(f.Sounds("FireArm"), 1);
    // No fortress power bought: 300 a second over 0.3 s, split over five projectiles.
    ASSERT_EQ(damages.size(), 5u) << "the first volley leaves at once";
    // 300 x 0.3 / 5 = 18 for each projectile.
    for (float damage : damages)
        EXPECT_FLOAT_EQ(damage, 300.0f * 0.3f / 5.0f);
    // Ends the first routine, so that the check below sees whether the second call starts one.
    f.fortress->StopDealDame();

    // Exactly a tenth, which already counts as too low to fire at.
    f.robot->curHealth = f.robot->GetMaxHealth() / 10.0f;
    // The first volley is still in the air, so the count must stay the same rather than be zero.
    int before = f.Flying(WeaponType::Electric);
    f.fortress->DealDame();
    EXPECT_EQ(f.Flying(WeaponType::Electric), before) << "a robot at a tenth draws no fire";
    EXPECT_FALSE(f.fortress->dealDameIE.IsRunning());
}

TEST(FortressCollapse, LightningChargesTheModelsAndTheirMaterialComesBack) {
    // Declared outside the block so that it outlives the fixture and its colour can be read after
    // the match has gone.
    std::shared_ptr<Material> material;
    {
        BossFixture f;
        material = f.fortress->fortressList[0]->GetComponent<MeshRenderer>()->GetSharedMaterial();
        EXPECT_FALSE(f.fortress->lighting->IsActiveSelf());
        f.gm->Lightning();
        EXPECT_TRUE(f.fortress->lighting->IsActiveSelf());
        EXPECT_TRUE(f.fortress->smokes->IsActiveSelf());
        // The animator is off and the bodies are no longer kinematic, which leaves the models free
        // to fall by physics.
        EXPECT_FALSE(f.fortress->anim->IsEnabled());
        for (auto& stage : f.fortress->fortressList)
            EXPECT_FALSE(stage->GetComponent<Rigidbody>()->IsKinematic());
        // Charred, yet not black: the burnt models stay readable in front of the fight.
        EXPECT_EQ(material->GetColor(), BuildFortress::CHARRED);
        Color charred = material->GetColor();
        EXPECT_GT(std::min({charred.x, charred.y, charred.z}), 0.2f);
        EXPECT_LT(std::max({charred.x, charred.y, charred.z}), 0.6f) << "and plainly burnt";
        f.h.Step(1);
    }
    EXPECT_EQ(material->GetColor(), (Color{1.0f, 1.0f, 1.0f, 1.0f})) << "a shared material is given back";
}

// Fortress power bought to level 3 in an earlier session: the upgrade panel saved 1 + 0.1 x 3 (the
// table's 0.1 a level), and every shot of this match's fortress carries 1.3 times the plain damage.
TEST(FortressFire, TheBoughtFortressPowerRaisesTheDamageOfEveryShot) {
    ASSERT_FLOAT_EQ(ScriptableUpgradeData::Default()->GetUpgradeFactor(UpgradeType::FortressPower), 0.1f)
        << "the shipped table's step, which the expected damage below is worked out from";
    // The power is handed to the fixture as part of its set-up, as a save from before this match
    // would be, and not written once the fortress stands.
    BossFixture f([] {
        DataGame::SetPower(3);
        DataGame::SetPowerFactor(0.1f * 3);
    });
    std::vector<float> damages = FirstVolley(f);
    // A volley of 300 a second over 0.3 s, split over its five projectiles, times 1.3.
    ASSERT_EQ(damages.size(), 5u);
    // 1.3 x 18 = 23.4. The tolerance allows for the rounding in 0.1f * 3.
    for (float damage : damages)
        EXPECT_NEAR(damage, 1.3f * 300.0f * 0.3f / 5.0f, 1e-3f);
    f.fortress->StopDealDame();
}
