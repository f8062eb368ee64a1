#pragma once

// The offscreen match of the screenshot tests: the City with the real renderer, the HUD and (unless
// asked otherwise) the autopilot.
#include "content/Content.h"
#include "content/city/CityScene.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/render/PngFile.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "match/flow/GameManager.h"
#include "play/Autopilot.h"
#include "screens/hud/CanvasManager.h"
#include "support/Harness.h"
#include "support/ImageDiff.h"
#include "support/ShotWindow.h"
#include "world/player/PlayerController.h"

#include <gtest/gtest.h>
#include <memory>

class MatchShotFixture : public ::testing::Test {
protected:
    void TearDown() override {
        h.reset();
        shot.Close();
        Network::Force(std::nullopt);
    }

    // The harness with a hidden window and the real renderer, ready for a scene to be built.
    bool Boot(int width = 360, int height = 640) {
        h = std::make_unique<Harness>();
        shot.drawEveryFrame = false; // only the pictures are drawn
        if (!shot.Open(h->engine, width, height))
            return false;
        PhysicsWorld::Install(h->engine);
        TweenSystem::Install(h->engine);
        CameraSystem::Install(h->engine);
        Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
        return true;
    }

    bool Play(GameMode mode, float seconds, bool autopilot = true, int width = 360, int height = 640) {
        if (!Boot(width, height))
            return false;
        h->prefs.SetInt("CURRENT_MODE", static_cast<int>(mode));
        RegisterContent();
        {
            BuildScope scope;
            CityScene::Build();
            if (autopilot)
                GameObject::Create("Autopilot")->AddComponent<Autopilot>();
        }
        h->RunFor(seconds);
        return true;
    }

    Texture2D Capture() { return shot.Capture(); }

    // Starts the clock as the first drag would, and puts the player's hole at `at`.
    void StartAt(const Vector3& at) {
        CanvasManager::instance->StartTutorMove(false, true);
        GameManager::GetPlayer()->GetTransform()->SetPosition(at);
    }

    // The mean luminance inside a rectangle (fractions of the picture, y from the top).
    static float MeanLuma(const Texture2D& image, float x0, float y0, float x1, float y1) {
        double sum = 0;
        int n = 0;
        for (int y = static_cast<int>(y0 * image.height); y < static_cast<int>(y1 * image.height); y++)
            for (int x = static_cast<int>(x0 * image.width); x < static_cast<int>(x1 * image.width); x++, n++)
                sum += Luma(image, x, y);
        return n ? static_cast<float>(sum / n) : 0.0f;
    }

    // Before the harness: it outlives the engine that draws into it.
    ShotWindow shot;
    std::unique_ptr<Harness> h;
};
