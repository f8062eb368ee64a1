/*
 * Plays the closing boss fight through a BossFixture. A test brings the match to the fight at a
 * chosen fortress level, presses or releases weapon buttons, steps the harness, then reads the
 * shots left, the running firing routines and the robot's health. The shot budget comes from the
 * shared PoolingWeapon instance and is split into the match's weaponLimits, one entry per visible
 * button. The fight opens with game time frozen, so a button must be pressed before shots can fly
 * or land.
 */
#include "support/BossFixture.h"

#include <gtest/gtest.h>
#include <numeric>

// The final fight as the match runs it: the shot budget per fortress level, the weapon buttons and
// the firing routine behind them.

TEST(FinalFight, TheFortressLevelDecidesTheButtonsAndTheBudgetAlwaysAddsUp) {
    // The number of visible buttons is the level plus one: level 5 shows buttons 0 to 5 and hides
    // 6 and 7.
    struct Case {
        int level;
        int visible;
    };
    for (Case c : {Case{0, 1}, Case{2, 3}, Case{5, 6}, Case{7, 8}}) {
        SCOPED_TRACE(c.level);
        BossFixture f;
        ASSERT_EQ(f.canvas->weapons.buttonsFight.size(), 8u);
        ASSERT_TRUE(f.ToFinalFight(c.level));
        EXPECT_EQ(f.VisibleButtons(), c.visible);
        for (int i = 0; i < 8; i++)
            EXPECT_EQ(f.WeaponButton(i)->GetGameObject()->IsActiveSelf(), i < c.visible) << i;
        // This has to stop the test on a mismatch, because the loop below indexes weaponLimits up
        // to the visible count.
        ASSERT_EQ(f.gm->weaponLimits.size(), static_cast<size_t>(c.visible));
        int total = 0;
        for (int i = 0; i < c.visible; i++) {
            const WeaponLimit& w = f.gm->weaponLimits[static_cast<size_t>(i)];
            EXPECT_EQ(static_cast<int>(w.type), i);
            EXPECT_EQ(w.limit, w.weaponCount);
            EXPECT_EQ(f.Label(i), std::to_string(w.limit)) << "each button shows its budget";
            total += w.limit;
        }
        // The sum is checked rather than each share, since a budget need not divide evenly: 100
        // shots over three weapons must still total 100, with no shot lost to rounding.
        EXPECT_EQ(total, PoolingWeapon::instance->weaponsLimit);
        if (c.visible == 1) {
            EXPECT_EQ(f.gm->weaponLimits[0].limit, PoolingWeapon::instance->weaponsLimit) << "one weapon gets all";
        }
        EXPECT_TRUE(f.Shown(f.canvas->tutorials.tutorFightBoss));
        EXPECT_FALSE(f.canvas->status.fortressUI->GetGameObject()->IsActiveSelf()) << "the fortress panel goes";
        EXPECT_FLOAT_EQ(f.player->GetTransform()->GetLocalScale().x, 10.0f) << "the hole is enlarged for the fight";
        EXPECT_FALSE(f.player->GetIsEat());
    }
}

TEST(FinalFight, TheFirstPressUnfreezesTheGameAndReleasingStopsTheFireAtOnce) {
    BossFixture f;
    ASSERT_TRUE(f.ToFinalFight(0));
    // Half a second without a press shows that the freeze does not lift by itself.
    f.h.RunFor(0.5f);
    EXPECT_EQ(Time::timeScale, 0.0f) << "the fight waits for the player";
    EXPECT_EQ(f.ShotsLeft(0), 100);

    f.Press(0);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(f.Shown(f.canvas->tutorials.tutorFightBoss));
    EXPECT_FALSE(f.Shown(f.canvas->weapons.tutorClick));
    EXPECT_EQ(f.ShotsLeft(0), 98) << "a pair leaves at once";
    // Three steps at two shots each take 98 down to 92.
    f.h.Step(3);
    EXPECT_EQ(f.ShotsLeft(0), 92) << "then a pair every physics step";
    EXPECT_EQ(f.Label(0), "92");

    f.Release(0);
    // Five more steps would cost ten shots if the routine were still running, so an unchanged
    // count shows it has stopped.
    int left = f.ShotsLeft(0);
    f.h.Step(5);
    EXPECT_EQ(f.ShotsLeft(0), left) << "released: no more shots";
    f.Press(0);
    EXPECT_EQ(f.ShotsLeft(0), left - 2) << "pressed again: it goes on from what was left";
    // No release comes in between. A second routine started here would fire its own pair at once
    // and leave four fewer than before instead of two.
    f.Press(0);
    EXPECT_EQ(f.ShotsLeft(0), left - 2) << "a second press on a firing button is ignored";
}

