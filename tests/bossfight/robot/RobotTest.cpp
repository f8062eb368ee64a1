/*
 * Follows the robot from its level table to the end of the fight: the health and skin a level
 * gives, how hits bring immunity or death, what the death pays, and how the robot kicks a player
 * who has lost. RobotArrive brings it into the arena and takes the saved level, so a test that
 * wants another level saves it before that call. HitRobot then overwrites the health to place a
 * hit exactly at a limit. The timed tests run the clock to just before and just after a delay, so
 * changing one of the robot's delays means changing them too.
 */
#include "bossfight/robot/ScriptableRobotData.h"
#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "screens/results/WinGameSingleController.h"
#include "services/save/DataGame.h"
#include "support/BossFixture.h"
#include "world/cameras/CameraController.h"
#include "world/state/MatchContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {
// The colour the robot's material shows: its skin texture's first pixel.
uint32_t SkinColour(const Texture2D& texture) {
    // Packs red, green and blue into one number as 0xRRGGBB and leaves the alpha out, so two skins
    // can be compared with a single check. The texture must hold at least one pixel.
    return (static_cast<uint32_t>(texture.rgba[0]) << 16) | (static_cast<uint32_t>(texture.rgba[1]) << 8) |
           texture.rgba[2];
}
uint32_t SkinColour(const RobotLevelData& entry) {
    return SkinColour(*entry.skin->texture);
}
} // namespace

