/*
 * Creates a fixed number of inactive copies in Awake and lends them out by searching for an
 * inactive one.
 */
#include "world/pools/PoolingObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

#include <algorithm>

void PoolingObject::Awake() {
    pooledObjects.clear();
    // A negative amount would turn into a huge unsigned size here.
    pooledObjects.reserve(std::max(amountToPool, 0));
    for (int i = 0; i < amountToPool; i++) {
        GameObject* copy =
            objectToPool ? Instantiate(objectToPool, GetTransform()) : GameObject::Create("Clone", GetTransform());
        copy->SetActive(false);
        pooledObjects.push_back(copy);
    }
}

// Nothing is marked as taken, so two calls without an activation in between return the same copy.
// Destroyed copies are skipped.
GameObject* PoolingObject::GetPooledObject() {
    size_t count = std::min(pooledObjects.size(), static_cast<size_t>(std::max(amountToPool, 0)));
    for (size_t i = 0; i < count; i++)
        if (GameObject* go = pooledObjects[i].Get(); go && !go->IsActiveInHierarchy())
            return go;
    return nullptr;
}
