/*
 * Exercises object pools on small registered templates: plain copy pools, weapon pools with a
 * shared budget, obstacle holders refilled by size, and an effect that switches itself off. The
 * pool tests create the Harness first, then Templates, then a pool through one of the two Make
 * helpers, which return it already filled. From there the tests take copies, switch them active or
 * inactive by hand, and read the pool's public fields. Frames are stepped only where a result
 * depends on time, a first frame or a finished destroy.
 */
#include "bossfight/weapons/PoolingWeapon.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "support/Harness.h"
#include "world/pools/AutoDisable.h"
#include "world/pools/PoolingIcons.h"
#include "world/pools/PoolingObject.h"
#include "world/pools/PoolingObstaclesBuild.h"

#include <gtest/gtest.h>

namespace {

// Templates that name themselves, so a test can tell which model a holder shows.
struct Templates {
    // Each path must be registered before it is loaded. The last path segment becomes the
    // template's name, so copies of "Test/Pool/Item" are called "Item(Clone)".
    Templates() {
        for (const char* path : {"Test/Pool/Item", "Test/Pool/Small", "Test/Pool/Medium", "Test/Pool/Big"})
            Resources::Register(path, [](GameObject&) {});
        item = Resources::Load("Test/Pool/Item");
        small = Resources::Load("Test/Pool/Small");
        medium = Resources::Load("Test/Pool/Medium");
        big = Resources::Load("Test/Pool/Big");
    }
    // Templates is declared after the Harness in each test, so this runs while the Harness still
    // exists, and the test paths do not stay registered for later tests.
    ~Templates() {
        for (const char* path : {"Test/Pool/Item", "Test/Pool/Small", "Test/Pool/Medium", "Test/Pool/Big"})
            Resources::Unregister(path);
    }
    const Prefab* item = nullptr;
    const Prefab* small = nullptr;
    const Prefab* medium = nullptr;
    const Prefab* big = nullptr;
};

// The fields are assigned after AddComponent but inside the build scope, and callers find the pool
// filled from them on return. Keep the assignments within the scope's lifetime.
template <class T> T* MakePool(const Prefab* prefab, int amount) {
    BuildScope scope;
    auto* pool = GameObject::Create("Pool")->AddComponent<T>();
    pool->objectToPool = prefab;
    pool->amountToPool = amount;
    return pool;
}

// All weapon types share one prefab, so copies of different types look alike and a test can only
// tell them apart by their parent pool.
PoolingWeapon* MakeWeaponPool(bool hit, const Prefab* prefab, int amount, int limit) {
    BuildScope scope;
    GameObject* go = GameObject::Create(hit ? "Hits" : "Weapons");
    PoolingWeapon* pool = hit ? go->AddComponent<PoolingHit>() : go->AddComponent<PoolingWeapon>();
    pool->weaponList.assign(WEAPON_TYPE_COUNT, prefab);
    pool->poolAmount = amount;
    pool->weaponsLimit = limit;
    return pool;
}

// Reads only the first child, and gives an empty string for a holder without a model instead of
// failing.
std::string ModelName(GameObject* holder) {
    Transform* t = holder->GetTransform();
    return t->GetChildCount() > 0 ? t->GetChild(0)->GetGameObject()->name : "";
}

} // namespace

TEST(Pools, CopiesAreMadeUpFrontInactiveAndUnderThePool) {
    Harness h;
    Templates templates;
    auto* pool = MakePool<PoolingCoin>(templates.item, 3);
    ASSERT_EQ(pool->pooledObjects.size(), 3u);
    for (auto& go : pool->pooledObjects) {
        EXPECT_FALSE(go->IsActiveSelf());
        EXPECT_EQ(go->GetTransform()->GetParent(), pool->GetTransform());
        EXPECT_EQ(go->name, "Item(Clone)");
    }
    auto* empty = MakePool<PoolingGem>(nullptr, 2);
    ASSERT_EQ(empty->pooledObjects.size(), 2u);
    EXPECT_EQ(empty->pooledObjects[1]->name, "Clone") << "no template: empty objects stand in";
}

