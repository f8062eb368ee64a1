#include "world/player/PlayerController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/audio/MusicsManager.h"
#include "services/save/DataGame.h"
#include "world/player/LevelUpBurst.h"
#include "world/player/RadialFillPoint.h"
#include "world/player/SwallowEffects.h"
#include "world/pools/PoolingTexts.h"
#include "world/state/MatchState.h"
#include "world/state/PlayArea.h"

#include <algorithm>

void PlayerController::Awake() {
    HoleController::Awake();
    radialFill = GetGameObject()->GetComponentInChildren<RadialFillPoint>(true);
}

void PlayerController::Start() {
    MatchState* gm = MatchState::instance.Get();
    if (gm)
        gm->player = this;
    HoleController::Start();
    SetPlayerName("You");
    isLose = false;
    isTutor = false;
    rb = GetComponent<Rigidbody>();
    // The HUD hands over its joystick and its pools of floating texts.
    signals.started.Emit(*this);
    if (gm) {
        cam = gm->cam;
        if (VirtualCamera* camera = cam.Get())
            camera->follow = GetTransform();
    }
    obstaclesHit.clear();
    InitSkin();
    speed = oriSpeed;
}

void PlayerController::Update() {
    HoleController::Update();
}

void PlayerController::FixedUpdate() {
    MoveOnDrag();
    KeepInside();
}

// The part of a velocity that would carry the opening out of the play area in the next physics
// step is dropped, so a hole steered at the edge slides along it.
Vector3 PlayerController::InsideVelocity(const Vector3& velocity) const {
    // The fallback keeps the divisions below away from zero. Example: at x = 9.9 with velocity 10
    // and a step of 0.02 the hole would reach 10.1; if the area holds it at 10, the velocity
    // returned is (10 - 9.9) / 0.02 = 5. The z part is worked out the same way and y passes
    // through.
    float dt = Time::fixedDeltaTime > 0.0f ? Time::fixedDeltaTime : 0.02f;
    Vector3 p = GetTransform()->GetPosition();
    Vector3 next = PlayArea::KeepInside(p + velocity * dt, OpeningRadius());
    return Vector3{(next.x - p.x) / dt, velocity.y, (next.z - p.z) / dt};
}

void PlayerController::LateUpdate() {
    CheckCamPosition();
}

void PlayerController::InitSkin() {
    HoleController::InitSkin(DataGame::GetCurrentHole());
}

// The label signal goes out before the field changes, so a listener must use the value it is
// handed; GetCurrentBuildPoint() still returns the old total at that moment.
void PlayerController::SetCurrentBuildPoint(int points) {
    MatchState* gm = MatchState::instance.Get();
    if (gm && gm->gameMode == GameMode::Single)
        signals.pointsLabel.Emit(points, true);
    currentBuildPoint = points;
}

void PlayerController::MoveOnDrag() {
    FloatingJoystick* stick = joystick.Get();
    if (!stick)
        return;
    MatchState* gm = MatchState::instance.Get();
    Rigidbody* body = rb.Get();
    Vector2 d = stick->Direction();
    bool gmPlay = gm && gm->isPlay;
    bool gmMove = gm && gm->isMove;
    if (d.x * d.x + d.y * d.y < 1e-10f) {
        // The HUD brings the hand prompt back whenever the player lets go during play.
        if (gmPlay)
            signals.stickIdle.Emit();
        if (body)
            body->SetVelocity(Vector3{0.0f});
        return;
    }
    // The HUD opens its no-internet panel and says why the hole stands still.
    if (!Network::IsReachable()) {
        signals.networkMissing.Emit();
        return;
    }
    Vector3 direction{d.x, 0.0f, d.y};
    float length = glm::length(direction);
    direction = length > 0.00001f ? direction / length : Vector3{0.0f};
    // The first push hides the prompt, and before play it starts the clock.
    signals.stickPushed.Emit();
    if (gmMove) {
        if (GameObject* skin = holeSkin.Get(); skin && length > 0.00001f) {
            Transform* t = skin->GetTransform();
            t->SetRotation(
                Quat::Slerp(t->GetRotation(), Quat::LookRotation(direction), Time::fixedDeltaTime * TURN_RATE));
        }
        if (isMove && body)
            body->SetVelocity(InsideVelocity(direction * speed));
    } else if (body) {
        body->SetVelocity(Vector3{0.0f});
    }
}

void PlayerController::FloatText(Text* text, float height) {
    if (!text)
        return;
    Transform* t = text->GetTransform();
    t->SetLocalPosition(Vector3{0.0f});
    // In the hole's own colour, lifted where it is dark, under the template's dark edge.
    text->color = Colors::LiftedTo(holeColor, TEXT_MIN_LUMINANCE);
    text->SetAlpha(1.0f);
    t->SetAsLastSibling();
    text->GetGameObject()->SetActive(true);
    // Opaque for most of the rise, gone only at its end: a glance is enough to read it.
    Tween::Fade(text, 0.0f, TEXT_SECONDS).SetEase(Ease::InCubic).SetUpdate(true);
    Ref<GameObject> shown(text->GetGameObject());
    Tween::LocalMoveY(t, height, TEXT_SECONDS).OnComplete([shown] {
        if (GameObject* go = shown.Get())
            go->SetActive(false);
    });
}

