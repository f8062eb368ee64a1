/*
 * For each entry, steps along its path by the spacing and places a randomly chosen template at
 * each step. An entry without a path is skipped, and nothing is placed when the templates or the
 * holder are missing.
 */
#include "world/ambience/SpawnMovingCharacters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/path/SplinePath.h"
#include "engine/path/SplinePathFollower.h"

#include <algorithm>

void SpawnMovingCharacters::Start() {
    Spawn();
}

void SpawnMovingCharacters::Spawn() {
    for (const CharacterSpawnAtPath& entry : spawningCharacters) {
        path = entry.path;
        spacing = entry.spacing;
        SplinePath* along = path.Get();
        if (!along || characters.empty() || !holder)
            continue;
        // With a spacing of zero or less, the loop below would never reach the path's end.
        spacing = std::max(spacing, minSpacing);
        float length = along->GetLength();
        // A path of length 10 with spacing 3 gets places at 0, 3, 6 and 9.
        for (float d = 0.0f; d < length; d += spacing) {
            const Prefab* kind = characters[static_cast<size_t>(Random::Range(0, static_cast<int>(characters.size())))];
            // An empty template leaves a gap, since the distance still moves on.
            if (!kind)
                continue;
            float at = along->Wrap(d);
            GameObject* person =
                Instantiate(kind, along->GetPointAtDistance(at), along->GetRotationAtDistance(at), holder.Get());
            if (SplinePathFollower* follower = person ? person->GetComponent<SplinePathFollower>() : nullptr) {
                follower->path = along;
                // The follower takes over at the person's own place instead of the path's start.
                follower->distance = d;
            }
        }
    }
}
