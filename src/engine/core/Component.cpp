/*
 * Passes a component's requests on to its game object and the current engine, and copes with
 * either being absent. Enabling goes through the object, while coroutines are kept by the engine's
 * routines with the component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

Component::Component() = default;
Component::~Component() = default;

Transform* Component::GetTransform() const {
    return gameObject ? gameObject->GetTransform() : nullptr;
}

bool Component::IsActiveAndEnabled() const {
    return enabled && gameObject && gameObject->IsActiveInHierarchy() && !destroyRequested;
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject && gameObject->CompareTag(tag);
}

void Component::SetEnabled(bool value) {
    if (enabled == value)
        return;
    // Set before the object is told, so the refresh finds the new value. Without an object only
    // the flag changes.
    enabled = value;
    if (gameObject)
        gameObject->RefreshComponentState(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    Engine* engine = Engine::Current();
    // Only the object's activity is checked, so a disabled component on an active object can still
    // start a routine. A refusal returns an empty handle, and without an engine it logs nothing.
    if (!engine || !gameObject || !gameObject->IsActiveInHierarchy()) {
        if (engine)
            Debug::LogError("Coroutine couldn't be started because the game object '" +
                            (gameObject ? gameObject->name : std::string("?")) + "' is inactive!");
        return {};
    }
    return engine->Routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle& handle) {
    if (Engine* engine = Engine::Current())
        engine->Routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (Engine* engine = Engine::Current())
        engine->Routines().StopOwnedBy(this);
}
