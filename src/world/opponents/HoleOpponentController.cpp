/*
 * Steers a rival hole by giving its navigation agent one destination after another. Update halts
 * the agent while the match is not in play and otherwise hands the frame to the movement of the
 * hole's grade. Circling and wandering last for seconds, so they run as coroutines, and their
 * handles keep a second one from starting. Hunting and circling share target and isAtTarget, while
 * obstaclesCount, raised by eating and zeroed when a wander ends, switches a Normal hole between
 * its two ways of moving.
 */
#include "world/opponents/HoleOpponentController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "world/cameras/CustomOffscreenIndicator.h"
#include "world/hole/Obstacle.h"
#include "world/opponents/HoleNameTag.h"
#include "world/opponents/ObstacleTargetSearch.h"
#include "world/opponents/OpponentIndicator.h"
#include "world/opponents/ScriptablePlayerNameData.h"
#include "world/resources/HoleGameResources.h"
#include "world/state/MatchState.h"
#include "world/state/PlayArea.h"

#include <cmath>
#include <fmt/format.h>

namespace {

// Height is left out because a target may stand well above the hole or sink below it, and only the
// distance over the ground tells whether the hole has arrived.
float HorizontalDistance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

MatchState* Match() {
    return MatchState::instance.Get();
}

bool InSomeHole(GameObject* go) {
    Obstacle* obstacle = go ? go->GetComponent<Obstacle>() : nullptr;
    return obstacle && obstacle->hole;
}

} // namespace

void HoleOpponentController::Start() {
    HoleController::Start();
    if (const ScriptablePlayerNameData* names = HoleGameResources::GetNameDatas()) {
        // Not a name another hole of this match already carries.
        std::vector<std::string> taken;
        for (HoleController* other : FindObjectsOfType<HoleController>())
            if (other != this && !other->GetPlayerName().empty())
                taken.push_back(other->GetPlayerName());
        // Holes that start later see the names given out earlier, so names stay distinct while the
        // list has unused ones.
        SetPlayerName(names->GetRandomName(taken));
    }
    agent = GetComponent<NavMeshAgent>();
    if (agent)
        agent->speed = speed;
    else
        Debug::LogError(fmt::format("Hole {} nav agent null!!!", holeIndex));
    obstaclesCount = smartCount; // a Normal hole starts by wandering
    // Must come after the name is set, because the arrow and the tag are painted with it here.
    InitIndicator();
    InitSkin();
}

void HoleOpponentController::InitIndicator() {
    // An arrow that is already assigned is kept, and then no name tag is built either. Without a
    // HUD canvas both stay empty, and the code below skips them.
    if (!indicatorTarget)
        if (Transform* canvas = OpponentIndicator::HudCanvas()) {
            indicatorTarget = OpponentIndicator::Create(*this, canvas);
            nameTag = HoleNameTag::Create(*this, canvas);
        }
    if (CustomOffscreenIndicator* indicator = indicatorTarget.Get())
        OpponentIndicator::Paint(*indicator, holeColor, GetPlayerName());
    if (HoleNameTag* tag = nameTag.Get())
        tag->Paint(holeColor, GetPlayerName());
}

// The arrow goes and comes with its hole: an eaten hole vanishes, so does its arrow.
void HoleOpponentController::ShowIndicator(bool visible) {
    if (CustomOffscreenIndicator* indicator = indicatorTarget.Get())
        indicator->GetGameObject()->SetActive(visible);
}

// This can run before Start has built the arrow; ShowIndicator then finds none and does nothing.
// The name tag needs no call here, as it checks each frame whether its hole is active.
void HoleOpponentController::OnEnable() {
    HoleController::OnEnable();
    ShowIndicator(true);
}

void HoleOpponentController::OnDisable() {
    HoleController::OnDisable();
    ShowIndicator(false);
}

void HoleOpponentController::OnDestroy() {
    HoleController::OnDestroy();
    // The built arrow and name tag hang under the HUD's canvas, not under the hole, so they would
    // outlive it if they were not destroyed here.
    if (CustomOffscreenIndicator* indicator = indicatorTarget.Get())
        Object::Destroy(indicator->GetGameObject());
    if (HoleNameTag* tag = nameTag.Get())
        Object::Destroy(tag->GetGameObject());
}