TEST(Pools, ATakeReturnsTheFirstFreeCopyAndThePoolNeverGrows) {
    Harness h;
    Templates templates;
    auto* pool = MakePool<PoolingUpgrade>(templates.item, 3);
    std::vector<GameObject*> taken;
    for (int i = 0; i < 3; i++) {
        GameObject* go = pool->GetUpgrade();
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go, pool->pooledObjects[i].Get()) << "busy copies cluster at the front";
        // Activation is what marks a copy as busy. Without it the next pass would get copy 0 again
        // and fail the comparison with copy i.
        go->SetActive(true);
        taken.push_back(go);
    }
    EXPECT_EQ(pool->GetUpgrade(), nullptr);
    EXPECT_EQ(pool->GetTransform()->GetChildCount(), 3u);
    EXPECT_EQ(pool->pooledObjects.size(), 3u);

    // Copies 0 and 2 are still active, so the middle one is the only candidate.
    taken[1]->SetActive(false);
    EXPECT_EQ(pool->GetUpgrade(), taken[1]);
    EXPECT_EQ(pool->GetUpgrade(), taken[1]) << "a take does not activate: the caller does";
}

TEST(Pools, ACopyUnderAnInactiveParentCountsAsFree) {
    Harness h;
    Templates templates;
    auto* pool = MakePool<PoolingHealthUp>(templates.item, 1);
    pool->pooledObjects[0]->SetActive(true);
    EXPECT_EQ(pool->GetHealthUp(), nullptr);
    // The copy's own active flag stays set here; only its parent is switched off. The free check
    // must therefore look at the state in the hierarchy, not at the copy's own flag.
    pool->GetGameObject()->SetActive(false);
    EXPECT_EQ(pool->GetHealthUp(), pool->pooledObjects[0].Get());
}

TEST(WeaponPools, EveryKindGetsItsOwnPoolOfTheGivenSize) {
    Harness h;
    Templates templates;
    auto* weapons = MakeWeaponPool(false, templates.item, 4, 10);
    ASSERT_EQ(weapons->poolWeaponType.size(), static_cast<size_t>(WEAPON_TYPE_COUNT));
    for (auto& pool : weapons->poolWeaponType) {
        EXPECT_EQ(pool->pooledObjects.size(), 4u);
        EXPECT_EQ(pool->GetTransform()->GetParent(), weapons->GetTransform());
    }
    GameObject* a = weapons->GetWeapon(WeaponType::Fireball, false);
    ASSERT_NE(a, nullptr);
    // Pools are indexed by the weapon type's value, and Fireball is 2.
    EXPECT_EQ(a->GetTransform()->GetParent(), weapons->poolWeaponType[2]->GetTransform());
}

