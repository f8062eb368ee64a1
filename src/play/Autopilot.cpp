#include "play/Autopilot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "match/flow/GameManager.h"
#include "screens/hud/CanvasManager.h"
#include "world/hole/HoleController.h"
#include "world/hole/Obstacle.h"
#include "world/hole/SwallowNames.h"
#include "world/player/PlayerController.h"

#include <algorithm>
#include <limits>

namespace {
bool Open(const Ref<GameObject>& dialog) {
    return dialog && dialog->IsActiveInHierarchy();
}
} // namespace

void Autopilot::Update() {
    AnswerDialogs();
    retarget -= Time::deltaTime;
    if (retarget <= 0.0f) {
        retarget = RETARGET_SECONDS;
        heading = ChooseDirection();
    }
    Steer(heading);
}

void Autopilot::AnswerDialogs() {
    CanvasManager* canvas = CanvasManager::instance.Get();
    if (!canvas)
        return;
    if (Open(canvas->dialogHalfTime) && canvas->btnHalfTimeCancel) {
        canvas->btnHalfTimeCancel->onClick.Invoke();
        dialogsAnswered++;
    }
    if (Open(canvas->dialogTimeOut) && canvas->btnTimeOutCancel) {
        canvas->btnTimeOutCancel->onClick.Invoke();
        dialogsAnswered++;
    }
    if (resultChoice.Answer(*canvas))
        dialogsAnswered++;
}

Vector3 Autopilot::ChooseDirection() {
    PlayerController* player = GameManager::GetPlayer();
    GameManager* gm = GameManager::instance.Get();
    if (!player || !gm || !player->isMove)
        return Vector3{0.0f};
    if (obstacles.empty())
        for (Obstacle* o : FindObjectsOfType<Obstacle>())
            obstacles.push_back(o);
    Vector3 at = player->CurrentPosition();
    float size = player->GetSize();

    int resting = SwallowNames::ObstacleLayer();
    Obstacle* current = target.Get();
    // A target that is no longer free, or that takes too long to reach, is given up.
    targetSeconds += RETARGET_SECONDS;
    if (current && (current->GetGameObject()->layer != resting || targetSeconds > GIVE_UP_SECONDS)) {
        if (targetSeconds > GIVE_UP_SECONDS)
            skipped.push_back(current);
        current = nullptr;
    }
    if (!current || !current->GetGameObject()->IsActiveInHierarchy() || current->GetSize() >= size) {
        targetSeconds = 0.0f;
        current = nullptr;
        float best = std::numeric_limits<float>::max();
        for (auto& ref : obstacles) {
            Obstacle* o = ref.Get();
            if (!o || !o->GetGameObject()->IsActiveInHierarchy() || o->GetGameObject()->layer != resting)
                continue;
            Vector3 p = o->GetTransform()->GetPosition();
            float d = glm::length(Vector2{p.x - at.x, p.z - at.z});
            // Measuring an object costs more than its distance: only the nearer ones are measured.
            if (!(d < best) || o->GetSize() >= size * 0.95f ||
                std::find(skipped.begin(), skipped.end(), ref) != skipped.end())
                continue;
            best = d;
            current = o;
        }
        target = current;
    }
    Vector3 direction{0.0f};
    if (current) {
        Vector3 p = current->GetTransform()->GetPosition();
        direction = Vector3{p.x - at.x, 0.0f, p.z - at.z};
        float d = glm::length(direction);
        direction = d > 0.001f ? direction / d : Vector3{0.0f};
    }
    // Larger holes close by push the way away from them, the closer the harder.
    for (auto& ref : gm->holes) {
        HoleController* other = ref.Get();
        if (!other || other == player || other->isDead || !other->GetGameObject()->IsActiveInHierarchy() ||
            other->GetSize() <= size)
            continue;
        Vector3 away = at - other->CurrentPosition();
        float d = glm::length(away);
        float reach = other->GetSize() + size + DANGER_MARGIN;
        if (d < reach && d > 0.001f)
            direction += away / d * (2.0f * (reach - d) / reach);
    }
    float length = glm::length(direction);
    return length > 0.001f ? direction / length : Vector3{0.0f};
}

void Autopilot::Steer(const Vector3& direction) {
    CanvasManager* canvas = CanvasManager::instance.Get();
    FloatingJoystick* stick = canvas ? canvas->joystick.Get() : nullptr;
    if (!stick || !stick->IsActiveAndEnabled())
        return;
    if (glm::length(direction) < 0.001f) {
        if (stick->HeldBy() == POINTER)
            stick->PointerUp(POINTER);
        return;
    }
    Vector2 centre{static_cast<float>(Screen::width) * 0.5f, static_cast<float>(Screen::height) * 0.7f};
    if (!stick->IsHeld())
        stick->PointerDown(POINTER, centre);
    // A long drag: only the direction counts.
    stick->PointerMove(POINTER, centre + Vector2{direction.x, direction.z} * 1000.0f);
}
