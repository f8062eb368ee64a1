/*
 * Swaps the models inside a pool's holders while the holders themselves stay in the pool. The base
 * Awake creates the holders, Start fills them with small models, and later calls replace those
 * with medium or big ones picked at random for each holder.
 */
#include "world/pools/PoolingObstaclesBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

void PoolingObstaclesBuild::Start() {
    InitSmall();
}

// There is no size check as in the other two: the size starts out as Small, so a check would skip
// the first fill.
void PoolingObstaclesBuild::InitSmall() {
    Refill(smallObstacles);
}

void PoolingObstaclesBuild::InitMedium() {
    // A repeated call would otherwise rebuild and reshuffle models that already fit.
    if (obstaclesSize == ObstaclesSize::Medium)
        return;
    Refill(mediumObstacles);
    obstaclesSize = ObstaclesSize::Medium;
}

void PoolingObstaclesBuild::InitBig() {
    if (obstaclesSize == ObstaclesSize::Big)
        return;
    Refill(bigObstacles);
    obstaclesSize = ObstaclesSize::Big;
}

// This only stores the lists; holders keep their present models until the next refill.
void PoolingObstaclesBuild::SetObstacles(std::vector<const Prefab*> small, std::vector<const Prefab*> medium,
                                         std::vector<const Prefab*> big) {
    smallObstacles = std::move(small);
    mediumObstacles = std::move(medium);
    bigObstacles = std::move(big);
}

void PoolingObstaclesBuild::Refill(const std::vector<const Prefab*>& models) {
    if (models.empty())
        return;
    for (auto& ref : pooledObjects) {
        GameObject* holder = ref.Get();
        if (!holder)
            continue;
        const Prefab* model = models[Random::Range(0, static_cast<int>(models.size()))];
        Transform* t = holder->GetTransform();
        if (t->GetChildCount() > 0) {
            // Destroy is deferred; detach the old model now so the new one is the first child at once.
            GameObject* old = t->GetChild(0)->GetGameObject();
            // Once detached, the old model no longer follows the holder's active state, so it is
            // hidden here until it is destroyed.
            old->SetActive(false);
            old->GetTransform()->SetParent(nullptr, false);
            Object::Destroy(old);
        }
        Instantiate(model, t);
    }
}
