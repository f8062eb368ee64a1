#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

class SplinePath;
class Transform;
struct Prefab;

// Sends movers (cars, buses, trucks) into the level one after another, each along a path picked at
// random, until `maxFollowers` have entered. Movers leave only by being swallowed.
class SpawnMovingObstacles : public Component {
public:
    Ref<Transform> pathsParent;
    std::vector<const Prefab*> pathFollowers; // templates, each with a path follower
    int maxFollowers = 40;
    float rate = 3.0f; // seconds of game time between two movers
    std::vector<Ref<SplinePath>> paths;

    void Awake() override;
    void Start() override;
    int GetSpawned() const { return spawned; }

private:
    Routine SpawnIE();
    void SpawnOne();
    RoutineHandle spawnIE;
    int spawned = 0;
};
