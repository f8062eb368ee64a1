#pragma once

#include "bossfight/fortress/BuildFortress.h"
#include "bossfight/fortress/FortressProgressUI.h"
#include "bossfight/robot/RobotController.h"
#include "bossfight/weapons/PoolingWeapon.h"
#include "content/arena/ArenaLevel.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "match/flow/GameManager.h"
#include "screens/hud/CanvasManager.h"
#include "services/audio/MusicsManager.h"
#include "support/Harness.h"
#include "world/player/PlayerController.h"
#include "world/pools/PoolingObject.h"

#include <functional>

// A Single match on an empty arena with every real part: the match controller, the HUD, the
// player's hole, the fortress, the projectile pools and the robot waiting in the level.
struct BossFixture {
    Harness h{0.02f}; // one physics step per frame
    PhysicsWorld* world = PhysicsWorld::Install(h.engine);
    GameManager* gm = nullptr;
    CanvasManager* canvas = nullptr;
    PlayerController* player = nullptr;
    BuildFortress* fortress = nullptr;
    RobotController* robot = nullptr;

    // `saved` prepares the saved state before the level is built, as an earlier session left it.
    explicit BossFixture(const std::function<void()>& saved = {}) {
        TweenSystem::Install(h.engine);
        CameraSystem::Install(h.engine);
        Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
        h.prefs.SetInt("CURRENT_MODE", static_cast<int>(GameMode::Single));
        if (saved)
            saved();
        {
            BuildScope scope;
            ArenaLevel::Build(0, 1);
        }
        h.Step(1);
        gm = GameManager::instance.Get();
        canvas = CanvasManager::instance.Get();
        player = GameManager::GetPlayer();
        fortress = gm->buildFortress.Get();
        robot = gm->robot.Get();
    }
    ~BossFixture() { Network::Force(std::nullopt); }

    static bool Shown(const Ref<GameObject>& go) { return go && go->IsActiveInHierarchy(); }
    int Sounds(const char* name) const { return MusicsManager::Get()->Count(name); }

    // The clock's last second before the robot: it arrives, lands, is introduced, and the clock
    // runs again for the robot phase.
    bool ToRobotPhase() {
        gm->isHalfTime = true;
        gm->isNoticeRobot1 = gm->isNoticeRobot2 = true;
        gm->ContinuePlaying(gm->robotTime + 1);
        return h.RunUntil([this] { return gm->isMove && gm->startTimeCountIE.IsRunning() && gm->isRobot; }, 30.0f);
    }

    // The final fight as the clock opens it, with the fortress at `level`: runs until the buttons
    // are up and the game waits, frozen, for the first press.
    bool ToFinalFight(int level) { return ToRobotPhase() && OpenFinalFight(level); }
    // The same from a robot phase already running.
    bool OpenFinalFight(int level) {
        fortress->currentSize = level;
        gm->StopPlaying();
        gm->FightPlayer();
        return h.RunUntil([this] { return Time::timeScale == 0.0f && Shown(canvas->weapons.buttonsFightRobot); },
                          30.0f);
    }

    Button* WeaponButton(int index) const { return canvas->weapons.buttonsFight[static_cast<size_t>(index)].Get(); }
    int VisibleButtons() const {
        int n = 0;
        for (auto& b : canvas->weapons.buttonsFight)
            n += b && b->GetGameObject()->IsActiveInHierarchy();
        return n;
    }
    std::string Label(int index) const { return canvas->weapons.buttonsFightText[static_cast<size_t>(index)]->text; }
    // A finger on the button, as the UI delivers it.
    void Press(int index) {
        PointerEventData finger{7 + index, {}, {}, WeaponButton(index)->GetGameObject()};
        WeaponButton(index)->GetComponent<EventTrigger>()->OnPointerDown(finger);
    }
    void Release(int index) {
        PointerEventData finger{7 + index, {}, {}, WeaponButton(index)->GetGameObject()};
        WeaponButton(index)->GetComponent<EventTrigger>()->OnPointerUp(finger);
    }
    int ShotsLeft(int index) const { return gm->weaponLimits[static_cast<size_t>(index)].weaponCount; }
    // Projectiles of a kind in flight.
    int Flying(WeaponType type) const {
        int n = 0;
        for (auto& p : PoolingWeapon::instance->poolWeaponType[static_cast<size_t>(type)]->pooledObjects)
            n += p && p->IsActiveSelf();
        return n;
    }
};
