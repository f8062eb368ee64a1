/*
 * Runs a hole's life from first claim to being eaten. Trigger callbacks claim objects smaller than
 * the opening and pull them down; the bottom sensor counts them and calls EatObstacles, which
 * raises the score and, through CheckSize and SizeUp, starts a growth routine. Update compares
 * this hole with the last one it touched and may eat it, which starts the other's shrinking
 * routine. An object's `hole`, its layer and this hole's `pulled` list together record a claim, so
 * they have to change together. Start must run before InitUpgrade, because it sets the base speed
 * and scale that growth works from.
 */
#include "world/hole/HoleController.h"

#include "engine/core/Bounds.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "services/save/DataGame.h"
#include "world/hole/BottomOfHole.h"
#include "world/hole/Obstacle.h"
#include "world/hole/OnChangePosition.h"
#include "world/hole/ScriptableHoleData.h"
#include "world/hole/SwallowNames.h"
#include "world/resources/HoleGameResources.h"
#include "world/resources/ScriptableSkinData.h"
#include "world/state/MatchState.h"
#include "world/state/PlayArea.h"

#include <algorithm>
#include <cmath>

namespace {
void ReportScore(HoleController* hole) {
    if (MatchState* match = MatchState::instance.Get())
        match->scoreChanged.Emit(hole);
}

// Whole physics steps in `seconds`; the step count, not a float countdown, decides when a timed
// change ends, so 0.5 s is exactly 25 steps of 0.02 s.
int StepsIn(float seconds) {
    float dt = Time::fixedDeltaTime > 0.0f ? Time::fixedDeltaTime : 0.02f;
    // Rounded, not cut off, since the float division can land just under a whole number; at least
    // one step, because callers divide by the result.
    return std::max(1, static_cast<int>(std::lround(seconds / dt)));
}
} // namespace

void HoleController::Awake() {
    isDead = false;
    isEat = true;
    // Emptied first, so a repeated call does not double the levels. With no data the tables stay
    // empty and CheckSize arrives at level 0.
    sizes.clear();
    factors.clear();
    if (!holeDatas) {
        Debug::LogError("Hole data null!!!");
        return;
    }
    for (int level = 0; level < holeDatas->GetLength(); level++) {
        sizes.push_back(holeDatas->GetPoint(level));
        factors.push_back(holeDatas->GetFactor(level));
    }
}

void HoleController::Start() {
    // These are the level 0 values: growth multiplies up from `oriScale` and ends by setting
    // `oriSpeed`, so both are taken before any growth.
    oriSpeed = speed;
    oriScale = GetTransform()->GetLocalScale();
    kill = 0;
    ReportScore(this);
}

void HoleController::Update() {
    HoleController* other = otherHole.Get();
    if (!other || other->isDead || isDead || MatchState::HolesFrozen())
        return;
    Vector3 a = GetTransform()->GetPosition();
    Vector3 b = other->GetTransform()->GetPosition();
    float d = std::hypot(a.x - b.x, a.z - b.z);
    // The other hole has to fit inside by size, not just overlap: sizes 3 and 1 need the centres
    // less than 2 apart. Two equal holes can't eat each other, as the distance is not negative.
    if (d + other->GetSize() < GetSize()) {
        // The points come from the other's size, so they are taken before Eaten starts to shrink
        // it.
        EatObstacles(other);
        other->eatenBy = this;
        other->Eaten();
    }
}

void HoleController::OnTriggerEnter(Collider* other) {
    if (other->CompareTag(SwallowNames::HOLE_TAG))
        if (auto* hole = other->GetComponent<HoleController>())
            otherHole = hole;
}

