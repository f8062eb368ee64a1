/*
 * Turns the points the player's hole carries into fortress levels, and the levels into fire at the
 * robot. Entering the trigger starts build(), which calls HandOver once per fixed step until
 * nothing is carried. HandOver raises the level, refreshes the panel and stores the damage and the
 * weapon count in SessionContext, where dealDame() reads them for each volley, so growth during a
 * fight tells from the next one. Building, pulsing and firing are coroutines with a handle each,
 * which keeps them from doubling up.
 */
#include "bossfight/fortress/BuildFortress.h"

#include "bossfight/fortress/FortressProgressUI.h"
#include "bossfight/robot/RobotController.h"
#include "bossfight/weapons/PoolingWeapon.h"
#include "bossfight/weapons/Weapon.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "services/audio/MusicsManager.h"
#include "services/save/DataGame.h"
#include "services/session/SessionContext.h"
#include "world/cameras/CustomTarget.h"
#include "world/player/PlayerController.h"
#include "world/pools/PoolingObstaclesBuild.h"
#include "world/resources/HoleGameResources.h"
#include "world/state/MatchState.h"

#include <typeinfo>

void BuildFortress::Awake() {
    target = GetComponent<CustomTarget>();
}

void BuildFortress::Start() {
    // Comes first because the listener hands over the progress panel and the tutorial arrow, and
    // the panel is used a few lines below.
    signals.started.Emit(*this);
    fortressList.clear();
    if (Transform* root = fortress.Get())
        for (Transform* child : root->Children())
            fortressList.push_back(child->GetGameObject());
    InitUpgrade();
    if (FortressProgressUI* ui = fortressUI.Get())
        ui->SetPoint(point, sizes[currentSize], false);
    // The marker stays on from the start: the screen-edge arrow shows a new player the way before
    // they carry anything (the tutorial arrow still comes with the first points).
    if (const Prefab* pool = HoleGameResources::GetPoolingObstacle()) {
        GameObject* copy = Instantiate(pool, GetTransform()->GetParent());
        poolObstacles = copy->GetComponent<PoolingObstaclesBuild>();
    }
}

void BuildFortress::InitUpgrade() {
    damageFactor = DataGame::GetPowerFactor();
}

void BuildFortress::OnTriggerEnter(Collider* other) {
    if (!other || !other->CompareTag("Hole"))
        return;
    // Only the player's own hole builds; opponents' holes pass by.
    auto* entering = other->GetGameObject()->GetComponent<HoleController>();
    // The exact type is compared, so even a class derived from PlayerController would be turned
    // away, unlike with a dynamic_cast.
    if (!entering || typeid(*entering) != typeid(PlayerController))
        return;
    hole = entering;
    int s = entering->GetPoint();
    if (PoolingObstaclesBuild* pool = poolObstacles.Get()) {
        // With eight levels the two marks are sizes[1] and sizes[4]: a hole with 50 to 499 points
        // gets medium pieces, one with 500 or more big ones, and below 50 the pool is left as it
        // is. The hole's own points decide, not those it carries.
        if (s >= sizes[LEVEL_COUNT / 3 - 1] && s < sizes[2 * LEVEL_COUNT / 3 - 1])
            pool->InitMedium();
        else if (s >= sizes[2 * LEVEL_COUNT / 3 - 1])
            pool->InitBig();
    }
    Build();
    if (GameObject* arrow = tutorArrow.Get(); arrow && arrow->IsActiveInHierarchy()) {
        signals.tutorArrowDone.Emit();
        if (CustomTarget* marker = target.Get())
            marker->SetEnabled(true);
    }
}

void BuildFortress::OnTriggerExit(Collider* other) {
    if (!other || !hole || other->GetGameObject() != hole->GetGameObject())
        return;
    // The routine must stop before `hole` is cleared: without a hole HandOver takes nothing, so
    // the loop in build() would never see the carried points run out.
    StopBuild();
    hole.Reset();
}

void BuildFortress::Build() {
    // Entering again replaces the running build, so two routines never hand over points side by
    // side.
    StopBuild();
    buildIE = StartCoroutine(build());
}

void BuildFortress::StopBuild() {
    if (buildIE)
        StopCoroutine(buildIE);
}

