/*
 * Chooses where the player's hole should go and turns that into a drag on the joystick. The
 * dialogs are answered and the stick moved each frame, while a new heading is worked out only
 * about every quarter second. A decision follows the way to the fortress if there is one;
 * otherwise it aims at the nearest object that fits, or wanders, and bends away from larger holes.
 * For a human-like profile that decision is then turned a little and held back by the reaction
 * time. Targets that stall or come back up go onto a skip list, which the target search leaves out
 * until the hole has grown.
 */
#include "play/Autopilot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PortableDraws.h"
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
#include <cmath>
#include <limits>
#include <random>

namespace {
bool Open(const Ref<GameObject>& dialog) {
    return dialog && dialog->IsActiveInHierarchy();
}
} // namespace

void Autopilot::SetProfile(const AutopilotProfile& value, unsigned seed) {
    profile = value;
    slips.seed(seed);
}

void Autopilot::Update() {
    AnswerDialogs();
    clock += Time::deltaTime;
    retarget -= Time::deltaTime;
    if (retarget <= 0.0f) {
        // The countdown starts at zero, so the first update decides at once. It restarts from the
        // full interval, so a long frame causes one decision and not several.
        retarget = RETARGET_SECONDS;
        heading = profile.Human() ? Delayed(Slip(ChooseDirection())) : ChooseDirection();
    }
    Steer(heading);
}

Vector3 Autopilot::Delayed(const Vector3& decided) {
    // Pushing first keeps the queue from being empty when its front is read. With a 0.5 s reaction
    // and decisions at 0, 0.25, 0.5 and 0.75 s, the last call returns the one made at 0.25 s.
    // While none is old enough, the oldest one waiting is used.
    decisions.emplace_back(clock, decided);
    Vector3 way = decisions.front().second;
    while (!decisions.empty() && decisions.front().first <= clock - profile.reactionSeconds) {
        way = decisions.front().second;
        decisions.pop_front();
    }
    return way;
}

// A finger's drag drifts around the way meant, never more than the profile's noise.
Vector3 Autopilot::Slip(const Vector3& direction) {
    if (profile.steerNoiseDegrees <= 0.0f || glm::length(direction) < 0.001f)
        return direction;
    std::normal_distribution<float> drift(0.0f, profile.steerNoiseDegrees * 0.4f);
    // The slip is a running sum, so each drag starts from the last error instead of jumping to a
    // new one. A noise of 30 degrees gives steps with a deviation of 12, held within 30 either
    // way.
    slipDegrees = std::clamp(slipDegrees + drift(slips), -profile.steerNoiseDegrees, profile.steerNoiseDegrees);
    float a = glm::radians(slipDegrees);
    return Vector3{direction.x * std::cos(a) - direction.z * std::sin(a), 0.0f,
                   direction.x * std::sin(a) + direction.z * std::cos(a)};
}

float Autopilot::Sight() const {
    GameManager* gm = GameManager::instance.Get();
    if (profile.sightPerCameraUnit <= 0.0f || !gm)
        return std::numeric_limits<float>::max();
    return profile.sightPerCameraUnit * gm->GetCamDist();
}

// Nothing to swallow in sight: drive one way for a while, as someone looking around would.
Vector3 Autopilot::Wander() {
    // The way outlives a single call: if a target turns up and is lost before the time is over,
    // the same way is taken again.
    if (clock >= wanderUntil) {
        float a = PortableDraws::Uniform(slips, 0.0f, 6.2831853f);
        wanderWay = Vector3{std::cos(a), 0.0f, std::sin(a)};
        wanderUntil = clock + profile.wanderSeconds;
    }
    return wanderWay;
}

bool Autopilot::ThinksOfFortress() {
    // A profile that always feeds leaves here without using up a draw.
    if (profile.feedChance >= 1.0f && profile.neverFeedsChance <= 0.0f)
        return true;
    if (!feedDecided) {
        // Settled once for this autopilot. With a 0.25 chance of never feeding and a feed chance
        // of 0.5, the fortress comes to mind in about 0.75 * 0.5 = 37.5% of looks.
        feedDecided = true;
        neverFeeds = std::uniform_real_distribution<float>(0.0f, 1.0f)(slips) < profile.neverFeedsChance;
    }
    if (neverFeeds)
        return false;
    if (clock >= nextFeedThought) {
        feeding = PortableDraws::Uniform(slips, 0.0f, 1.0f) < profile.feedChance;
        nextFeedThought = clock + FEED_THOUGHT_SECONDS;
    }
    return feeding;
}

void Autopilot::AnswerDialogs() {
    CanvasManager* canvas = CanvasManager::instance.Get();
    if (!canvas)
        return;
    single.HoldWeapons(*canvas);
    if (Open(canvas->dialogs.dialogHalfTime) && canvas->dialogs.btnHalfTimeCancel) {
        canvas->dialogs.btnHalfTimeCancel->onClick.Invoke();
        dialogsAnswered++;
    }
    if (Open(canvas->dialogs.dialogTimeOut) && canvas->dialogs.btnTimeOutCancel) {
        canvas->dialogs.btnTimeOutCancel->onClick.Invoke();
        dialogsAnswered++;
    }
    if (resultChoice.Answer(*canvas))
        dialogsAnswered++;
}