void HoleController::OnTriggerStay(Collider* other) {
    GameObject* go = other->GetGameObject();
    int inHoleLayer = SwallowNames::ObstacleInHoleLayer();
    Obstacle* obstacle = go->GetComponent<Obstacle>();
    if (!obstacle)
        return;
    float holeSize = GetSize();
    if (go->layer == SwallowNames::ObstacleLayer()) {
        if (MatchState::HolesFrozen())
            return;
        // Too big to claim, unless it has tipped into the opening all the same and is sinking into
        // the pit: then it is in, and counts like anything else that fell.
        bool sunk = other->GetBounds().min.y < GetTransform()->GetPosition().y - SINKING_DEPTH;
        // An object exactly as large as the hole is refused too.
        if (obstacle->GetSize() >= holeSize && !sunk)
            return;
        if (!obstacle->hole)
            obstacle->hole = this;
        if (obstacle->hole.Get() != this) {
            // Someone else's: stop hearing about it.
            Physics::IgnoreCollision(other, holeTrigger.Get(), true);
        } else {
            Physics::IgnoreCollision(other, holeTrigger.Get(), false);
            // The layer is what marks a claim for others: the bottom sensor counts only this
            // layer, and the object's own rescue step leaves it alone. The pull below then starts
            // in this same call.
            go->layer = inHoleLayer;
            Ref<Obstacle> ref(obstacle);
            // This callback repeats while the object stays inside, so the list is searched to keep
            // one entry per object.
            if (std::find(pulled.begin(), pulled.end(), ref) == pulled.end())
                pulled.push_back(ref);
            if (Rigidbody* body = obstacle->rigBody.Get()) {
                // Objects rest as kinematic bodies, which forces do not move; it has to become
                // dynamic before the pull can act.
                if (body->IsKinematic())
                    body->SetIsKinematic(false);
                body->WakeUp();
            }
        }
    }
    if (go->layer != inHoleLayer)
        return;
    if (HoleController* owner = obstacle->hole.Get(); owner && owner != this) {
        // Claimed by another hole earlier in this step: stop hearing about it and leave the pull to its owner.
        Physics::IgnoreCollision(other, holeTrigger.Get(), true);
        return;
    }
    Rigidbody* body = obstacle->rigBody.Get();
    if (!body)
        return;
    if (body->IsSleeping())
        body->WakeUp();
    Vector3 gravity = Physics::GetGravity();
    float dt = Time::fixedDeltaTime;
    // Tall objects are pulled harder, within limits. At a step of 0.02, gravity of -10 and scale
    // 2, a height up to 15 adds 0.02 * 15 * -20 = -6 to the speed on each call, whatever the mass.
    float h = std::clamp(obstacle->GetHeight(), 15.0f, 100.0f);
    body->AddForce(dt * h * (gravity * gravityScale), ForceMode::VelocityChange);
    float s = std::clamp(obstacle->GetSize(), 5.0f, 100.0f);
    // A weaker push, applied at the hole's position instead of the object's centre of mass, so an
    // object off to one side also tips towards the opening. Size 5 at the same step and gravity
    // gives about -0.33.
    body->AddForceAtPosition(dt * s * (gravity / 3.0f), GetTransform()->GetPosition(), ForceMode::VelocityChange);
}

void HoleController::OnTriggerExit(Collider* other) {
    GameObject* go = other->GetGameObject();
    if (go->layer != SwallowNames::ObstacleInHoleLayer() || !holeTrigger)
        return;
    // Leaving through the bottom is falling in; only a sideways or upward exit lets it go.
    if (!(other->GetBounds().min.y > holeTrigger->GetBounds().min.y))
        return;
    Obstacle* obstacle = go->GetComponent<Obstacle>();
    if (!obstacle)
        return;
    // Sunk wholly below the ground it is in the pit, whichever way it left the opening: it stays
    // this hole's and is counted when it drops below the sensor.
    float ground = GetTransform()->GetPosition().y;
    Bounds bounds = other->GetBounds();
    if (obstacle->hole.Get() == this && bounds.max.y < ground)
        return;
    if (Rigidbody* body = obstacle->rigBody.Get()) {
        // The speed built up by the pull is dropped, or the released object would carry on with
        // it.
        body->SetVelocity(Vector3(0.0f));
        body->SetAngularVelocity(Vector3(0.0f));
    }
    if (obstacle->hole.Get() == this)
        LetGo(obstacle);
}

