#pragma once

#include "content/Content.h"
#include "content/city/CityScene.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/FloatingJoystick.h"
#include "match/flow/GameManager.h"
#include "screens/hud/CanvasManager.h"
#include "support/Harness.h"
#include "world/hole/HoleController.h"
#include "world/player/PlayerController.h"

#include <vector>

// A match on the City as the game builds it, without a window: the real scene, HUD and match
// controller, one physics step per frame. The player's hole is steered through the HUD's joystick.
struct CityMatch {
    Harness h{0.02f};
    GameManager* gm = nullptr;
    CanvasManager* canvas = nullptr;

    explicit CityMatch(GameMode mode, int seed = 1) {
        Random::InitState(seed);
        Screen::width = 1080;
        Screen::height = 1920;
        PhysicsWorld::Install(h.engine);
        TweenSystem::Install(h.engine);
        CameraSystem::Install(h.engine);
        Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
        h.prefs.SetInt("CURRENT_MODE", static_cast<int>(mode));
        RegisterContent();
        {
            BuildScope scope;
            CityScene::Build();
        }
        h.Step(1);
        gm = GameManager::instance.Get();
        canvas = CanvasManager::instance.Get();
    }
    ~CityMatch() { Network::Force(std::nullopt); }

    PlayerController* Player() const { return gm->player.Get(); }
    std::vector<HoleController*> Holes() const {
        std::vector<HoleController*> out;
        if (gm->gameMode == GameMode::Battle) {
            for (auto& hole : gm->holes)
                if (hole)
                    out.push_back(hole.Get());
        } else if (Player()) {
            out.push_back(Player());
        }
        return out;
    }
    // Holds the joystick over in `direction` (screen x to the right, y up the screen).
    void Push(Vector2 direction) {
        FloatingJoystick* stick = canvas->status.joystick.Get();
        if (!stick->IsHeld())
            stick->PointerDown(1, Vector2{540.0f, 1300.0f});
        stick->PointerMove(1, Vector2{540.0f, 1300.0f} + direction * 400.0f);
    }
    // Past the opening glide, then the first push that starts the clock.
    void StartClock(Vector2 direction) {
        h.RunFor(1.6f);
        Push(direction);
        h.Step(2);
    }
};