void HoleOpponentController::InitSkin() {
    HoleController::InitSkin(-1);
}

void HoleOpponentController::Update() {
    HoleController::Update();
    if (!agent)
        return;
    MatchState* match = Match();
    if (!match || !match->isPlay || match->isBreak) {
        agent->isStopped = true;
        return;
    }
    // Lifts the stop set by a pause or by SmartMove on an earlier frame. SmartMove sets it again
    // in the same frame if the hole still may not move.
    if (agent->isStopped)
        agent->isStopped = false;
    MoveToObstacles();
    KeepInside();
}

// Every point a rival drives to keeps its whole opening inside the play area.
void HoleOpponentController::DriveTo(const Vector3& point) {
    agent->SetDestination(PlayArea::KeepInside(point, OpeningRadius()));
}

void HoleOpponentController::MoveToObstacles() {
    switch (holeIntell) {
    case HoleIntelligence::Smart:
        SmartMove();
        break;
    case HoleIntelligence::Normal:
        NormaMove();
        break;
    case HoleIntelligence::Idiot:
        IdiotMove();
        break;
    }
}

// With smartCount at 15, counts 0 to 14 hunt and 15 or more wander. Objects swallowed while
// wandering raise the count further, but the end of the wander sets it to 0 and the hunt begins
// afresh.
void HoleOpponentController::NormaMove() {
    if (obstaclesCount < smartCount)
        SmartMove();
    else
        IdiotMove();
}

void HoleOpponentController::FindTarget() {
    std::vector<Collider*> found;
    Collider* hit = ObstacleTargetSearch::Find(CurrentPosition(), GetSize(), found);
    // The results are kept as handles, even when no target was found, because raw pointers would
    // dangle once a collider is destroyed.
    colliders.assign(found.begin(), found.end());
    if (!hit)
        return;
    target = hit->GetGameObject();
    // A new target has to be approached first; a flag left over from the last one would start the
    // circling at once, far away from it.
    isAtTarget = false;
}

// Runs once a frame while hunting. Without a target it searches, and if nothing is found it
// returns and tries again next frame. With one, it approaches until the hole is close enough and
// then leaves the driving to the circling coroutine.
void HoleOpponentController::SmartMove() {
    if (!target)
        FindTarget();
    if (!target)
        return;
    // Something that fell out of the level is put away and dropped, as circling does: it is never
    // coming back within reach. One a hole is pulling in is only dropped: a large hole's pit goes
    // deeper than that, and its sensor still has to count it.
    if (target->GetTransform()->GetPosition().y < FALLEN_HEIGHT) {
        if (!InSomeHole(target.Get()))
            target->SetActive(false);
        target = nullptr;
        return;
    }
    if (isMove) {
        Transform* aim = target->GetTransform();
        // Only an approaching hole aims at the target itself. After arrival moveRandom chooses the
        // points, and aiming here as well would overwrite them.
        if (!isAtTarget && aim->hasChanged)
            DriveTo(aim->GetPosition() + Vec3::up * TARGET_RAISE);
        float distance = HorizontalDistance(GetTransform()->GetPosition(), aim->GetPosition());
        // The arrival distance grows with the hole: a size of 5 gives 5 / 2.5 = 2 units.
        if (distance <= GetSize() / ARRIVAL_DIVISOR) {
            isAtTarget = true;
            MoveRandom();
        } else if (isAtTarget) {
            // Circling takes the hole outside the arrival distance again, so the flag, not the
            // distance, keeps this phase going.
            MoveRandom();
        }
    } else {
        agent->isStopped = true;
    }
    // An object that was switched off, by the circling coroutine for instance, is let go here, so
    // the next frame searches anew.
    if (target && !target->IsActiveInHierarchy())
        target = nullptr;
}

