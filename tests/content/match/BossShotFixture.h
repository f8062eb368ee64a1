#pragma once

// Single's final act on the City with the real renderer: the match past its opening, with the
// fortress, the robot and the helpers that bring the robot and press the weapon buttons.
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

namespace bossshot {

inline float LumaAt(const Texture2D& image, float fx, float fy) {
    int x = static_cast<int>(fx * (image.width - 1)), y = static_cast<int>(fy * (image.height - 1));
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
}

// How much a picture differs from the one before it: the share of sampled points whose brightness
// moved by more than a little.
inline float Changed(const Texture2D& a, const Texture2D& b) {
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

} // namespace bossshot
