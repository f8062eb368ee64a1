#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Object;

// Shared by an object and every handle to it; cleared when the object is really destroyed.
struct ObjectLife {
    Object* target = nullptr;
};

// Base of scene objects and components: a name, an id, and the life token that handles watch.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    uint64_t GetInstanceID() const { return instanceId; }
    const std::shared_ptr<ObjectLife>& Life() const { return life; }
    // The object is being torn down (its OnDisable/OnDestroy are running or have run). A plain Destroy
    // leaves it whole until the end of the frame, as callers of the same frame expect.
    bool IsDestroyRequested() const { return destroyRequested; }

    // Deferred to the end of the frame (or `delay` game seconds later).
    static void Destroy(Object* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);

protected:
    friend class Engine;
    bool destroyRequested = false;

private:
    std::shared_ptr<ObjectLife> life;
    uint64_t instanceId;
};