bool Autopilot::Keep(Obstacle* current, const Vector3& at, float size) {
    GameObject* go = current->GetGameObject();
    if (!go->IsActiveInHierarchy() || go->IsDestroyRequested())
        return false;
    if (go->layer == SwallowNames::ObstacleInHoleLayer()) {
        // On its way down (ours) or someone else's: on to the next one. Ours is watched, in case it
        // will not fit and comes back out.
        if (current->hole.Get() == GameManager::GetPlayer())
            going.push_back(current);
        return false;
    }
    // Looser than the search, which wants objects below 95% of the hole's size: a hole of size 10
    // picks one under 9.5 but keeps it until it measures 10.
    if (current->GetSize() >= size)
        return false;
    Vector3 p = current->GetTransform()->GetPosition();
    float d = glm::length(Vector2{p.x - at.x, p.z - at.z});
    // Only a gain of more than CLOSER_BY moves the mark, so small gains add up: at 0.2 per check
    // the third one counts. Otherwise a whole decision interval is added, which is why this must
    // run once per decision. Eight checks without progress make 2.0 s and are still allowed; the
    // ninth gives the target up.
    if (d < closest - CLOSER_BY) {
        closest = d;
        stalledSeconds = 0.0f;
    } else {
        stalledSeconds += RETARGET_SECONDS;
    }
    if (stalledSeconds <= STALL_SECONDS)
        return true;
    Skip(current);
    return false;
}

void Autopilot::Skip(Obstacle* obstacle) {
    skipped.push_back(obstacle);
    targetsGivenUp++;
}

// Something our hole had hold of that is back on the ground did not fit: leave it for now.
void Autopilot::WatchGoing() {
    int resting = SwallowNames::ObstacleLayer();
    for (size_t i = 0; i < going.size();) {
        Obstacle* o = going[i].Get();
        if (!o || o->GetGameObject()->IsDestroyRequested() || o->GetGameObject()->layer == resting) {
            // An object that is gone was swallowed and just leaves the list; only one back on the
            // resting layer is skipped.
            if (o && !o->GetGameObject()->IsDestroyRequested())
                Skip(o);
            // Erasing moves the next entry to this index, so the index stays where it is.
            going.erase(going.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        i++;
    }
}

Obstacle* Autopilot::Nearest(const Vector3& at, float size, float sight) {
    int resting = SwallowNames::ObstacleLayer();
    Obstacle* nearest = nullptr;
    // Starting from the sight distance lets one comparison serve both as the range limit and as
    // the search for the nearest.
    float best = sight;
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
        nearest = o;
    }
    return nearest;
}

void Autopilot::Commit(Obstacle* next) {
    target = next;
    // The largest float makes the first check of a new target count as progress.
    closest = std::numeric_limits<float>::max();
    stalledSeconds = 0.0f;
}

Vector3 Autopilot::ChooseDirection() {
    PlayerController* player = GameManager::GetPlayer();
    GameManager* gm = GameManager::instance.Get();
    if (!player || !gm || !player->isMove)
        return Vector3{0.0f};
    // The way to the fortress is returned as it is: no target is looked for and larger holes do
    // not bend it.
    if (Vector3 way; gm->gameMode == GameMode::Single && ThinksOfFortress() && single.FortressWay(*gm, *player, way))
        return way;
    if (obstacles.empty())
        for (Obstacle* o : FindObjectsOfType<Obstacle>())
            obstacles.push_back(o);
    Vector3 at = player->CurrentPosition();
    float size = player->GetSize();
    // What would not go down before may fit a bigger hole.
    if (size > skippedAtSize * 1.05f) {
        // The mark starts at 0, so the first pass sets it. A mark of 10 clears the list once the
        // size is above 10.5.
        skipped.clear();
        skippedAtSize = size;
    }
    // Must come before the search, or an object that has just come back up could be picked again
    // at once.
    WatchGoing();
    float sight = Sight();
    Obstacle* current = target.Get();
    if (current && !Keep(current, at, size))
        current = nullptr;
    if (!current) {
        current = Nearest(at, size, sight);
        Commit(current);
    }
    Vector3 direction{0.0f};
    if (current) {
        Vector3 p = current->GetTransform()->GetPosition();
        direction = Vector3{p.x - at.x, 0.0f, p.z - at.z};
        float d = glm::length(direction);
        direction = d > 0.001f ? direction / d : Vector3{0.0f};
    } else if (profile.wanderSeconds > 0.0f) {
        direction = Wander();
    }
    if (profile.dangerNoticeChance < 1.0f && clock >= nextNotice) {
        // One draw covers all larger holes until the next look a second later. A profile with full
        // chance never draws and keeps noticing.
        noticing = PortableDraws::Uniform(slips, 0.0f, 1.0f) < profile.dangerNoticeChance;
        nextNotice = clock + 1.0;
    }
    // Larger holes close by push the way away from them, the closer the harder.
    for (auto& ref : gm->holes) {
        HoleController* other = ref.Get();
        if (!other || other == player || other->isDead || !other->GetGameObject()->IsActiveInHierarchy() ||
            other->GetSize() <= size)
            continue;
        Vector3 away = at - other->CurrentPosition();
        float d = glm::length(away);
        if (!noticing || d > sight)
            continue;
        // Sizes 6 and 4 give a reach of 20. At distance 10 the push is 2 * 10 / 20 = 1, as strong
        // as the pull of the target; closer than half the reach it wins.
        float reach = other->GetSize() + size + DANGER_MARGIN;
        if (d < reach && d > 0.001f)
            direction += away / d * (2.0f * (reach - d) / reach);
    }
    float length = glm::length(direction);
    // When pull and push cancel out, the result is zero and the stick is let go.
    return length > 0.001f ? direction / length : Vector3{0.0f};
}

void Autopilot::Steer(const Vector3& direction) {
    CanvasManager* canvas = CanvasManager::instance.Get();
    FloatingJoystick* stick = canvas ? canvas->status.joystick.Get() : nullptr;
    if (!stick || !stick->IsActiveAndEnabled())
        return;
    if (glm::length(direction) < 0.001f) {
        // Only a press made with this pointer is lifted, so another finger on the stick is left
        // alone.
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