TEST(WeaponPools, ALimitedTakeSpendsTheBudgetOnlyWhenACopyIsFree) {
    Harness h;
    Templates templates;
    // Two copies per type but a budget of 1, so the budget runs out while an Arrow copy is still
    // free.
    auto* weapons = MakeWeaponPool(false, templates.item, 2, 1);

    GameObject* first = weapons->GetWeapon(WeaponType::Arrow, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(weapons->weaponsLimit, 0);
    first->SetActive(true);
    // The second Arrow copy is inactive, so this null comes from the budget of 0, and that refusal
    // is what logs the message.
    EXPECT_EQ(weapons->GetWeapon(WeaponType::Arrow, true), nullptr);
    EXPECT_EQ(h.log.Count("Out of weapon!"), 1);
    EXPECT_NE(weapons->GetWeapon(WeaponType::Arrow, false), nullptr) << "unlimited takes ignore the budget";

    // Now the reverse case: budget to spare, but both Bullet copies are busy. The log count stays
    // at 1 because the message belongs to a spent budget, not to a pool without free copies.
    weapons->weaponsLimit = 5;
    for (auto& go : weapons->poolWeaponType[0]->pooledObjects)
        go->SetActive(true);
    EXPECT_EQ(weapons->GetWeapon(WeaponType::Bullet, true), nullptr);
    EXPECT_EQ(weapons->weaponsLimit, 5) << "an exhausted pool leaves the budget alone";
    EXPECT_EQ(h.log.Count("Out of weapon!"), 1);
}

TEST(WeaponPools, TheFirstLivePoolRegistersAndTheHitPoolRegistersItself) {
    Harness h;
    Templates templates;
    // The order matters: the projectile pool is built first and takes the PoolingWeapon
    // registration, which the hit pool then leaves alone while that pool lives.
    auto* weapons = MakeWeaponPool(false, templates.item, 1, 0);
    auto* hits = MakeWeaponPool(true, templates.item, 1, 0);
    EXPECT_EQ(PoolingWeapon::instance.Get(), weapons);
    EXPECT_EQ(PoolingHit::instance.Get(), hits);

    // The next match's pools replace the stale registrations of the last one.
    Object::Destroy(weapons->GetGameObject());
    Object::Destroy(hits->GetGameObject());
    // The step lets both destroys finish, so the next pool finds no live instance.
    h.Step(1);
    auto* nextHits = MakeWeaponPool(true, templates.item, 1, 0);
    EXPECT_EQ(PoolingWeapon::instance.Get(), nextHits) << "with no live projectile pool the hit pool registers";
    EXPECT_EQ(PoolingHit::instance.Get(), nextHits);
    // The cast holds because passing true makes the helper add a PoolingHit. The effect is handed
    // out although the limit is 0.
    EXPECT_NE(static_cast<PoolingHit*>(nextHits)->GetHitEffect(WeaponType::Commet), nullptr);
}

TEST(BuildModelPool, RefillsBySizeOnlyWhenTheSizeChanges) {
    Harness h;
    Templates templates;
    // With no prefab the pooled objects are empty holders. The model lists can be set after the
    // helper returns because the holders are filled only on the first frame.
    auto* pool = MakePool<PoolingObstaclesBuild>(nullptr, 3);
    pool->smallObstacles = {templates.small};
    pool->mediumObstacles = {templates.medium};
    pool->bigObstacles = {templates.big};
    h.Step(1); // the first frame fills the holders with small models
    auto shown = [&] {
        std::vector<std::string> names;
        for (auto& holder : pool->pooledObjects)
            names.push_back(ModelName(holder.Get()));
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(shown(), Names(3, "Small(Clone)"));

    pool->InitMedium();
    EXPECT_EQ(shown(), Names(3, "Medium(Clone)"));
    EXPECT_EQ(pool->obstaclesSize, ObstaclesSize::Medium);
    // A refill would produce the same names again, so only the object's identity shows that the
    // second call did nothing.
    GameObject* model = pool->pooledObjects[0]->GetTransform()->GetChild(0)->GetGameObject();
    pool->InitMedium();
    EXPECT_EQ(pool->pooledObjects[0]->GetTransform()->GetChild(0)->GetGameObject(), model) << "no second refill";

    pool->InitSmall();
    EXPECT_EQ(shown(), Names(3, "Small(Clone)"));
    EXPECT_EQ(pool->obstaclesSize, ObstaclesSize::Medium) << "small models do not change the size";
    // The recorded size is still Medium, so this call sees no change and the small models stay.
    pool->InitMedium();
    EXPECT_EQ(shown(), Names(3, "Small(Clone)"));

    pool->InitBig();
    EXPECT_EQ(shown(), Names(3, "Big(Clone)"));
    // Replaced models leave the hierarchy only once a frame has run, so the children are counted
    // after it.
    h.Step(1);
    for (auto& holder : pool->pooledObjects)
        EXPECT_EQ(holder->GetTransform()->GetChildCount(), 1u) << "replaced models are destroyed";
}

TEST(BuildModelPool, AnEmptyListKeepsTheModelsButStillSetsTheSize) {
    Harness h;
    Templates templates;
    auto* pool = MakePool<PoolingObstaclesBuild>(nullptr, 2);
    pool->smallObstacles = {templates.small};
    h.Step(1);
    // The medium list was never filled, so there is nothing to swap in.
    pool->InitMedium();
    EXPECT_EQ(ModelName(pool->pooledObjects[1].Get()), "Small(Clone)");
    EXPECT_EQ(pool->obstaclesSize, ObstaclesSize::Medium);
}

// The checks fall on either side of the half second: 0.45 s after activation the object is still
// on, and at 0.65 s it is off. Repeating both after a reactivation shows that the delay starts
// anew.
TEST(AutoDisableEffect, DeactivatesHalfASecondAfterEachActivation) {
    Harness h(0.1f);
    GameObject* go = h.Create("Effect");
    go->AddComponent<AutoDisable>();
    h.RunFor(0.45f);
    EXPECT_TRUE(go->IsActiveSelf());
    h.RunFor(0.2f);
    EXPECT_FALSE(go->IsActiveSelf());

    go->SetActive(true);
    h.RunFor(0.45f);
    EXPECT_TRUE(go->IsActiveSelf()) << "a recycled effect gets a fresh half second";
    h.RunFor(0.2f);
    EXPECT_FALSE(go->IsActiveSelf());
}
