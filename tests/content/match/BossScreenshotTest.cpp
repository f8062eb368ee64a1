// Offscreen screenshots of Single's final act with the real renderer: the fortress at level 0 and
// at its top level, the robot landing under the arrival camera, the final fight with its weapon
// buttons and projectiles in flight, and the fight camera turning up as the robot leaps at the
// player. The pictures land in the build folder (boss_*.png).
#include "BossShotFixture.h"

using bossshot::BossShot;
using bossshot::Changed;

TEST_F(BossShot, TheFortressGrowsFromAStockadeToACitadel) {
    if (!Open())
        GTEST_SKIP() << "no GL context";
    InFrontOfTheFortress();
    Texture2D small = Shot("boss_fortress_level0.png");
    // Hand over enough for the top level, then step back out to look.
    player->SetCurrentBuildPoint(2500);
    player->GetTransform()->SetPosition(fortress->GetTransform()->GetPosition());
    ASSERT_TRUE(h->RunUntil([&] { return player->GetCurrentBuildPoint() == 0; }, 5.0f));
    EXPECT_EQ(fortress->GetCurrentSize(), 7);
    EXPECT_TRUE(fortress->fortressList[3]->IsActiveSelf());
    InFrontOfTheFortress();
    Texture2D big = Shot("boss_fortress_top.png");
    EXPECT_GT(Changed(small, big), 0.08f) << "the citadel fills far more of the picture";
}

TEST_F(BossShot, TheRobotLandsUnderTheArrivalCamera) {
    if (!Open())
        GTEST_SKIP() << "no GL context";
    Texture2D before = Capture();
    CallTheRobot();
    // The arrival freezes the game for its hint: the robot stands where it landed.
    ASSERT_TRUE(h->RunUntil([&] { return Time::timeScale == 0.0f; }, 15.0f));
    EXPECT_TRUE(robot->anim->IsInState("Landing"));
    EXPECT_TRUE(gm->camController->GetCamera(1)->GetGameObject()->IsActiveSelf());
    Texture2D landed = Shot("boss_robot_landing.png");
    EXPECT_GT(Changed(before, landed), 0.2f) << "a different camera on a different scene";
}

TEST_F(BossShot, TheFinalFightFiresFromTheHoleAndTheCameraTurnsWhenTheRobotWins) {
    if (!Open())
        GTEST_SKIP() << "no GL context";
    fortress->currentSize = 3;
    CallTheRobot();
    ASSERT_TRUE(h->RunUntil([&] { return gm->isMove && gm->startTimeCountIE.IsRunning(); }, 20.0f));
    gm->StopPlaying();
    gm->FightPlayer();
    ASSERT_TRUE(h->RunUntil(
        [&] { return Time::timeScale == 0.0f && canvas->weapons.buttonsFightRobot->IsActiveSelf(); }, 20.0f));
    Texture2D waiting = Capture();
    for (int i = 0; i < 4; i++)
        Press(i);
    h->RunFor(0.35f);
    Texture2D firing = Shot("boss_final_fight.png");
    EXPECT_GT(Changed(waiting, firing), 0.01f) << "projectiles in the air";

    // Every shot spent, the robot walks on and kicks the hole.
    ASSERT_TRUE(h->RunUntil([&] { return player->GetIsDead(); }, 30.0f));
    h->RunFor(0.9f);
    Shot("boss_player_lost.png");
    EXPECT_GT(gm->camController->GetCamera(2)->GetTransform()->Forward().y, 0.5f) << "looking up at the robot";
}