TEST(RobotLevels, AuthoredLevelsComeFromTheAssetAndLaterOnesWrapAndGrow) {
    const ScriptableRobotData* data = ScriptableRobotData::Default();
    // An assertion, because the entries up to level 4 are dereferenced below without a null check.
    ASSERT_GE(data->robotLevels.size(), 4u);
    struct Case {
        int level;
        int healthFrom;  // the entry whose health it starts from
        int extraLevels; // levels above the fourth, 2000 each
        int skinFrom;    // the entry whose skin it wears
    };
    // From level 5 on the health is that of level 4 plus 2000 a level, so level 6 has 4000 more.
    // The skins wrap, but not back to the first at once: level 5 wears skin 2, level 8 skin 1 and
    // level 9 skin 2 again.
    for (Case c : {Case{1, 1, 0, 1}, Case{2, 2, 0, 2}, Case{3, 3, 0, 3}, Case{4, 4, 0, 4}, Case{5, 4, 1, 2},
                   Case{6, 4, 2, 3}, Case{8, 4, 4, 1}, Case{9, 4, 5, 2}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(data->GetHealth(c.level), data->GetRobotLevel(c.healthFrom)->health + 2000 * c.extraLevels);
        EXPECT_EQ(data->GetSkin(c.level), data->GetRobotLevel(c.skinFrom)->skin);
    }
    // Every authored level looks different.
    for (int a = 1; a <= 4; a++)
        for (int b = a + 1; b <= 4; b++)
            EXPECT_NE(SkinColour(*data->GetRobotLevel(a)), SkinColour(*data->GetRobotLevel(b)));
}

TEST(RobotLevels, TheRobotTakesItsHealthAndSkinFromTheSavedLevel) {
    for (int level : {1, 4, 5}) {
        SCOPED_TRACE(level);
        BossFixture f;
        // Saved before RobotArrive, which brings in the robot with this level's health and skin.
        DataGame::SetRobotLevel(level);
        f.gm->RobotArrive();
        f.h.Step(1);
        const ScriptableRobotData* data = ScriptableRobotData::Default();
        EXPECT_EQ(f.robot->GetMaxHealth(), static_cast<float>(data->GetHealth(level)));
        EXPECT_EQ(f.robot->GetHealth(), f.robot->GetMaxHealth());
        auto texture = f.robot->skinMat->GetTexture();
        ASSERT_TRUE(texture);
        // Level 5 has no entry of its own and wears the skin of entry 2; levels 1 and 4 wear their
        // own.
        EXPECT_EQ(SkinColour(*texture), SkinColour(*data->GetRobotLevel(level == 5 ? 2 : level)));
    }
}

TEST(RobotLevels, AFaultyAssetIsRefusedWithAReasonAndChangesNothing) {
    const char* good = R"({"robotLevels":[{"name":"a","level":1,"skin":"112233","health":100},
        {"name":"b","level":2,"skin":"112233","health":200},{"name":"c","level":3,"skin":"112233","health":300},
        {"name":"d","level":4,"skin":"112233","health":400}]})";
    ScriptableRobotData data;
    std::string error;
    ASSERT_TRUE(ScriptableRobotData::Parse(good, data, error)) << error;
    // Level 5 is one above the table: 400 + 2000.
    EXPECT_EQ(data.GetHealth(5), 2400);
    struct Case {
        const char* json;
        const char* reason;
    };
    // The faulty texts are parsed into the table that already holds the good one, so a Parse that
    // wrote entries before finding the fault would show. The health of 5000000000 does not fit a
    // 32-bit int and has to be refused, not cut down to some other number.
    for (Case c : {Case{"{", "not valid JSON"}, Case{R"({"levels":[]})", "robotLevels"},
                   Case{R"({"robotLevels":[{"level":1,"skin":"112233","health":100}]})", "no entry for robot level 2"},
                   Case{R"({"robotLevels":[{"level":1,"skin":"red","health":100}]})", "not a colour"},
                   Case{R"({"robotLevels":[{"level":1,"skin":"112233","health":0}]})", "health 0 is not from 1 to"},
                   Case{R"({"robotLevels":[{"level":9,"skin":"112233","health":9}]})", "level 9 is not from 1 to 4"},
                   Case{R"({"robotLevels":[{"level":1,"skin":"112233","health":5000000000}]})", "is not from 1"}}) {
        SCOPED_TRACE(c.json);
        // Emptied so that the reason found below comes from this case and not from the one before.
        error.clear();
        EXPECT_FALSE(ScriptableRobotData::Parse(c.json, data, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(data.robotLevels.size(), 4u) << "the table is left as it was";
    }
    // Its log catches the line that the lookup in an empty table writes when it returns null.
    Harness h;
    EXPECT_EQ(ScriptableRobotData{}.GetRobotLevel(1), nullptr);
    EXPECT_EQ(h.log.Count("Robot level 1 null!!!"), 1);
}

// A robot standing in the arena with a known health, hit by hand.
struct HitRobot {
    BossFixture f;
    HitRobot(float full, float current) {
        f.gm->RobotArrive();
        f.h.Step(1);
        // Written after the arrival step, which has filled in the values of the saved level.
        f.robot->health = full;
        f.robot->curHealth = current;
    }
    void Hit(float damage) { f.robot->TakeDamage(damage, WeaponType::Bullet, Vector3{0.0f}, Quat::Identity()); }
};

TEST(RobotHits, CrossingATenthWhileTheClockRunsMakesTheRobotImmuneToSmallerHits) {
    // Immunity needs a running clock and a hit that goes from above the tenth to it or below. 210
    // - 20 = 190 crosses it, and 220 - 20 = 200 lands on it and counts. A robot already at 200
    // crosses nothing, 500 - 20 = 480 stays above, and with the clock at 0 the crossing has no
    // effect.
    struct Case {
        int clock;
        float before, hit;
        bool immune;
    };
    // 2000 full health: the tenth is 200.
    for (Case c : {Case{10, 210, 20, true}, Case{10, 220, 20, true}, Case{0, 210, 20, false}, Case{10, 200, 20, false},
                   Case{10, 500, 20, false}}) {
        SCOPED_TRACE(testing::Message() << "clock " << c.clock << ", " << c.before << " hit by " << c.hit);
        HitRobot r(2000, c.before);
        // Set after the fixture is up, so that it applies to this match and its opening does not
        // overwrite it.
        MatchContext::Current().clockSeconds = c.clock;
        r.Hit(c.hit);
        EXPECT_FLOAT_EQ(r.f.robot->GetHealth(), c.before - c.hit);
        EXPECT_EQ(r.f.robot->isImmune, c.immune);
        float now = r.f.robot->GetHealth();
        // Smaller than the health left in every case, so it shows the immunity without killing:
        // 190 stays 190 when immune and becomes 140 when not.
        r.Hit(50);
        EXPECT_FLOAT_EQ(r.f.robot->GetHealth(), c.immune ? now : now - 50) << "the next, smaller hit";
        EXPECT_FALSE(r.f.robot->IsDefeated());
        // Immunity holds back hits smaller than the health left. One that equals it still kills.
        r.Hit(r.f.robot->GetHealth());
        EXPECT_TRUE(r.f.robot->IsDefeated()) << "a hit as large as the health kills, immune or not";
        EXPECT_EQ(r.f.robot->GetHealth(), 0.0f);
    }
}

TEST(RobotHits, AHitOfExactlyTheHealthKillsAndTheDeathPaysThenRaisesTheLevel) {
    HitRobot r(2000, 120);
    BossFixture& f = r.f;
    f.gm->StopPlaying();
    DataGame::SetCurrentGem(5);
    DataGame::SetSizeUp(3);
    ASSERT_EQ(DataGame::GetRobotLevel(), 1);
    // Leaves 1 of the 120, so that the next hit matches the remaining health exactly.
    r.Hit(119.0f);
    EXPECT_FALSE(f.robot->IsDefeated());
    r.Hit(1.0f);
    ASSERT_TRUE(f.robot->IsDefeated()) << "a hit of exactly the health left";
    // The hit itself marks the robot as defeated, but the dying state and its log line come with
    // the next step.
    EXPECT_NE(f.robot->anim->GetCurrentStateName(), "Dying");
    f.h.Step(1);
    EXPECT_EQ(f.robot->anim->GetCurrentStateName(), "Dying");
    EXPECT_EQ(f.h.log.Count("DEFEATED"), 1);
    r.Hit(500);
    EXPECT_EQ(f.h.log.Count("DEFEATED"), 1) << "a second lethal hit does not restart the death";

    // With the step above this is still short of one second after the fall, so nothing is paid
    // yet. The next 0.15 s goes past the second, and the gems rise from 5 to 8.
    f.h.RunFor(0.9f);
    EXPECT_EQ(DataGame::GetCurrentGem(), 5);
    f.h.RunFor(0.15f);
    EXPECT_EQ(DataGame::GetCurrentGem(), 8) << "3 gems a second after the fall";
    EXPECT_EQ(DataGame::GetRobotLevel(), 1);
    EXPECT_FALSE(f.Shown(f.canvas->dialogs.winGameSingleController->dialogSingleWin));
    // Now past two seconds. The level is raised a full second after the gems, and the result
    // dialog opens by then.
    f.h.RunFor(1.0f);
    EXPECT_EQ(DataGame::GetRobotLevel(), 2) << "another second: the next robot";
    EXPECT_EQ(DataGame::GetSizeUp(), 0) << "the upgrades start over";
    // The material already wears the next robot's skin, because the saved level has moved on.
    EXPECT_EQ(SkinColour(*f.robot->skinMat->GetTexture()),
              SkinColour(*ScriptableRobotData::Default()->GetRobotLevel(2)));
    EXPECT_TRUE(f.Shown(f.canvas->dialogs.winGameSingleController->dialogSingleWin)) << "the result opens as a win";
    EXPECT_EQ(f.gm->Result().robotHealth, 0.0f);
    EXPECT_EQ(f.canvas->dialogs.winGameSingleController->robotState, RobotState::Defeated);
}

TEST(RobotApproach, TheRobotKicksWhereTheHoleStoodAndThePlayerLoses) {
    BossFixture f;
    ASSERT_TRUE(f.ToFinalFight(0));
    Vector3 stood = f.player->GetTransform()->GetPosition();
    // The robot stops within the hole's size plus 10 of its target.
    float reach = f.player->GetSize() + 10.0f;
    int kicks = 0;
    Vector3 kickedAt{0.0f};
    // The place is taken inside the signal, at the moment of the kick, since the robot may have
    // moved by the time the run below returns.
    Connection c = RobotController::signals.kicking.Connect([&] {
        kicks++;
        kickedAt = f.robot->GetTransform()->GetPosition();
    });
    // Time runs again without a shot, and the hole moves off: the robot keeps to where it stood.
    f.gm->SetTimeScale(1.0f);
    // Far to the side, so that a robot following the hole would be drawn away from the old place
    // and fail the distance checks.
    f.player->GetTransform()->SetPosition(stood + Vector3{120.0f, 0.0f, 0.0f});
    ASSERT_TRUE(f.h.RunUntil([&] { return kicks > 0; }, 20.0f));
    EXPECT_LT(Vec3::Distance(kickedAt, stood), reach);
    // Together with the check above this leaves a band one unit wide: a robot that walked on
    // towards the spot before kicking would fail here.
    EXPECT_GT(Vec3::Distance(kickedAt, stood), reach - 1.0f) << "it stops as soon as it is close enough";
    EXPECT_FALSE(f.Shown(f.canvas->weapons.buttonsFightRobot)) << "the weapon buttons go with the kick";
    EXPECT_TRUE(f.robot->isImmune);
    // The player dies a moment after the kick, not with it.
    f.h.RunFor(0.6f);
    EXPECT_TRUE(f.player->GetIsDead());
    f.gm->DealDamage(WeaponType::Bullet);
    EXPECT_FALSE(f.gm->dealDamageIE[0].IsRunning()) << "a lost player fires no more";
    // An assertion, because the checks below read a result that is complete once the dialog is
    // open.
    ASSERT_TRUE(
        f.h.RunUntil([&] { return f.Shown(f.canvas->dialogs.winGameSingleController->dialogSingleWin); }, 10.0f))
        << "the final attack ends it";
    // The robot keeps health in the result, which sets the lost match apart from a defeat, where
    // it is 0.
    EXPECT_GT(f.gm->Result().robotHealth, 0.0f);
    EXPECT_EQ(f.canvas->dialogs.winGameSingleController->robotState, RobotState::Alive)
        << "the result shows the lost match";
    EXPECT_EQ(f.Sounds("Kick"), 1);
    // The fight camera has turned to look up at the robot.
    EXPECT_GT(f.gm->camController->GetCamera(2)->GetTransform()->Forward().y, 0.7f);
}

// The robot's 3 gems are a reward like any other: a balance near the largest int stops there, with one
// line, instead of wrapping.
TEST(RobotHits, TheDefeatPaysItsGemsWithinTheBalancesLimit) {
    // 10 has plenty of room and becomes 13. INT_MAX - 1 has room for one gem of the three, and
    // INT_MAX for none, so both end at INT_MAX.
    for (int before : {10, INT_MAX - 1, INT_MAX}) {
        SCOPED_TRACE(before);
        HitRobot r(2000, 120);
        r.f.gm->StopPlaying();
        DataGame::SetCurrentGem(before);
        r.Hit(120.0f);
        ASSERT_TRUE(r.f.robot->IsDefeated());
        // Past the first second, when the gems are paid, and short of the second one, when the
        // level goes up.
        r.f.h.RunFor(1.1f);
        // Added as long long, because adding 3 to an int this close to its limit would overflow,
        // which is undefined.
        long long expected = std::min<long long>(static_cast<long long>(before) + 3, INT_MAX);
        EXPECT_EQ(DataGame::GetCurrentGem(), expected);
        // The line is expected just when part of the reward is cut off. A balance of INT_MAX - 3
        // would still take all three gems.
        EXPECT_EQ(r.f.h.log.ContainsSubstring("The gems balance stops at 2147483647"), before > INT_MAX - 3);
    }
}

// The casting clip carries its strike under the authored name "LightningSrike"; the typed event it is
// mapped to must still reach the robot, or the final fight opens without its strike.
TEST(RobotEvents, TheCastingClipsStrikeReachesTheRobotOnceAsTheFinalFightOpens) {
    BossFixture f;
    ASSERT_TRUE(f.ToRobotPhase());
    int struck = 0;
    // Connected once the robot stands in the arena and before the final fight opens, so the strike
    // of the opening is counted from zero.
    Connection c = RobotController::signals.lightningStruck.Connect([&] { struck++; });
    EXPECT_TRUE(f.OpenFinalFight(0));
    // Exactly one: none would mean the clip's event got lost on its way, two that it was delivered
    // twice.
    EXPECT_EQ(struck, 1);
    EXPECT_EQ(f.Sounds("LightningStrike"), 1);
    EXPECT_GE(f.Sounds("PowerUp"), 1) << "the clip's first event";
    // An event without a listener leaves this text in the log, so its absence covers the clip's
    // other events as well.
    EXPECT_FALSE(f.h.log.ContainsSubstring("has no receiver"));
}
