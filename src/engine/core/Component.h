#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class GameObject;
class Transform;
class Collider;
struct Collision;
class Component;

// The per-frame hooks the engine calls on every live component. A component whose class leaves one
// of them as the base's empty body is kept off that hook's walk.
enum FrameHook : uint8_t {
    FRAME_HOOK_FIXED_UPDATE = 1,
    FRAME_HOOK_UPDATE = 2,
    FRAME_HOOK_LATE_UPDATE = 4,
    FRAME_HOOKS_ALL = 7,
};

// Which frame hooks class T overrides, read from where T's hook is declared. A hook the test cannot
// see (declared private, or overloaded) counts as overridden: calling an empty body is harmless,
// skipping a real one is not.
template <class T> constexpr uint8_t FrameHooksOf();

// Base of every behaviour on a scene object. The engine calls the hooks in the frame order of the
// runtime: Awake and OnEnable at creation or first activation, Start before the first update, then
// FixedUpdate / Update / LateUpdate, OnDisable and OnDestroy at the end.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* GetGameObject() const { return gameObject; }
    Transform* GetTransform() const;
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started; }
    // The frame hooks the engine calls on this component (FrameHook bits).
    uint8_t GetFrameHooks() const { return frameHooks; }
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Runs the routine at once up to its first wait; it belongs to this component.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

    // Engine hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    // An animation clip's event, by the game's code for it. Returns whether the component handles it.
    virtual bool OnAnimationEvent(int code) {
        (void)code;
        return false;
    }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;           // OnEnable ran and OnDisable has not yet
    uint8_t frameHooks = FRAME_HOOKS_ALL; // set by AddComponent from the concrete class
};

namespace frame_hooks_detail {
template <class T>
concept InheritsFixedUpdate = requires {
    requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
};
template <class T>
concept InheritsUpdate = requires {
    requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <class T>
concept InheritsLateUpdate = requires {
    requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};
} // namespace frame_hooks_detail

template <class T> constexpr uint8_t FrameHooksOf() {
    uint8_t hooks = 0;
    if constexpr (!frame_hooks_detail::InheritsFixedUpdate<T>)
        hooks |= FRAME_HOOK_FIXED_UPDATE;
    if constexpr (!frame_hooks_detail::InheritsUpdate<T>)
        hooks |= FRAME_HOOK_UPDATE;
    if constexpr (!frame_hooks_detail::InheritsLateUpdate<T>)
        hooks |= FRAME_HOOK_LATE_UPDATE;
    return hooks;
}
