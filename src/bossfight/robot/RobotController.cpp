/*
 * Drives the robot through its phases with coroutines: from Start it flies, lands and walks, and
 * the walk ends in the attack on the fortress. Casting and the approach to the player's hole are
 * entered by separate calls. Animation events arrive as numbers in OnAnimationEvent, which plays
 * sounds, shakes the camera, starts or stops phases and emits signals. TakeDamage keeps curHealth
 * and isImmune and starts the defeat, which resets the saved progress and ends the game.
 */
#include "bossfight/robot/RobotController.h"

#include "bossfight/robot/RobotUI.h"
#include "bossfight/robot/ScriptableRobotData.h"
#include "bossfight/weapons/PoolingWeapon.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "services/audio/MusicsManager.h"
#include "services/save/DataGame.h"
#include "services/save/UpgradeReset.h"
#include "world/animation/AnimEvent.h"
#include "world/cameras/CameraShake.h"
#include "world/player/PlayerController.h"
#include "world/state/MatchContext.h"
#include "world/state/MatchState.h"

namespace {
// Null while there is no match or the match has no player; callers check for it.
PlayerController* Player() {
    MatchState* match = MatchState::instance.Get();
    return match ? match->player.Get() : nullptr;
}
} // namespace

void RobotController::Awake() {
    isImmune = false;
    anim = GetComponent<Animator>();
    if (!anim)
        anim = GetGameObject()->GetComponentInChildren<Animator>(true);
    if (!camShake)
        camShake = FindObjectOfType<CameraShake>();
    if (Transform* fortress = fortressTransform.Get())
        FaceTowards(fortress->GetPosition());
    // Sent from Awake, so listeners know the robot before Start reads its health and sets it
    // flying.
    signals.created.Emit(*this);
}

void RobotController::Start() {
    // The data must be there first: the health and the skin below are both read from it by the
    // saved robot level.
    if (!robotDatas)
        robotDatas = ScriptableRobotData::Default();
    health = static_cast<float>(robotDatas->GetHealth(DataGame::GetRobotLevel()));
    InitSkin();
    curHealth = health;
    poolingHitEffects = PoolingHit::instance;
    StartCoroutine(flying());
}

void RobotController::SetTrigger(const char* name) {
    // Without an animator the trigger is dropped and the calling routine carries on.
    if (Animator* animator = anim.Get())
        animator->SetTrigger(name);
}

void RobotController::FaceTowards(const Vector3& point) {
    Transform* t = GetTransform();
    Vector3 at = t->GetPosition();
    // The height difference is left out, so the robot turns but never tilts. A point straight
    // above or below leaves no direction to look in, and the rotation stays as it was.
    Vector3 flat{point.x - at.x, 0.0f, point.z - at.z};
    if (glm::length(flat) > 0.001f)
        t->SetRotation(Quat::LookRotation(flat));
}

void RobotController::ShowHealthPanel() {
    if (RobotUI* ui = robotUI.Get())
        ui->GetGameObject()->SetActive(true);
}

void RobotController::InitSkin() {
    if (!robotDatas || !skinMat)
        return;
    // The saved level picks the skin, so this runs again after a defeat has set the level to 0.
    std::shared_ptr<const Sprite> skin = robotDatas->GetSkin(DataGame::GetRobotLevel());
    if (skin && skin->texture)
        skinMat->SetTexture(Material::MAIN_TEX, std::make_shared<Texture2D>(*skin->texture));
}

Routine RobotController::flying() {
    Vector3 destination = fortressTransform ? fortressTransform->GetPosition() : GetTransform()->GetPosition();
    FaceTowards(destination);
    SetTrigger("flying");
    // Time ends the flight, not arrival: MoveTowards stops at the destination, and a robot that
    // gets there early stays until the timer runs out.
    float timer = FLY_SECONDS;
    while (true) {
        Transform* t = GetTransform();
        t->SetPosition(Vec3::MoveTowards(t->GetPosition(), destination, speed * FLY_SPEED_FACTOR * Time::deltaTime));
        timer -= Time::deltaTime;
        if (timer <= 0.0f)
            break;
        co_await NextFrame{};
    }
    StartCoroutine(landing());
}

