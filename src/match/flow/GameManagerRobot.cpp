// The robot phase of Single mode: the robot's arrival and introduction, the fortress's fire while
// it walks up, and the final fight in which the player fires a limited stock of projectiles from
// the hole by holding the weapon buttons.
#include "bossfight/fortress/BuildFortress.h"
#include "bossfight/robot/RobotController.h"
#include "bossfight/weapons/PoolingWeapon.h"
#include "bossfight/weapons/Weapon.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "match/flow/GameManager.h"
#include "services/audio/MusicsManager.h"
#include "world/cameras/CameraController.h"
#include "world/player/PlayerController.h"

#include <algorithm>

// Called once, from the constructor. The robot's signals are static, so they can be connected
// before `robot` refers to anything.
void GameManager::ListenToRobot() {
    RobotSignals& r = RobotController::signals;
    robotConnections.push_back(r.arrived.Connect([this] { RobotArrived(); }));
    robotConnections.push_back(r.walking.Connect([this] { StartDamage(); }));
    robotConnections.push_back(r.lightningStruck.Connect([this] { Lightning(); }));
    robotConnections.push_back(r.holeReached.Connect([this] { PlayerDead(); }));
    // The robot's fall or its final attack: the result pays for the share of it destroyed.
    robotConnections.push_back(r.endGame.Connect([this](bool) {
        // Looked up when the signal fires, not when it is connected. Without a robot there is no
        // health to report, and the match ends on the plain path.
        if (RobotController* boss = robot.Get())
            EndRobotFight(boss->GetHealth(), boss->GetMaxHealth());
        else
            EndMatch();
    }));
}

// A null fortress leaves `buildFortress` empty, which its users here check for; InitWeapon() then
// counts its size as 0.
void GameManager::PlaceFortress(GameObject* fortress) {
    buildFortress = fortress ? fortress->GetComponent<BuildFortress>() : nullptr;
    if (BuildFortress* f = buildFortress.Get())
        f->robot = robot;
}

// True at a tenth of full health or less: 50 of 500. A missing robot is never worn down, so the
// phase then lasts until the clock runs out.
bool GameManager::RobotWornDown() const {
    RobotController* r = robot.Get();
    return r && r->GetHealth() <= r->GetMaxHealth() / 10.0f;
}

// Called by Tick(), which then ends the clock, so the time stands at `robotTime` until
// fightRobot() resumes it.
void GameManager::RobotArrive() {
    isMove = false;
    isRobot = true;
    events.pointsLabel.Emit(0, false);
    RobotController* r = robot.Get();
    if (!r) {
        // A level without its robot cannot be fought: the match ends where the robot would come.
        Debug::LogError("Robot null!!!");
        EndMatch();
        return;
    }
    // Given before the object is switched on, so that whatever runs on activation already finds
    // it.
    r->fortressTransform = fortressPosition;
    r->GetGameObject()->SetActive(true);
    if (CameraController* cams = camController.Get())
        cams->SetCamera(1, true);
}

void GameManager::RobotArrived() {
    StartCoroutine(fightRobot());
}

// The introduction: two real seconds frozen under the hint, two seconds on camera 2, then 2.5 on
// camera 1 if there is a fortress and that camera exists. The camera controller is fetched anew
// after each wait, as it may be gone by then.
Routine GameManager::fightRobot() {
    events.robotArrivedHint.Emit(true);
    isMove = false;
    SetTimeScale(0.0f);
    // Must be real time: at scale 0 a wait in game time would never end.
    co_await WaitForSecondsRealtime{2.0f};
    SetTimeScale(1.0f);
    events.robotArrivedHint.Emit(false);
    CameraController* cams = camController.Get();
    if (cams) {
        cams->SetCamera(2, true);
        cams->SetCamera(1, false);
    }
    co_await WaitForSeconds{2.0f};
    if ((cams = camController.Get()))
        cams->SetCamera(2, false);
    // A beat on the fortress's fire at the walking robot: what the points brought there buy.
    if (buildFortress && (cams = camController.Get()) && cams->GetCamera(1)) {
        cams->SetCamera(1, true);
        events.fortressFireShown.Emit(true);
        co_await WaitForSeconds{FIRE_BEAT_SECONDS};
        if ((cams = camController.Get()))
            cams->SetCamera(1, false);
        events.fortressFireShown.Emit(false);
    }
    isMove = true;
    // The earlier clock routine ended at the arrival, so a new one is started with the full
    // `robotTime`.
    ContinuePlaying(robotTime);
}

