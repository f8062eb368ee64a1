#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

// The runtime: owns every scene object, runs the frame, and hosts the systems. One engine is
// current at a time (the game's, or a test's); the static facades (Time, SceneManager, Object::Destroy,
// GameObject::Find ...) talk to it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // One whole frame that lasted `realDeltaTime` seconds of real time.
    void Frame(float realDeltaTime);
    // Headless: `frames` frames of `fixedFrameTime` each.
    void Step(int frames = 1);
    // Headless: frames until `seconds` of game time have passed (real time when the time scale is 0).
    void RunFor(float seconds);
    float fixedFrameTime = 1.0f / 60.0f;

    template <class T, class... Args> T* AddSystem(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        InsertSystem(typeid(T), std::move(owned));
        return raw;
    }
    template <class T> T* GetSystem() const {
        for (const auto* list : {&systems, &pendingSystems})
            for (auto& [type, system] : *list)
                if (type == typeid(T))
                    return static_cast<T*>(system.get());
        for (const auto* list : {&systems, &pendingSystems})
            for (auto& [type, system] : *list)
                if (auto* t = dynamic_cast<T*>(system.get()))
                    return t;
        return nullptr;
    }
    template <class T> static T* System() {
        Engine* e = Current();
        return e ? e->GetSystem<T>() : nullptr;
    }

    RoutineScheduler& Routines() { return routines; }
    SceneState& Scenes() { return scenes; }

    GameObject* CreateObject(std::string name, Transform* parent);
    void RequestDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
    size_t ComponentCount() const { return behaviours.size(); }
    // How many components (Transforms aside) were ever added: a list gathered by searching the
    // components stays complete while this holds still (destroyed ones leave it through their Refs).
    uint64_t ComponentsAdded() const { return componentsAdded; }

    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : behaviours)
            if (c && !c->IsDestroyRequested() && (includeInactive || c->IsActiveAndEnabled()))
                if (auto* t = dynamic_cast<T*>(c))
                    return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : behaviours)
            if (c && !c->IsDestroyRequested() && (includeInactive || c->IsActiveAndEnabled()))
                if (auto* t = dynamic_cast<T*>(c))
                    out.push_back(t);
        return out;
    }

    // While a build is open, new components wait with Awake and OnEnable until it closes.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return buildDepth > 0; }

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    // Destroys every object of a scene at once (scene unload).
    void DestroySceneObjects(int sceneHandle);

private:
    friend class GameObject;
    friend class Component;

    void InsertSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    void MergePendingSystems();
    template <class F> void ForEachSystem(F&& f);
    void RegisterComponent(Component* c);
    void AwakeComponent(Component* c);
    void RunStarts();
    void RunFixedSteps();
    template <class F> void ForEachLive(std::vector<Component*>& list, F&& f);
    void Unlist(Component* c);
    void ProcessDestroys();
    void DestroyGameObject(GameObject* go);
    void DestroyComponent(Component* c);
    void RemoveObjectFromStore(GameObject* go);
    void CompactBehaviours();

    std::vector<std::unique_ptr<GameObject>> objects;
    // Every component but the Transforms, in creation order; nulls are compacted at frame end.
    std::vector<Component*> behaviours;
    // The same, kept to those whose class overrides FixedUpdate / Update / LateUpdate: most
    // components override none, and a walk costs a cache miss per component it visits.
    std::vector<Component*> fixedUpdaters;
    std::vector<Component*> updaters;
    std::vector<Component*> lateUpdaters;
    // Components not yet started (nor destroyed), in creation order, and whether one of them was
    // enabled since the last walk over them.
    std::vector<Component*> startPending;
    bool startsDue = false;
    bool behavioursHaveGaps = false;
    uint64_t componentsAdded = 0;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> pendingSystems;
    int systemWalkDepth = 0;
    RoutineScheduler routines;
    SceneState scenes;
    std::vector<std::shared_ptr<ObjectLife>> pendingAwake;
    std::vector<std::shared_ptr<ObjectLife>> pendingDestroy;
    std::vector<std::pair<std::shared_ptr<ObjectLife>, double>> delayedDestroy;
    int buildDepth = 0;
    double fixedAccumulator = 0.0;
    bool quitRequested = false;
    Engine* previous = nullptr;
};

// Opens a build for its lifetime: objects made inside wake together when it closes.
struct BuildScope {
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

void ReportHookFailure(const Component* owner, const char* hook, const char* what);

// Runs `call` and turns anything thrown into an error line: failures never leave the game loop.
template <class F> void SafeCall(const Component* owner, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        ReportHookFailure(owner, hook, e.what());
    } catch (...) {
        ReportHookFailure(owner, hook, "unknown error");
    }
}

template <class T> T* FindObjectOfType(bool includeInactive = false) {
    Engine* e = Engine::Current();
    return e ? e->FindObjectOfType<T>(includeInactive) : nullptr;
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    Engine* e = Engine::Current();
    return e ? e->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}