TEST(FinalFight, AWeaponThatRunsOutWhileHeldIsDisabledAndTheFireArmSoundsAtEveryFifthShot) {
    BossFixture f;
    ASSERT_TRUE(f.ToFinalFight(0));
    // A budget the pool can serve without waiting for spent projectiles.
    PoolingWeapon::instance->weaponsLimit = 20;
    // The budget was already shared out when the fight opened, so the new total counts only once
    // the limits are worked out again.
    f.gm->InitWeapon();
    ASSERT_EQ(f.ShotsLeft(0), 20);
    // Earlier sounds are subtracted below, so only those of this burst are counted.
    int sounds = f.Sounds("FireArm");
    f.Press(0);
    // The button is never released here: the routine has to end by itself after ten pairs.
    ASSERT_TRUE(f.h.RunUntil([&] { return !f.gm->dealDamageIE[0].IsRunning(); }, 5.0f));
    EXPECT_EQ(f.ShotsLeft(0), 0);
    EXPECT_FALSE(f.WeaponButton(0)->interactable) << "spent while held: disabled";
    // Pairs start at 20, 18, ..., 2: the sound comes at 20 and at 10.
    EXPECT_EQ(f.Sounds("FireArm") - sounds, 2);
    // A fresh press on a spent weapon must neither push the count below zero nor enable the button
    // again.
    f.Release(0);
    f.Press(0);
    EXPECT_EQ(f.ShotsLeft(0), 0);
    EXPECT_FALSE(f.WeaponButton(0)->interactable);
}

TEST(FinalFight, WeaponButtonThreeFiresElectricProjectilesAtTheRobot) {
    BossFixture f;
    ASSERT_TRUE(f.ToFinalFight(3));
    int shots = f.ShotsLeft(3);
    ASSERT_GT(shots, 0);
    f.Press(3);
    EXPECT_TRUE(f.gm->dealDamageIE[3].IsRunning()) << "the button's press reaches DealDamage(3)";
    EXPECT_FALSE(f.gm->dealDamageIE[0].IsRunning());
    // A press fires two shots, or the single one left: a share of 1 would leave 0 and put one
    // projectile in the air.
    EXPECT_EQ(f.ShotsLeft(3), shots - std::min(shots, 2));
    EXPECT_EQ(f.Flying(WeaponType::Electric), std::min(shots, 2));
    EXPECT_EQ(f.Flying(WeaponType::Bullet), 0);
}

TEST(FinalFight, ARobotAboveATenthWhenTheClockRanOutCannotBeBroughtDown) {
    BossFixture f;
    ASSERT_TRUE(f.ToFinalFight(2));
    float full = f.robot->GetMaxHealth();
    // The fortress has stopped firing, and its last shots have landed during the opening.
    float atStart = f.robot->GetHealth();
    // Starting above a tenth matters: losing at most a tenth of full health from there still
    // leaves some health.
    ASSERT_GT(atStart, full / 10.0f);
    // Level 2 shows three buttons. All are held together, so the three budgets drain side by side.
    for (int i = 0; i < 3; i++)
        f.Press(i);
    // Every shot spent, all of them given time to land.
    ASSERT_TRUE(f.h.RunUntil(
        [&] {
            int left = 0;
            for (int i = 0; i < 3; i++)
                left += f.ShotsLeft(i);
            return left == 0;
        },
        20.0f));
    // An empty budget does not mean that the last projectiles have arrived, so they get another
    // second to hit.
    f.h.RunFor(1.0f);
    EXPECT_LT(f.robot->GetHealth(), f.robot->GetMaxHealth()) << "the shots do land";
    EXPECT_GE(f.robot->GetHealth(), atStart - full / 10.0f - 0.01f) << "the whole budget deals a tenth at most";
    EXPECT_FALSE(f.robot->IsDefeated());
}

// The fortress's fire takes the robot across a tenth of its health while the clock runs, which makes it
// immune; the final approach clears that, so the player's weapons bring it down further.
TEST(FinalFight, TheImmunityTheFortressLeftEndsWhenTheFinalApproachBegins) {
    BossFixture f;
    ASSERT_TRUE(f.ToRobotPhase());
    // With the fortress silent, the hit below is what carries the robot over the threshold.
    f.fortress->StopDealDame();
    float full = f.robot->GetMaxHealth();
    // Five points above a tenth, so a hit of 10 passes the mark.
    f.robot->curHealth = full / 10.0f + 5.0f;
    f.robot->TakeDamage(10.0f, WeaponType::Electric, Vector3{0.0f}, Quat::Identity());
    ASSERT_TRUE(f.robot->isImmune) << "the fortress's last volley crossed the tenth";
    float before = f.robot->GetHealth();
    // The fight is opened from the robot phase already reached, which keeps the health and
    // immunity set up above.
    ASSERT_TRUE(f.OpenFinalFight(0));
    f.Press(0);
    f.h.RunFor(2.0f);
    EXPECT_LT(f.robot->GetHealth(), before) << "the player's shots hurt the robot again";
}