// Reached from Tick() either when the robot is worn down or when the time is up. StopDamage() ends
// the fortress's fire, as the player's own stock from InitWeapon() takes over.
void GameManager::FightPlayer() {
    InitWeapon();
    isMove = false;
    isRobot = true;
    events.fortressPanel.Emit(false);
    StopDamage();
    // Points still carried are worth nothing from here on: the player is told so.
    if (PlayerController* p = player.Get(); p && p->GetCurrentBuildPoint() > 0)
        events.pointsLost.Emit(p->GetCurrentBuildPoint());
    StartCoroutine(fightPlayer());
}

// Stages the fight over 5.8 seconds of game time: the player is moved to `fightPos` at a fixed
// scale of 10 and can no longer eat, the robot casts, and the weapon buttons appear last.
Routine GameManager::fightPlayer() {
    if (CameraController* cams = camController.Get())
        cams->SetCamera(1, true);
    co_await WaitForSeconds{1.0f};
    if (PlayerController* p = player.Get()) {
        p->SetIsEat(false);
        if (Transform* at = fightPos.Get())
            p->GetTransform()->SetPosition(at->GetPosition());
        p->GetTransform()->SetLocalScale(Vector3{10.0f});
    }
    if (RobotController* r = robot.Get())
        r->Casting();
    // Together these waits give the cast 3.8 seconds before the camera changes.
    co_await WaitForSeconds{1.0f};
    co_await WaitForSeconds{0.3f};
    co_await WaitForSeconds{2.5f};
    events.pointsLabel.Emit(0, false);
    if (CameraController* cams = camController.Get())
        cams->SetCamera(2, true);
    co_await WaitForSeconds{1.0f};
    events.weaponButtons.Emit(true);
    events.fightHint.Emit(true);
    // The fight waits, frozen, for the player's first press.
    SetTimeScale(0.0f);
    // Ordered while time is frozen, so the walk gets under way only when dealDamage() sets the
    // scale back to 1.
    if (RobotController* r = robot.Get())
        r->MoveToPlayer();
}

// Shares the pool's `weaponsLimit` at random among the weapon types on offer. `dealDamageIE` and
// `weaponLimits` end up equally long, which lets the firing methods check an index against the
// first and use it on the second.
void GameManager::InitWeapon() {
    int level = buildFortress ? buildFortress->GetCurrentSize() : 0;
    events.weaponsOffered.Emit(level);
    // A fortress of size 2 offers three types, or two if the HUD has only two buttons. With no
    // buttons both lists stay empty and every index is refused.
    int n = std::min(level + 1, weaponButtonCount);
    dealDamageIE.assign(static_cast<size_t>(std::max(n, 0)), RoutineHandle{});
    weaponLimits.clear();
    if (n <= 0)
        return;
    int total = PoolingWeapon::instance ? PoolingWeapon::instance->weaponsLimit : 0;
    // Each pass drops one shot into a random slot, so the slots add up to `total`: ten shots over
    // three types might fall 4, 3 and 3.
    std::vector<int> slots(static_cast<size_t>(n), 0);
    for (int i = 0; i < total; i++)
        slots[static_cast<size_t>(Random::Range(1, total) % n)]++;
    int given = 0;
    for (int i = 0; i < n; i++) {
        // The last type takes what is left, 10 - 7 = 3 in that case, so the counts handed out add
        // up to `total`.
        int shots = i < n - 1 ? slots[static_cast<size_t>(i)] : total - given;
        given += shots;
        weaponLimits.push_back(WeaponLimit{static_cast<WeaponType>(i), shots, shots});
        events.weaponCount.Emit(i, shots);
    }
}

// A slot that already has a handle is left alone, so repeated calls during one press do not start
// a second stream of fire. StopDealDamage() frees the slot.
void GameManager::DealDamage(int index) {
    if (index < 0 || index >= static_cast<int>(dealDamageIE.size()) || dealDamageIE[static_cast<size_t>(index)])
        return;
    dealDamageIE[static_cast<size_t>(index)] = StartCoroutine(dealDamage(index));
    events.weaponCount.Emit(index, weaponLimits[static_cast<size_t>(index)].weaponCount);
}

void GameManager::DealDamage(WeaponType type) {
    PlayerController* p = player.Get();
    int index = static_cast<int>(type);
    if ((p && p->GetIsDead()) || index < 0 || index >= static_cast<int>(dealDamageIE.size()))
        return;
    dealDamageIE[static_cast<size_t>(index)] = StartCoroutine(dealDamage(index));
}

// `handle` refers to the slot itself, so resetting it is what lets the next DealDamage(int) start.
void GameManager::StopDealDamage(int index) {
    if (index < 0 || index >= static_cast<int>(dealDamageIE.size()))
        return;
    RoutineHandle& handle = dealDamageIE[static_cast<size_t>(index)];
    if (handle)
        StopCoroutine(handle);
    handle.Reset();
}