Routine BuildFortress::build() {
    auto* player = dynamic_cast<PlayerController*>(hole.Get());
    if (!player)
        co_return;
    // Spreads the load over about 1.5 seconds. At a fixed step of 0.02 s that is 75 steps, so 300
    // carried points go at 4 per step. 40 points would give 0 per step and never finish, hence the
    // minimum of 1, which takes 40 steps.
    int steps = static_cast<int>(1.5f / Time::fixedDeltaTime);
    int amount = steps > 0 ? player->GetCurrentBuildPoint() / steps : 0;
    if (amount == 0)
        amount = 1;
    while (player->GetCurrentBuildPoint() > 0) {
        PoolingObstaclesBuild* pool = poolObstacles.Get();
        // The model is only for show: when the pool has none, the points are handed over all the
        // same.
        if (GameObject* model = pool ? pool->GetObstacle() : nullptr) {
            float s = player->GetSize();
            Vector3 at = player->GetTransform()->GetPosition() + Vector3{0.0f, -s, 0.0f} +
                         Vector3{Random::Range(-s / 2.0f, s / 2.0f), 0.0f, Random::Range(-s / 2.0f, s)};
            Transform* t = model->GetTransform();
            t->SetPosition(at);
            // x and y are drawn in statements of their own because C++ leaves the order of call
            // arguments open; inside the call the same random numbers could land on different
            // axes.
            float x = Random::Range(-180.0f, 180.0f), y = Random::Range(-180.0f, 180.0f);
            t->SetRotation(Quat::Euler(x, y, Random::Range(-180.0f, 180.0f)));
            model->SetActive(true);
            Vector3 to = fortress ? fortress->GetPosition() : GetTransform()->GetPosition();
            // The model is held through a Ref and looked up again on landing, since it may be gone
            // by the time the jump completes.
            Ref<GameObject> flying(model);
            Tween::Jump(t, to, Random::Range(s, 1.5f * s), 1, 0.75f).SetEase(Ease::Linear).OnComplete([this, flying] {
                ScaleUp();
                if (GameObject* done = flying.Get())
                    done->SetActive(false);
                MusicsManager::Get()->PlayPop(true);
            });
        }
        // The points count as soon as the model takes off, not when it lands.
        HandOver(amount);
        co_await WaitForFixedUpdate{};
    }
}

void BuildFortress::HandOver(int amount) {
    auto* player = dynamic_cast<PlayerController*>(hole.Get());
    if (!player)
        return;
    int carried = player->GetCurrentBuildPoint();
    // The last step takes only what is left: with 3 carried and an amount of 4, the fortress gains
    // 3 and the hole keeps 0.
    if (amount < carried) {
        point += amount;
        player->SetCurrentBuildPoint(carried - amount);
    } else {
        point += carried;
        player->SetCurrentBuildPoint(0);
    }
    FortressProgressUI* ui = fortressUI.Get();
    // On the last level, index 7, points still add up but no threshold is left to cross.
    if (currentSize >= LEVEL_COUNT - 1) {
        if (ui) {
            ui->SetPoint(point, 99999, true);
            ui->SetLevel(0, true);
        }
        return;
    }
    // Strictly more than the threshold is needed: 10 points stay on level 0, the 11th climbs.
    if (point > sizes[currentSize]) {
        // currentSize is still the level being left. Leaving levels 1, 3 and 5 shows models 1, 2
        // and 3; leaving an even level keeps the model.
        if (currentSize % 2 == 1) {
            int shown = currentSize / 2 + 1;
            for (int i = 0; i < static_cast<int>(fortressList.size()); i++)
                if (GameObject* model = fortressList[i].Get())
                    model->SetActive(i == shown);
            UpgradeFortress();
        }
        // Also read for the level being left: passing 10 points sets damages[0], which is 200, and
        // sends 1 to the panel as the new level.
        SessionContext::Current().damagePerSecond = damages[currentSize];
        if (ui)
            ui->SetLevel(currentSize + 1, false);
        currentSize++;
        SessionContext::Current().weaponsPerShot++;
    }
    ShowProgress();
}

void BuildFortress::ShowProgress() {
    FortressProgressUI* ui = fortressUI.Get();
    if (!ui)
        return;
    // The bar covers the current level alone: 25 points on level 1 show as 15 of 40, that is 25 -
    // 10 out of 50 - 10.
    if (currentSize == 0)
        ui->SetPoint(point, sizes[0], false);
    else
        ui->SetPoint(point - sizes[currentSize - 1], sizes[currentSize] - sizes[currentSize - 1], false);
}

void BuildFortress::UpgradeFortress() {
    if (PoolingObject* pool = poolingUpgrade.Get())
        if (GameObject* effect = pool->GetPooledObject())
            effect->SetActive(true);
}

void BuildFortress::ScaleUp() {
    // Models can land faster than the fortress pulses; a landing during the growth starts no
    // second pulse.
    if (!scaleUpIE)
        scaleUpIE = StartCoroutine(scaleUp());
}