void HoleController::LetGo(Obstacle* obstacle) {
    GameObject* go = obstacle->GetGameObject();
    if (Collider* c = obstacle->boxCollider.Get())
        Physics::IgnoreCollision(c, holeTrigger.Get(), false);
    // Owner, layer and list entry are cleared together, which lets a hole claim the object afresh.
    // The body stays dynamic, so Obstacle::FixedUpdate watches over it from here on.
    obstacle->hole = nullptr;
    go->layer = SwallowNames::ObstacleLayer();
    pulled.erase(std::remove(pulled.begin(), pulled.end(), Ref<Obstacle>(obstacle)), pulled.end());
    // Let go half sunk, it is set back on the ground: the ground it returns to would otherwise
    // throw it out of its way.
    float ground = GetTransform()->GetPosition().y;
    Collider* c = obstacle->boxCollider.Get();
    float bottom = c ? c->GetBounds().min.y : ground;
    if (bottom < ground) {
        Transform* t = go->GetTransform();
        // Lifted by exactly the sunk part: ground at 0 and bottom at -0.4 raise it by 0.4.
        t->SetPosition(t->GetPosition() + Vector3{0.0f, ground - bottom, 0.0f});
    }
}

// A hole that vanishes takes what is already below the ground with it and gives back the rest.
void HoleController::SettlePulled() {
    auto* sensor = GetGameObject()->GetComponentInChildren<BottomOfHole>(true);
    float ground = GetTransform()->GetPosition().y;
    // Walks a copy, because LetGo erases from `pulled` during the loop.
    std::vector<Ref<Obstacle>> held = pulled;
    for (const Ref<Obstacle>& ref : held) {
        Obstacle* obstacle = ref.Get();
        if (!obstacle || obstacle->IsSwallowed() || obstacle->hole.Get() != this ||
            obstacle->GetGameObject()->IsDestroyRequested())
            continue;
        Collider* c = obstacle->boxCollider.Get();
        if (sensor && c && c->GetBounds().max.y < ground) {
            // The sensor still reports and destroys the object, but this hole is dead by now, so
            // EatObstacles adds no points.
            sensor->Count(obstacle, this);
        } else {
            // Collision with the real ground comes back before the release, so that the object has
            // something to stand on.
            if (auto* change = GetComponent<OnChangePosition>(); change && c)
                change->GiveBack(c);
            LetGo(obstacle);
        }
    }
    pulled.clear();
}

void HoleController::SetScore(int value) {
    // Sets the number alone: neither the score event nor the size check follows, so the caller has
    // to see to them.
    score = value;
}

void HoleController::EatObstacles(int points) {
    if (isDead)
        return;
    score += points;
    ReportScore(this);
    CheckSize();
}

void HoleController::EatObstacles(HoleController* hole) {
    if (isDead || !hole)
        return;
    // A hole of size 3.6 is worth 4 points.
    score += Mathf::RoundToInt(hole->GetSize());
    kill++;
    ReportScore(this);
    CheckSize();
}

void HoleController::CheckSize() {
    int level = 0;
    // Counts the thresholds reached, which must be in rising order. With 0, 10 and 30, a score of
    // 12 gives level 2, so the first two factors apply.
    while (level < static_cast<int>(sizes.size()) && sizes[static_cast<size_t>(level)] <= score)
        level++;
    SizeUp(level);
}

void HoleController::SizeUp(int level) {
    if (!isMove)
        return;
    // One growth at a time: two running together would both add to the scale and overshoot.
    StopCoroutine(sizeUpIE);
    sizeUpIE = StartCoroutine(sizeUp(level, GROW_TIME));
}