void HoleOpponentController::MoveRandom() {
    if (!moveRandomIE.IsRunning())
        moveRandomIE = StartCoroutine(moveRandom());
}

// Needs a target when it starts. The centre is where the target stood at that moment, so the
// circling does not follow one that moves away. The loop ends early if the target is gone or the
// match stops movement; only running out of time drops the target and clears the path.
Routine HoleOpponentController::moveRandom() {
    Vector3 aim = target->GetTransform()->GetPosition();
    Vector3 centre{aim.x, CIRCLE_HEIGHT, aim.z};
    float time = CIRCLE_SECONDS;
    float step = CIRCLE_STEP;
    // Starting with a full step makes the first pass choose a point at once instead of waiting a
    // second.
    float clock = CIRCLE_STEP;
    while (target && Match() && Match()->isMove) {
        if (clock >= step || CurrentPosition() == randomPos) {
            clock = 0.0f;
            // With a step of 1 and a size of 4, the point lies up to 4 units from the centre along
            // each axis.
            float reach = step * GetSize();
            randomPos = centre + Vector3{Random::Range(-reach, reach), 0.0f, Random::Range(-reach, reach)};
            DriveTo(randomPos);
        }
        if (target->GetTransform()->GetPosition().y < FALLEN_HEIGHT && !InSomeHole(target.Get()))
            target->SetActive(false);
        if (time >= 0.0f) {
            time -= Time::deltaTime;
            clock += Time::deltaTime;
            co_await NextFrame{};
            continue;
        }
        Debug::LogDebug(fmt::format("Hole {} <color=ff18ff>Switch target</color>", holeIndex));
        target = nullptr;
        agent->ResetPath();
        break;
    }
    // Each way out of the loop passes here, so MoveRandom can start the next round.
    moveRandomIE.Reset();
}

void HoleOpponentController::IdiotMove() {
    if (!idiotMoveIE.IsRunning())
        idiotMoveIE = StartCoroutine(idiotMove());
}

Routine HoleOpponentController::idiotMove() {
    float time = WANDER_SECONDS;
    float step = WANDER_STEP;
    float clock = WANDER_STEP;
    while (true) {
        // Ending clears the handle, so an Idiot hole starts a new wander on its next move, while
        // the zeroed count sends a Normal hole hunting.
        if (time < 0.0f || !Match() || !Match()->isMove) {
            idiotMoveIE.Reset();
            obstaclesCount = 0;
            co_return;
        }
        if (clock >= step || CurrentPosition() == randomPos) {
            clock = 0.0f;
            // At a speed of 4 this is 1.5 * 3 * 4 = 18 units along each axis, measured from where
            // the hole is now, so the wander drifts across the level.
            float reach = 1.5f * step * speed;
            randomPos = CurrentPosition() + Vector3{Random::Range(-reach, reach), 0.0f, Random::Range(-reach, reach)};
            DriveTo(randomPos);
        }
        time -= Time::deltaTime;
        clock += Time::deltaTime;
        co_await NextFrame{};
    }
}

int HoleOpponentController::ScoredPoints(int points) const {
    MatchState* match = Match();
    // If time is 180, points stay plain while curTime is above 164; at 164 the difference is 16
    // and the factor applies.
    if (!match || match->time - match->curTime < UNMULTIPLIED_SECONDS)
        return points;
    float factor = holeIntell == HoleIntelligence::Smart ? 3.0f : holeIntell == HoleIntelligence::Normal ? 2.0f : 1.5f;
    // The cast drops the fraction: 5 points at 1.5 give 7.5, which scores 7.
    return static_cast<int>(static_cast<float>(points) * factor);
}

void HoleOpponentController::EatObstacles(int points) {
    // Counts objects, not points, so the score factor does not shorten a hunt.
    obstaclesCount += 1;
    HoleController::EatObstacles(ScoredPoints(points));
}

// The agent holds its own speed, so both must change together. Before Start there is no agent yet,
// and Start copies the speed over.
void HoleOpponentController::SetSpeed(float value) {
    HoleController::SetSpeed(value);
    if (agent)
        agent->speed = value;
}
