#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Rigidbody.h"
#include "support/BossFixture.h"
#include "world/cameras/CameraController.h"
#include "world/state/MatchContext.h"

#include <gtest/gtest.h>

namespace {
bool CameraOn(BossFixture& f, int index) {
    return f.gm->camController->GetCamera(index)->GetGameObject()->IsActiveSelf();
}
} // namespace

// The clock hands over to the robot at 30: it flies in under camera 1, the game freezes for two
// real seconds to introduce it, camera 2 shows it for two more, camera 1 shows the fortress firing at it
// for a beat, then the clock runs 30 again while the fortress fires, and the final fight opens when
// the robot is down to a tenth.
TEST(RobotPhase, TheClockHandsOverIntroducesTheRobotAndRunsAgainUnderTheFortresssFire) {
    BossFixture f;
    f.gm->isHalfTime = true;
    f.gm->isNoticeRobot1 = f.gm->isNoticeRobot2 = true;
    f.gm->ContinuePlaying(f.gm->robotTime + 1);
    f.h.Step(50);
    EXPECT_TRUE(f.gm->isRobot);
    EXPECT_FALSE(f.gm->isMove) << "the holes stop for the robot's entrance";
    EXPECT_FALSE(f.gm->startTimeCountIE.IsRunning());
    EXPECT_TRUE(f.robot->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(f.robot->fortressTransform.Get(), f.gm->fortressPosition.Get());
    EXPECT_TRUE(CameraOn(f, 1));

    ASSERT_TRUE(f.h.RunUntil([&] { return Time::timeScale == 0.0f; }, 10.0f)) << "the landing's Arrived event";
    EXPECT_TRUE(f.Shown(f.canvas->tutorials.tutorBossArrived));
    double frozenAt = Time::unscaledTime, gameAt = Time::time;
    ASSERT_TRUE(f.h.RunUntil([&] { return Time::timeScale == 1.0f; }, 10.0f));
    EXPECT_NEAR(Time::unscaledTime - frozenAt, 2.0, 0.05) << "two real seconds";
    EXPECT_NEAR(Time::time, gameAt, 0.05) << "no game time passes meanwhile";
    EXPECT_FALSE(f.Shown(f.canvas->tutorials.tutorBossArrived));
    EXPECT_TRUE(CameraOn(f, 2));
    EXPECT_FALSE(CameraOn(f, 1));
    EXPECT_FALSE(f.gm->isMove);

    // Then a beat on the fortress firing at the walking robot, under the arrival camera.
    ASSERT_TRUE(f.h.RunUntil([&] { return CameraOn(f, 1); }, 5.0f));
    EXPECT_NEAR(Time::time - gameAt, 2.0, 0.05);
    EXPECT_FALSE(CameraOn(f, 2));
    EXPECT_FALSE(f.gm->isMove) << "the holes wait while the camera is away";
    ASSERT_TRUE(f.h.RunUntil([&] { return f.gm->isMove; }, 5.0f));
    EXPECT_NEAR(Time::time - gameAt, 2.0 + GameManager::FIRE_BEAT_SECONDS, 0.05);
    EXPECT_FALSE(CameraOn(f, 1));
    EXPECT_FALSE(CameraOn(f, 2)) << "back to the match camera";
    EXPECT_TRUE(f.gm->startTimeCountIE.IsRunning());
    EXPECT_EQ(MatchContext::Current().clockSeconds, f.gm->robotTime - 1) << "the clock runs 30 seconds again";
    EXPECT_TRUE(f.fortress->dealDameIE.IsRunning()) << "the robot walks in under fire";

    // Worn down to a tenth: the next tick opens the final fight.
    f.robot->curHealth = f.robot->GetMaxHealth() / 10.0f;
    f.h.RunFor(1.05f);
    EXPECT_FALSE(f.gm->startTimeCountIE.IsRunning());
    EXPECT_FALSE(f.gm->isMove);
    EXPECT_FALSE(f.fortress->dealDameIE.IsRunning()) << "the fortress stops firing";
    EXPECT_FALSE(f.canvas->status.fortressUI->GetGameObject()->IsActiveSelf());
    ASSERT_TRUE(f.h.RunUntil([&] { return f.fortress->lighting->IsActiveSelf(); }, 6.0f)) << "the lightning strikes";
    EXPECT_FALSE(f.fortress->fortressList[0]->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_EQ(f.Sounds("LightningStrike"), 1);
    ASSERT_TRUE(f.h.RunUntil([&] { return Time::timeScale == 0.0f; }, 6.0f));
    EXPECT_TRUE(f.Shown(f.canvas->weapons.buttonsFightRobot));
    EXPECT_TRUE(CameraOn(f, 2));
}

// A robot too strong for the fortress: the clock runs out at 0 and the final fight opens anyway.
TEST(RobotPhase, WhenTheClockRunsOutFirstTheFinalFightOpensAtZero) {
    BossFixture f;
    ASSERT_TRUE(f.ToRobotPhase());
    f.robot->health = f.robot->curHealth = 1.0e6f;
    ASSERT_TRUE(f.h.RunUntil([&] { return !f.gm->startTimeCountIE.IsRunning(); }, 40.0f));
    EXPECT_EQ(MatchContext::Current().clockSeconds, 0);
    EXPECT_EQ(f.gm->curTime, 0);
    EXPECT_FALSE(f.fortress->dealDameIE.IsRunning()) << "the fight's opening stops the fortress";
    ASSERT_TRUE(f.h.RunUntil([&] { return Time::timeScale == 0.0f; }, 8.0f));
    EXPECT_TRUE(f.Shown(f.canvas->weapons.buttonsFightRobot));
    EXPECT_GT(f.robot->GetHealth(), f.robot->GetMaxHealth() / 10.0f);
}