void PlayerController::EatObstacles(int points) {
    int carried = currentBuildPoint;
    HoleController::EatObstacles(points);
    MatchState* gm = MatchState::instance.Get();
    if (gm && gm->gameMode == GameMode::Single && !isTutor && DataGame::IsTutorArrow() && tutorScore < carried) {
        isTutor = true;
        signals.tutorArrowDue.Emit();
        DataGame::SetTutorArrow();
    }
    SetCurrentBuildPoint(points + currentBuildPoint);
    if (PoolingPoint* pool = poolingPoint.Get())
        FloatText(pool->GetPooledPoint(points), 100.0f);
    MusicsManager::Get()->SetEatSize(static_cast<int>(GetSize()) - 1); // bigger holes bite higher
    MusicsManager::Get()->PlayEat(true);
    // The effect grows with the hole, so a big hole's swallow still reads from the raised camera.
    if (SwallowEffects* effects = GetComponent<SwallowEffects>())
        effects->Play(GetTransform()->GetPosition() + Vector3{0.0f, 0.3f, 0.0f}, std::max(1.0f, GetSize()));
}

void PlayerController::EatObstacles(HoleController* hole) {
    if (isDead || !hole)
        return;
    HoleController::EatObstacles(hole);
    if (PoolingKill* pool = poolingKill.Get())
        FloatText(pool->GetKill(Mathf::RoundToInt(hole->GetSize())), 100.0f);
    signals.ateRival.Emit(hole->GetPlayerName());
    MusicsManager::Get()->SetEatSize(static_cast<int>(GetSize()) - 1); // bigger holes bite higher
    MusicsManager::Get()->PlayEat(true);
}

void PlayerController::CheckSize() {
    HoleController::CheckSize();
}

void PlayerController::Eaten() {
    HoleController::Eaten();
    // The match ends for the player.
    if (MatchState* gm = MatchState::instance.Get())
        gm->playerEaten.Emit(this, eatenBy.Get());
}

// `sizes` holds running totals, while the arc wants progress within one level, so the previous
// threshold is subtracted from both values. With sizes 10, 30, 60 and a score of 40, size 2 shows
// 10 of 30. Past the last threshold there is nothing left to fill and the arc is hidden.
void PlayerController::UpdateArc(int size) {
    RadialFillPoint* arc = radialFill.Get();
    if (!arc)
        return;
    int levels = static_cast<int>(sizes.size());
    if (size < 0 || size >= levels) {
        arc->GetGameObject()->SetActive(false);
    } else if (size == 0) {
        arc->SetPoint(static_cast<float>(score), static_cast<float>(sizes[0]));
    } else {
        arc->SetPoint(static_cast<float>(score - sizes[size - 1]), static_cast<float>(sizes[size] - sizes[size - 1]));
    }
}

Routine PlayerController::sizeUp(int size, float time) {
    UpdateArc(size);
    MatchState* gm = MatchState::instance.Get();
    float targetScale = oriScale.x;
    float targetDistance = gm ? gm->GetOriCamDist() : 0.0f;
    for (int level = 0; level < size && level < static_cast<int>(factors.size()); level++) {
        targetScale *= factors[level];
        targetDistance *= factors[level] * 0.95f;
    }
    float finalSpeed = oriSpeed;
    float steps = time / Time::fixedDeltaTime;
    float scaleStep = (targetScale - GetTransform()->GetLocalScale().x) / steps;
    float camStep = (targetDistance - (gm ? gm->GetCamDist() : 0.0f)) / steps;
    if (curSize < size) {
        if (PoolingSizeUp* pool = poolingSizeUp.Get())
            FloatText(pool->GetPooledSizeUp(), 150.0f);
        if (LevelUpBurst* burst = GetComponent<LevelUpBurst>())
            burst->Play(GetTransform()->GetPosition() + Vector3{0.0f, 0.2f, 0.0f}, targetScale / SIZE_SCALE);
        MusicsManager::Get()->PlaySizeUp();
    }
    curSize = size;
    // Once per rendered frame, but always the same number of steps, whatever the frame rate.
    while (time > 0.0f) {
        Transform* t = GetTransform();
        t->SetLocalScale(t->GetLocalScale() + Vector3{scaleStep});
        if (MatchState* manager = MatchState::instance.Get())
            manager->SetCamDist(manager->GetCamDist() + camStep);
        time -= Time::fixedDeltaTime;
        co_await NextFrame{};
    }
    SetSpeed(finalSpeed);
}

void PlayerController::FreeSizeUp(float) {
    if (sizes.empty())
        return;
    // With sizes 10, 30, 60 and curSize 0 the score becomes 30; at curSize 2 the index stays on
    // the last entry. CheckSize then acts on the new score.
    int index = std::min(curSize + 1, static_cast<int>(sizes.size()) - 1);
    score = sizes[index];
    CheckSize();
}