Routine HoleController::sizeUp(int size, float time) {
    float finalSpeed = oriSpeed;
    float target = oriScale.x;
    // Worked out from the starting scale, not the current one, so cutting a growth short leaves no
    // lasting error in the size.
    for (int level = 0; level < size && holeDatas; level++)
        target *= holeDatas->GetFactor(level);
    Transform* t = GetTransform();
    int steps = StepsIn(time);
    // Covers what is left from the present scale: from 1 to 1.5 in 25 steps is 0.02 a step, added
    // on all three axes.
    float step = (target - t->GetLocalScale().x) / static_cast<float>(steps);
    for (int i = 0; i < steps; i++) {
        t->SetLocalScale(t->GetLocalScale() + Vector3(step));
        co_await WaitForFixedUpdate{};
    }
    SetSpeed(finalSpeed);
}

void HoleController::Eaten() {
    // Both flags go first: `isDead` stops further scoring and eating, `isMove` keeps SizeUp from
    // starting a growth against the shrinking.
    isDead = true;
    isMove = false;
    StopCoroutine(sizeUpIE);
    StartCoroutine(eaten());
}

Routine HoleController::eaten() {
    Transform* t = GetTransform();
    int steps = StepsIn(SHRINK_TIME);
    float step = -t->GetLocalScale().x / static_cast<float>(steps);
    // Rim and trigger go off before the shrinking, so the dying hole neither blocks nor claims
    // anything more.
    if (Collider* rim = holeCollider.Get())
        rim->SetEnabled(false);
    if (Collider* trigger = holeTrigger.Get())
        trigger->SetEnabled(false);
    for (int i = 0; i < steps; i++) {
        Vector3 s = t->GetLocalScale();
        // Rounding could carry the last step below zero and turn the scale negative; the line
        // after the loop sets the exact zero.
        if (s.x + step < 0.0f)
            break;
        t->SetLocalScale({s.x + step, s.y, s.z + step});
        co_await WaitForFixedUpdate{};
    }
    t->SetLocalScale(Vector3(0.0f));
    SettlePulled();
    // Claims are settled before this is announced, and the object is switched off last, so
    // listeners still find the hole active.
    if (MatchState* match = MatchState::instance.Get())
        match->holeVanished.Emit(this);
    GetGameObject()->SetActive(false);
}

void HoleController::SetSpeed(float value) {
    speed = value;
}

void HoleController::InitUpgrade() {
    if (!holeDatas) {
        Debug::LogError("Hole data null!!!");
        return;
    }
    // Starts with the score of the bought level, so CheckSize grows the hole to match. The raised
    // base speed reaches `speed` when that growth ends; calling this twice would multiply it
    // twice.
    SetScore(holeDatas->GetPoint(DataGame::GetSizeUp()));
    oriSpeed *= DataGame::GetSpeedFactor();
    CheckSize();
}

void HoleController::SetPlayerName(std::string name) {
    playerName = std::move(name);
}

std::string HoleController::GetPlayerName() const {
    return playerName;
}

Vector3 HoleController::CurrentPosition() const {
    Vector3 p = GetTransform()->GetPosition();
    return {p.x, 0.0f, p.z};
}

void HoleController::KeepInside() {
    Transform* t = GetTransform();
    Vector3 p = t->GetPosition();
    Vector3 inside = PlayArea::KeepInside(p, OpeningRadius());
    // Written only when corrected, since OnChangePosition rebuilds the ground mesh whenever the
    // transform's version changes.
    if (inside != p)
        t->SetPosition(inside);
}

void HoleController::InitSkin(int index) {
    GameObject* holder = holeSkin.Get();
    if (!holder) {
        Debug::LogError("Hole skin holder null!!!");
        return;
    }
    // The old model goes before the new one is looked up, so if none is found the hole is left
    // without it.
    if (holder->GetTransform()->GetChildCount() > 0)
        Object::Destroy(holder->GetTransform()->GetChild(0)->GetGameObject());
    const ScriptableSkinData* skins = HoleGameResources::GetHoleSkinDatas();
    if (!skins || skins->GetItemCount() == 0)
        return;
    // A negative index asks for a random skin.
    if (index < 0)
        index = Random::Range(0, skins->GetItemCount());
    const Prefab* model = skins->GetItem(index);
    if (!model)
        return;
    // The copy keeps the model's own local pose under the holder.
    Instantiate(model, holder->GetTransform());
}
