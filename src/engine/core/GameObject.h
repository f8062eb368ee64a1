#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectLayer.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

// A scene object: a name, tag, layer, active flag, a Transform and components. Objects are owned
// by the engine (their scene); game code keeps Ref<> handles or raw pointers for the current call.
class GameObject : public Object {
public:
    // Creates an object in the active scene (or under `parent`). Inside a BuildScope its components
    // wake up when the scope closes, so builders can set fields before Awake.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    Transform* GetTransform() const { return transform; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        raw->frameHooks = FrameHooksOf<T>();
        AttachComponent(std::move(owned));
        return raw;
    }

    // The answer per type is remembered until a component is added; a remembered component that
    // moved, went or is being destroyed is looked up again.
    template <class T> T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& seen : lookups) {
            if (seen.type != type)
                continue;
            if (!seen.found)
                return nullptr;
            if (seen.index < components.size() && components[seen.index].get() == seen.found &&
                !seen.found->IsDestroyRequested())
                return static_cast<T*>(seen.cast);
            break;
        }
        for (size_t i = 0; i < components.size(); i++) {
            Component* c = components[i].get();
            if (auto* t = dynamic_cast<T*>(c); t && !c->IsDestroyRequested()) {
                Remember({type, c, t, i});
                return t;
            }
        }
        Remember({type, nullptr, nullptr, 0});
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested())
                out.push_back(t);
        return out;
    }
    // Depth first, self included.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy())
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (Transform* child : transform->Children())
            if (T* t = child->GetGameObject()->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Self first, then up the parents.
    template <class T> T* GetComponentInParent() const {
        for (Transform* t = transform; t; t = t->GetParent())
            if (T* c = t->GetGameObject()->GetComponent<T>())
                return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    std::string tag = "Untagged";
    ObjectLayer layer{this};
    bool CompareTag(std::string_view t) const { return tag == t; }
    int GetSceneHandle() const { return sceneHandle; }

    // Active objects only.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject*);
    GameObject();

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !IsActiveInHierarchy())
            return;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested())
                out.push_back(t);
        for (Transform* child : transform->Children())
            child->GetGameObject()->CollectInChildren<T>(out, includeInactive);
    }

    // One remembered GetComponent answer: `cast` is `found` as the asked-for type (which may be
    // an interface beside Component).
    struct Lookup {
        const std::type_info* type;
        Component* found;
        void* cast;
        size_t index;
    };
    static constexpr size_t MAX_LOOKUPS = 8;
    void Remember(const Lookup& lookup) const;

    void AttachComponent(std::unique_ptr<Component> component);
    void RefreshComponentState(Component* c);
    void RefreshHierarchy();
    void OnParentChanged();
    void SetSceneRecursive(int handle);

    std::vector<std::unique_ptr<Component>> components;
    mutable std::vector<Lookup> lookups;
    mutable size_t nextLookup = 0; // the slot a full list of lookups gives up next
    Transform* transform = nullptr;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool awakePending = false; // built inside a BuildScope that has not closed yet
    int sceneHandle = 0;
    size_t storeIndex = 0;
};

template <class T> T* Component::GetComponent() const {
    return gameObject ? gameObject->GetComponent<T>() : nullptr;
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject ? gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T> T* Component::GetComponentInParent() const {
    return gameObject ? gameObject->GetComponentInParent<T>() : nullptr;
}
