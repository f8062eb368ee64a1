#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class SplinePath;
class Transform;
struct Prefab;

// One path to people and how far apart they walk.
struct CharacterSpawnAtPath {
    Ref<SplinePath> path;
    float spacing = 3.0f;
};

// Places people along the level's paths on its first frame, evenly spaced, each walking on from
// where it stands.
class SpawnMovingCharacters : public Component {
public:
    static constexpr float minSpacing = 0.1f;

    std::vector<CharacterSpawnAtPath> spawningCharacters;
    std::vector<const Prefab*> characters; // templates, picked at random
    Ref<Transform> holder;
    Ref<SplinePath> path; // working values of the spawn loop
    float spacing = 3.0f;

    void Start() override;
    void Spawn();
};
