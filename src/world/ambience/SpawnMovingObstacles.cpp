/*
 * Awake gathers the paths, and Start launches a coroutine that tries one spawn per interval.
 * SpawnOne picks the template and path independently and puts the mover at the path's beginning.
 */
#include "world/ambience/SpawnMovingObstacles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/path/SplinePath.h"
#include "engine/path/SplinePathFollower.h"

void SpawnMovingObstacles::Awake() {
    paths.clear();
    Transform* parent = pathsParent.Get();
    if (!parent)
        return;
    // Only direct children are looked at, and those without a path component are passed over.
    for (int i = 0; i < parent->GetChildCount(); i++)
        if (SplinePath* p = parent->GetChild(i)->GetGameObject()->GetComponent<SplinePath>())
            paths.emplace_back(p);
}

void SpawnMovingObstacles::Start() {
    spawnIE = StartCoroutine(SpawnIE());
}

Routine SpawnMovingObstacles::SpawnIE() {
    // This counts attempts, not movers: a turn in which SpawnOne places nothing still uses up one
    // of maxFollowers and its wait.
    for (int i = 0; i < maxFollowers; i++) {
        SpawnOne();
        co_await WaitForSeconds{rate};
    }
}

void SpawnMovingObstacles::SpawnOne() {
    if (pathFollowers.empty() || paths.empty())
        return;
    const Prefab* kind = pathFollowers[static_cast<size_t>(Random::Range(0, static_cast<int>(pathFollowers.size())))];
    SplinePath* along = paths[static_cast<size_t>(Random::Range(0, static_cast<int>(paths.size())))].Get();
    if (!kind || !along)
        return;
    GameObject* mover =
        Instantiate(kind, along->GetPointAtDistance(0.0f), along->GetRotationAtDistance(0.0f), GetTransform());
    if (!mover)
        return;
    // Counted only once a mover exists, so the total can stay below the number of attempts. A
    // mover without a path follower still counts.
    spawned++;
    if (SplinePathFollower* follower = mover->GetComponent<SplinePathFollower>()) {
        follower->path = along;
        follower->distance = 0.0f;
    }
}
