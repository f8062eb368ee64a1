/*
 * Gives each object an id and a life token, and passes destruction to the current engine, doing
 * nothing without one.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : life(std::make_shared<ObjectLife>()), instanceId(nextInstanceId++) {
    life->target = this;
}

Object::~Object() {
    // Handles may outlive the object; the shared token then reads null.
    life->target = nullptr;
}

void Object::Destroy(Object* object, float delay) {
    if (!object)
        return;
    if (Engine* engine = Engine::Current())
        engine->RequestDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!object)
        return;
    if (Engine* engine = Engine::Current())
        engine->DestroyNow(object);
}
