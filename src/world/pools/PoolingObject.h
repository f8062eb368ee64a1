#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

struct Prefab;

// A fixed set of copies of one template, made up front and reused by activation: a copy is free
// while inactive. Pools never grow; when every copy is busy a take returns none.
class PoolingObject : public Component {
public:
    std::vector<Ref<GameObject>> pooledObjects;
    const Prefab* objectToPool = nullptr;
    int amountToPool = 0;

    void Awake() override;
    // The first inactive copy in creation order, or none. The caller activates it.
    virtual GameObject* GetPooledObject();
};