Routine BuildFortress::scaleUp() {
    Transform* root = fortress.Get();
    if (!root)
        co_return;
    // Cleared before the tween starts: a true left by the last pulse would end the wait below at
    // once.
    pulseGrown = false;
    Tween::Scale(root, 1.1f, 0.1f).OnComplete([this, root] {
        Tween::Scale(root, 1.0f, 0.1f);
        pulseGrown = true;
    });
    // The routine ends as the shrink starts, so the next pulse may begin while it runs.
    co_await WaitUntil{[this] { return pulseGrown; }};
}

void BuildFortress::FightRobot() {
    if (!robot)
        robot = FindObjectOfType<RobotController>();
}

void BuildFortress::DealDame() {
    // The robot is looked up before the routine starts, because dealDame() ends at once without
    // one.
    FightRobot();
    StopDealDame();
    dealDameIE = StartCoroutine(dealDame());
}

void BuildFortress::StopDealDame() {
    if (dealDameIE)
        StopCoroutine(dealDameIE);
}

float BuildFortress::GetDamagePerTime() const {
    // Damage of a whole volley, not of one shot: a factor of 1 and 400 per second give 120 every
    // 0.3 s.
    return damageFactor * static_cast<float>(SessionContext::Current().damagePerSecond) * TIMEPERSHOT;
}

Routine BuildFortress::dealDame() {
    const int kinds = WEAPON_TYPE_COUNT;
    // The robot is fetched anew for each volley, since it may be gone after the wait.
    while (RobotController* target = robot.Get()) {
        // Fire ends at a tenth of the full health, the same mark at which
        // RobotController::TakeDamage can make the robot immune. With a maximum of 1000, the last
        // volley leaves while health is above 100.
        if (!(target->GetHealth() > target->GetMaxHealth() / 10.0f))
            co_return;
        MusicsManager::Get()->PlayFireArm(true);
        for (int i = 0; i < SessionContext::Current().weaponsPerShot; i++) {
            Vector3 r = target->GetTransform()->GetPosition();
            float ax = Random::Range(-10.0f, 10.0f);
            float ay = Random::Range(15.0f, 30.0f);
            float az = Random::Range(-10.0f, 10.0f);
            Vector3 aim = r + Vector3{ax, ay, az};
            // Higher levels than there are weapon kinds keep firing the last kind, so the cast
            // below stays within the enum.
            int kind = std::min(currentSize, kinds - 1);
            PoolingWeapon* pool = PoolingWeapon::instance.Get();
            GameObject* shot = pool ? pool->GetWeapon(static_cast<WeaponType>(kind), false) : nullptr;
            if (!shot)
                continue;
            // The volley's damage is shared out, so more weapons mean more shots but not more
            // damage: 120 over 3 weapons is 40 each. The share of a shot the pool could not give
            // is lost.
            if (auto* weapon = shot->GetComponent<Weapon>())
                weapon->SetDamage(GetDamagePerTime() / static_cast<float>(SessionContext::Current().weaponsPerShot));
            float sx = Random::Range(-10.0f, 10.0f);
            float sz = Random::Range(-10.0f, 10.0f);
            Transform* t = shot->GetTransform();
            t->SetPosition(GetTransform()->GetPosition() + Vector3{sx, 10.0f, sz});
            t->LookAt(aim);
            // Switched on only once its damage, place and direction are set.
            shot->SetActive(true);
        }
        co_await WaitForSeconds{TIMEPERSHOT};
    }
}

void BuildFortress::Lightning() {
    if (GameObject* effect = lighting.Get())
        effect->SetActive(true);
}

// Explode darkens this material and OnDestroy whitens it, so both must find the same one. It is
// that of the first model, or null when there is no model or renderer.
Material* BuildFortress::CollapseMaterial() const {
    GameObject* first = fortressList.empty() ? nullptr : fortressList[0].Get();
    auto* renderer = first ? first->GetComponentInChildren<MeshRenderer>(true) : nullptr;
    return renderer ? renderer->GetSharedMaterial().get() : nullptr;
}

void BuildFortress::Explode() {
    // The animator goes off before the bodies are given to physics, so that the two do not both
    // move the models.
    if (Animator* animator = anim.Get())
        animator->SetEnabled(false);
    for (auto& model : fortressList)
        if (GameObject* go = model.Get())
            if (auto* body = go->GetComponent<Rigidbody>())
                body->SetIsKinematic(false);
    if (Material* material = CollapseMaterial())
        material->SetColor("_Color", CHARRED);
}

void BuildFortress::Smoke() {
    if (GameObject* effect = smokes.Get())
        effect->SetActive(true);
}

void BuildFortress::OnDestroy() {
    // A shared material outlives the scene: give it back its colour.
    if (Material* material = CollapseMaterial())
        material->SetColor("_Color", Color{1.0f, 1.0f, 1.0f, 1.0f});
}