// Fires up to two shots per fixed step until the stock is spent or StopDealDamage() stops it.
// Setting the scale to 1 ends the freeze left by fightPlayer(), without which the projectiles
// would not fly.
Routine GameManager::dealDamage(int type) {
    events.clickHint.Emit(false);
    events.fightHint.Emit(false);
    SetTimeScale(1.0f);
    // Starts at 10, so the first extra wait comes after 41 shots (51 is over 50) and later ones
    // after 51 each.
    int volley = 10;
    // Looks the entry up on each use instead of holding a reference across waits, because
    // InitWeapon() rebuilds the list.
    auto count = [this, type]() -> int& { return weaponLimits[static_cast<size_t>(type)].weaponCount; };
    while (true) {
        if (count() <= 0) {
            events.weaponSpent.Emit(type);
            co_return;
        }
        // At two shots a step this sounds about every ten shots: at 20 and 10, or from 21 at 15
        // and 5.
        if (count() % 5 == 0)
            MusicsManager::Get()->PlayFireArm(true);
        for (int shot = 0; shot < 2; shot++) {
            RobotController* r = robot.Get();
            PlayerController* p = player.Get();
            PoolingWeapon* pool = PoolingWeapon::instance.Get();
            // Leaves only the pair; the outer loop waits a fixed step and tries again.
            if (!r || !p)
                break;
            Vector3 aim = r->GetTransform()->GetPosition() +
                          Vector3{Random::Range(-5.0f, 5.0f), Random::Range(25.0f, 30.0f), Random::Range(-5.0f, 5.0f)};
            GameObject* projectile = pool ? pool->GetWeapon(static_cast<WeaponType>(type), false) : nullptr;
            // The second shot of a pair can find the stock empty: with one left, the first takes
            // it to 0.
            if (!projectile || count() == 0)
                continue;
            count() -= 1;
            // The whole stock is worth a tenth of full health, the same share RobotWornDown()
            // tests for. With 1000 health and a limit of 50, each shot carries 2 and all of them
            // 100.
            if (auto* weapon = projectile->GetComponent<Weapon>())
                weapon->SetDamage(r->GetMaxHealth() / 10.0f / static_cast<float>(pool->weaponsLimit));
            float s = p->GetSize();
            Vector3 h = p->GetTransform()->GetPosition();
            float x = Random::Range(-s / 2.0f, s / 2.0f);
            float z = Random::Range(-s / 2.0f, s);
            Transform* t = projectile->GetTransform();
            // Starts `s` below the player's position, so shots rise out of the hole. Position
            // comes before LookAt(), which depends on it, and the object is shown only once both
            // are set.
            t->SetPosition(h + Vector3{x, -s, z});
            t->LookAt(aim);
            projectile->SetActive(true);
            // The callback runs at the end of the flight, when the projectile may have been
            // destroyed, so it holds a Ref and checks it.
            Ref<GameObject> flying(projectile);
            Tween::Jump(t, aim, Random::Range(s, 1.5f * s), 1, 0.75f).OnComplete([flying] {
                if (GameObject* go = flying.Get())
                    go->SetActive(false);
            });
            volley++;
            events.weaponCount.Emit(type, count());
            if (volley > 50) {
                volley = 0;
                co_await WaitForFixedUpdate{};
            }
        }
        co_await WaitForFixedUpdate{};
    }
}

void GameManager::StartDamage() {
    if (BuildFortress* f = buildFortress.Get())
        f->DealDame();
}

void GameManager::StopDamage() {
    if (BuildFortress* f = buildFortress.Get())
        f->StopDealDame();
}

void GameManager::Lightning() {
    if (BuildFortress* f = buildFortress.Get()) {
        f->Lightning();
        f->Explode();
        f->Smoke();
    }
}

void GameManager::PlayerDead() {
    StartCoroutine(playerDead());
}

Routine GameManager::playerDead() {
    CameraController* cams = camController.Get();
    VirtualCamera* fight = cams ? cams->GetCamera(2) : nullptr;
    // Marked before the camera check, so the death counts even when there is no camera 2 to tilt.
    if (PlayerController* p = player.Get())
        p->SetIsDead(true);
    if (!fight)
        co_return;
    Transform* t = fight->GetTransform();
    Vector3 euler = t->GetEulerAngles();
    Quaternion target = Quat::Euler(-90.0f, euler.y, euler.z);
    for (float elapsed = 0.0f; elapsed < 1.0f; elapsed += Time::deltaTime) {
        // Each frame covers a share of the turn that remains, so the tilt slows as it goes. At 60
        // frames a second that share is 1/30, and after the one second about 87 percent of the
        // turn is done.
        t->SetRotation(Quat::Slerp(t->GetRotation(), target, 2.0f * Time::deltaTime));
        co_await NextFrame{};
    }
}