Routine RobotController::landing() {
    Transform* t = GetTransform();
    Vector3 target = t->GetLocalPosition();
    target.y = 0.0f;
    SetTrigger("falling");
    // Each frame covers a share of the remaining height, about 4% at 60 frames per second, so a
    // drop from 20 begins with some 0.8. Such steps shrink and never quite reach 0, which is why
    // the loop ends at 5.
    while (t->GetLocalPosition().y > 5.0f) {
        Vector3 at = t->GetLocalPosition();
        t->SetLocalPosition(at + (target - at) * (2.5f * Time::deltaTime));
        if (t->GetLocalPosition().y < 10.0f)
            SetTrigger("landing");
        co_await NextFrame{};
    }
    if (RobotUI* ui = robotUI.Get())
        ui->SetHealth(curHealth, health);
    co_await WaitForSeconds{0.5f};
    StartWalking();
}

void RobotController::StartWalking() {
    // The handle keeps a second walk from starting beside the first, which would double the pace.
    if (!startWalkingIE)
        startWalkingIE = StartCoroutine(startWalking());
}

Routine RobotController::startWalking() {
    co_await WaitForSeconds{0.5f};
    SetTrigger("walk");
    signals.walking.Emit();
    ShowHealthPanel();
    while (true) {
        // Read on each step, so a moved fortress is followed. Without one the distance is 0.
        Vector3 fortress = fortressTransform ? fortressTransform->GetPosition() : GetTransform()->GetPosition();
        Transform* t = GetTransform();
        if (Vec3::Distance(t->GetPosition(), fortress) < ATTACK_DISTANCE) {
            SetTrigger("attack");
            // Cleared by hand, because StartWalking does nothing while the handle is set.
            startWalkingIE.Reset();
            co_return;
        }
        Vector3 way = fortress - t->GetPosition();
        // The distance test above also keeps `way` from being zero, which cannot be normalized, as
        // long as ATTACK_DISTANCE is positive.
        t->SetPosition(t->GetPosition() + glm::normalize(way) * (speed * Time::fixedDeltaTime));
        co_await WaitForFixedUpdate{};
    }
}

void RobotController::Casting() {
    // The walk has to end first, or its routine would go on moving the robot during the cast.
    StopWalking();
    SetTrigger("casting");
    MusicsManager::Get()->PlayLightningCharge(true);
    if (GameObject* ball = lightBall.Get())
        ball->SetActive(true);
}

void RobotController::MoveToPlayer() {
    StopMoveToPlayer();
    moveToPlayerIE = StartCoroutine(moveToPlayer());
}

float RobotController::KickReach() {
    // A hole of size 4 is kicked from 14 away; without a player the reach is 10.
    PlayerController* p = Player();
    return (p ? p->GetSize() : 0.0f) + 10.0f;
}

Routine RobotController::moveToPlayer() {
    // Lifts the immunity TakeDamage may have set, so the robot can be hurt on its way to the hole.
    // It returns with the kick.
    isImmune = false;
    PlayerController* player = Player();
    Transform* t = GetTransform();
    // Where the hole stands now: its later moves are not followed.
    Vector3 target = player ? player->GetTransform()->GetPosition() : t->GetPosition();
    FaceTowards(target);
    SetTrigger("walk");
    co_await WaitForSeconds{0.5f};
    ShowHealthPanel();
    // Worked out anew on each pass, since the hole's size can change during the approach.
    auto reach = [] { return KickReach(); };
    // Set once, so that the way takes about ten seconds at a steady frame rate: 100 beyond reach
    // at 0.02 s per frame gives 0.2 per frame, or 500 frames.
    float step = Time::deltaTime * (Vec3::Distance(t->GetPosition(), target) - reach()) / 10.0f;
    while (Vec3::Distance(t->GetPosition(), target) >= reach()) {
        t->SetPosition(Vec3::MoveTowards(t->GetPosition(), target, step));
        co_await NextFrame{};
    }
    signals.kicking.Emit();
    isImmune = true;
    SetTrigger("kick");
    SetTrigger("final");
    co_await WaitForSeconds{0.5f};
    signals.holeReached.Emit();
    Camera* main = Camera::Main();
    Vector3 above = (main ? main->GetTransform()->GetPosition() : t->GetPosition()) + Vector3{0.0f, 65.0f, 0.0f};
    // Same idea for the leap, over about one second: from 145 away there are 100 to cover, which
    // at 0.02 s per frame is 2 per frame for 50 frames. It ends 45 short of the point above the
    // camera.
    float leap = (Vec3::Distance(t->GetPosition(), above) - 45.0f) * Time::deltaTime;
    while (Vec3::Distance(t->GetPosition(), above) >= 45.0f) {
        t->SetPosition(Vec3::MoveTowards(t->GetPosition(), above, leap));
        co_await NextFrame{};
    }
    moveToPlayerIE.Reset();
}

