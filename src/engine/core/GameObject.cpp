/*
 * Keeps an object's active state in step with the hooks its components receive. SetActive and a
 * change of parent both lead to RefreshHierarchy, which works out activeInHierarchy from the
 * parent and passes any change down to the children. RefreshComponentState turns the result into
 * OnEnable and OnDisable calls. Creation and the static finds go through the current engine, and
 * give null or an empty list without one.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

GameObject::GameObject() = default;

GameObject::~GameObject() {
    // Components go in reverse order so the Transform, which others may read, goes last.
    while (!components.empty())
        components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Debug::LogError("GameObject::Create called without a running engine");
        return nullptr;
    }
    return engine->CreateObject(std::move(name), parent);
}

// Keeps one entry per type. When all 8 slots are taken, nextLookup picks the one to overwrite and
// moves round: from 0, the next new type takes slot 0 and the one after it slot 1.
void GameObject::Remember(const Lookup& lookup) const {
    for (Lookup& seen : lookups)
        if (seen.type == lookup.type) {
            seen = lookup;
            return;
        }
    if (lookups.size() < MAX_LOOKUPS) {
        lookups.push_back(lookup);
        return;
    }
    lookups[nextLookup] = lookup;
    nextLookup = (nextLookup + 1) % MAX_LOOKUPS;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject = this;
    lookups.clear(); // a remembered "none" or "first" may no longer hold
    components.push_back(std::move(component));
    // Only the first Transform attached becomes the object's own.
    if (auto* t = dynamic_cast<Transform*>(c); t && !transform)
        transform = t;
    if (Engine* engine = Engine::Current())
        engine->RegisterComponent(c);
}

// enabledCalled records which hook ran last, so repeated refreshes do nothing and OnEnable and
// OnDisable strictly alternate.
void GameObject::RefreshComponentState(Component* c) {
    if (awakePending || !c->awoken)
        return;
    bool want = c->enabled && activeInHierarchy && !c->destroyRequested && !destroyRequested;
    if (want && !c->enabledCalled) {
        // Set before the hook, so that a refresh triggered from inside OnEnable does not call it
        // again.
        c->enabledCalled = true;
        if (!c->started)
            if (Engine* engine = Engine::Current())
                engine->startsDue = true;
        SafeCall(c, "OnEnable", [c] { c->OnEnable(); });
    } else if (!want && c->enabledCalled) {
        c->enabledCalled = false;
        SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
    }
}

void GameObject::RefreshHierarchy() {
    Transform* parentTransform = transform->GetParent();
    bool parentActive = parentTransform ? parentTransform->GetGameObject()->activeInHierarchy : true;
    bool now = activeSelf && parentActive;
    // Children depend on this object only through activeInHierarchy, so an unchanged value ends
    // the descent. Activating an object under an inactive parent stops here, with activeSelf true
    // and no hooks run.
    if (now == activeInHierarchy)
        return;
    activeInHierarchy = now;
    Engine* engine = Engine::Current();
    // Walks by index because a hook may add a component, and the growing vector would invalidate
    // iterators.
    for (size_t i = 0; i < components.size(); i++) {
        Component* c = components[i].get();
        // An object first activated now may hold components that never woke; RefreshComponentState
        // skips those, so Awake has to come first.
        if (now && !c->awoken && !awakePending && engine)
            engine->AwakeComponent(c);
        RefreshComponentState(c);
        if (!now && engine)
            engine->Routines().StopOwnedBy(c);
    }
    auto children = transform->Children();
    for (Transform* child : children)
        child->GetGameObject()->RefreshHierarchy();
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value)
        return;
    activeSelf = value;
    RefreshHierarchy();
}

void GameObject::OnParentChanged() {
    Transform* p = transform->GetParent();
    // The scene is passed on before the refresh, so hooks already see the new handle. An object
    // that loses its parent keeps the scene it had.
    if (p)
        SetSceneRecursive(p->GetGameObject()->sceneHandle);
    RefreshHierarchy();
}

void GameObject::SetSceneRecursive(int handle) {
    sceneHandle = handle;
    for (Transform* child : transform->Children())
        child->GetGameObject()->SetSceneRecursive(handle);
}

GameObject* GameObject::Find(std::string_view name) {
    Engine* engine = Engine::Current();
    if (!engine)
        return nullptr;
    // Scans the whole store; among objects sharing a name, the first in store order wins.
    for (auto& go : engine->Objects())
        if (go->activeInHierarchy && !go->destroyRequested && go->name == name)
            return go.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    Engine* engine = Engine::Current();
    if (!engine)
        return nullptr;
    for (auto& go : engine->Objects())
        if (go->activeInHierarchy && !go->destroyRequested && go->tag == t)
            return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    if (Engine* engine = Engine::Current())
        for (auto& go : engine->Objects())
            if (go->activeInHierarchy && !go->destroyRequested && go->tag == t)
                out.push_back(go.get());
    return out;
}
