// Offscreen screenshots of Single's final act with the real renderer: the fortress at level 0 and
// at its top level, the robot landing under the arrival camera, the final fight with its weapon
// buttons and projectiles in flight, and the fight camera turning up as the robot leaps at the
// player. The pictures land in the build folder (boss_*.png).
#include "MatchShotFixture.h"
#include "bossfight/fortress/BuildFortress.h"
#include "bossfight/robot/RobotController.h"
#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "match/flow/GameManager.h"
#include "screens/hud/CanvasManager.h"
#include "world/cameras/CameraController.h"
#include "world/player/PlayerController.h"

#include <gtest/gtest.h>

namespace {

float LumaAt(const Texture2D& image, float fx, float fy) {
    int x = static_cast<int>(fx * (image.width - 1)), y = static_cast<int>(fy * (image.height - 1));
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
}

// How much a picture differs from the one before it: the share of sampled points whose brightness
// moved by more than a little.
float Changed(const Texture2D& a, const Texture2D& b) {
    int changed = 0, n = 0;
    for (float y = 0.02f; y < 1.0f; y += 0.04f)
        for (float x = 0.02f; x < 1.0f; x += 0.04f, n++)
            changed += std::abs(LumaAt(a, x, y) - LumaAt(b, x, y)) > 12.0f;
    return static_cast<float>(changed) / static_cast<float>(n);
}

class BossShot : public MatchShotFixture {
protected:
    bool Open() {
        if (!Play(GameMode::Single, 1.6f, false)) // past the opening
            return false;
        h->engine.AddSystem<ParticleSimulation>(); // trails, hits, lightning and smoke
        gm = GameManager::instance.Get();
        canvas = CanvasManager::instance.Get();
        player = GameManager::GetPlayer();
        fortress = gm->buildFortress.Get();
        robot = gm->robot.Get();
        return gm && canvas && player && fortress && robot;
    }
    // The player's hole in front of the fortress, so the match camera frames both.
    void InFrontOfTheFortress() {
        player->GetTransform()->SetPosition(fortress->GetTransform()->GetPosition() + Vector3{0.0f, 0.0f, -30.0f});
        h->RunFor(1.5f);
    }
    Texture2D Shot(const char* file) {
        Texture2D image = Capture();
        EXPECT_EQ(image.width, 360);
        EXPECT_TRUE(WritePng(image, file));
        return image;
    }
    void Press(int index) {
        Button* button = canvas->weapons.buttonsFight[static_cast<size_t>(index)].Get();
        PointerEventData finger{20 + index, {}, {}, button->GetGameObject()};
        button->GetComponent<EventTrigger>()->OnPointerDown(finger);
    }
    // The clock's last second before the robot comes.
    void CallTheRobot() {
        gm->isHalfTime = true;
        gm->isNoticeRobot1 = gm->isNoticeRobot2 = true;
        gm->ContinuePlaying(gm->robotTime + 1);
    }

    GameManager* gm = nullptr;
    CanvasManager* canvas = nullptr;
    PlayerController* player = nullptr;
    BuildFortress* fortress = nullptr;
    RobotController* robot = nullptr;
};

} // namespace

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