void RobotController::TakeDamage(float damage, WeaponType type, const Vector3& position, const Quaternion& rotation) {
    // The hit effect shows even when immunity keeps the health unchanged.
    if (PoolingHit* pool = poolingHitEffects.Get())
        if (GameObject* effect = pool->GetHitEffect(type)) {
            effect->GetTransform()->SetPosition(position);
            effect->GetTransform()->SetRotation(rotation);
            effect->SetActive(true);
        }
    if (damage < curHealth) {
        float before = curHealth;
        if (!isImmune)
            curHealth -= damage;
        // With a health of 1000 the mark is 100. A hit of 30 at 120 leaves 90 and, while the match
        // clock runs, makes the robot immune; another hit of 30 then changes nothing.
        float tenth = health / 10.0f;
        // Landing exactly on the tenth counts as crossing it: the fortress's fire stops there, and
        // the shots still in flight must not finish the robot off before the final fight.
        if (before > tenth && curHealth <= tenth && MatchContext::Current().clockSeconds > 0)
            isImmune = true;
    } else {
        curHealth = 0.0f;
        Defeated();
    }
    if (RobotUI* ui = robotUI.Get())
        ui->SetHealth(curHealth, health);
}

void RobotController::Defeated() {
    // Shots may still land after the fatal one. The handle and the flag let the routine run once,
    // so the gems are paid once.
    if (!defeatedIE && !defeated)
        defeatedIE = StartCoroutine(defeatedRoutine());
}

Routine RobotController::defeatedRoutine() {
    defeated = true;
    SetTrigger("dying");
    Debug::Log("DEFEATED");
    MusicsManager::Get()->PlayDie(true);
    // Both movements are stopped, or the robot would keep travelling while it dies.
    StopWalking();
    StopMoveToPlayer();
    co_await WaitForSeconds{1.0f};
    signals.gemsPaid.Emit(DEFEAT_GEMS);
    co_await WaitForSeconds{1.0f};
    // The level is reset before InitSkin, which reads it to choose the skin. EndGame comes last,
    // when the saved progress is already settled.
    DataGame::SetRobotLevel(0);
    UpgradeReset::AfterRobotDefeat(); // the levels and the factors they saved
    InitSkin();
    EndGame();
}

void RobotController::Flying() {
    StartCoroutine(flying());
}
void RobotController::Landing() {
    StartCoroutine(landing());
}
void RobotController::Arrived() {
    signals.arrived.Emit();
}
void RobotController::Shake() {
    if (CameraShake* shake = camShake.Get())
        shake->Noise();
}
void RobotController::LightningStrike() {
    signals.lightningStruck.Emit();
    MusicsManager::Get()->PlayLightningStrike(true);
}
void RobotController::StopWalking() {
    if (startWalkingIE)
        StopCoroutine(startWalkingIE);
}
void RobotController::StopMoveToPlayer() {
    if (moveToPlayerIE)
        StopCoroutine(moveToPlayerIE);
}
void RobotController::EndGame() {
    // Tells listeners how it ended: true after a defeat, false when an animation event ends the
    // game with the robot undefeated.
    signals.endGame.Emit(defeated);
}

// Returns whether the code was handled: false for a number that AnimEventOf does not know, and for
// Count, which is no event.
bool RobotController::OnAnimationEvent(int code) {
    auto event = AnimEventOf(code);
    if (!event)
        return false;
    MusicsManager* sounds = MusicsManager::Get();
    // There is no default case, so a compiler that checks enum switches can point out a new event
    // left unhandled.
    switch (*event) {
    case AnimEvent::Flying:
        Flying();
        break;
    case AnimEvent::PlayLandingSound:
        sounds->PlayLanding(true);
        break;
    case AnimEvent::Landing:
        Landing();
        break;
    case AnimEvent::Arrived:
        Arrived();
        break;
    case AnimEvent::Shake:
        Shake();
        break;
    case AnimEvent::SwordSwing:
        sounds->PlaySwordSwing(true);
        break;
    case AnimEvent::SwordHit:
        sounds->PlaySwordHit(true);
        break;
    case AnimEvent::Kick:
        sounds->PlayKick();
        break;
    case AnimEvent::LightningStrike:
        LightningStrike();
        break;
    case AnimEvent::PowerUp:
        sounds->PlayPowerUp(true);
        break;
    case AnimEvent::PlaySoundHit:
        sounds->PlayHit();
        break;
    case AnimEvent::StopWalking:
        StopWalking();
        break;
    case AnimEvent::StopMoveToPlayer:
        StopMoveToPlayer();
        break;
    case AnimEvent::EndGame:
        EndGame();
        break;
    case AnimEvent::Count:
        return false;
    }
    return true;
}
