/*
 * Runs the life of a scene: creates objects, wakes and starts their components, calls their frame
 * hooks in a fixed order and destroys them at the end of the frame. Components are registered in
 * creation order in one full list and in shorter ones by hook; destruction nulls their slots,
 * which are squeezed out later, so walks by index survive it. Because hooks can create or destroy
 * anything, work that waits is held by Life handles, whose target is checked before use. Systems
 * and routines run between the component hooks of each frame.
 */
#include "engine/core/Engine.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {
Engine* current = nullptr;
}

void ReportHookFailure(const Component* owner, const char* hook, const char* what) {
    std::string where = owner && owner->GetGameObject() ? owner->GetGameObject()->name : std::string("?");
    Debug::LogError(std::string(hook) + " failed on '" + where + "': " + what);
}

// `previous` takes the old current engine before this one replaces it, so engines can nest and the
// destructor can hand back the outer one.
Engine::Engine() : previous(current) {
    current = this;
    Time::Reset();
}

Engine::~Engine() {
    // Tear the scene down with the hooks, as quitting would, while this engine is still current.
    Engine* outer = current;
    current = this;
    // Handles rather than pointers: a hook run for one root may destroy another, whose target is
    // then null and is skipped.
    std::vector<std::shared_ptr<ObjectLife>> roots;
    for (auto& go : objects)
        if (!go->transform->GetParent())
            roots.push_back(go->Life());
    for (auto& life : roots)
        if (life->target)
            DestroyGameObject(static_cast<GameObject*>(life->target));
    // Routines started while the scene went down (a trigger's exit growing a hole) end here too; a
    // fresh scheduler assigned over this one would drop them without freeing their frames.
    routines.StopAll();
    // Systems go last, since the OnDisable and OnDestroy hooks above may still ask for them.
    systems.clear();
    current = outer == this ? previous : outer;
}

Engine* Engine::Current() {
    return current;
}

void Engine::InsertSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    // A system added from inside a system's hook (a first tween started by an animation event)
    // waits until the walk over the systems is over.
    pendingSystems.emplace_back(type, std::move(system));
    if (systemWalkDepth == 0)
        MergePendingSystems();
}

// Sorting moves entries, which would make a walk in progress skip or repeat systems; hence the
// wait for depth 0. The stable sort keeps systems of equal Order in the order they were added.
void Engine::MergePendingSystems() {
    for (auto& entry : pendingSystems)
        systems.push_back(std::move(entry));
    pendingSystems.clear();
    std::stable_sort(systems.begin(), systems.end(),
                     [](const auto& a, const auto& b) { return a.second->Order() < b.second->Order(); });
}

// The depth counts nested walks, as a system's hook may start another. Only the outermost one
// merges the systems added meanwhile.
template <class F> void Engine::ForEachSystem(F&& f) {
    systemWalkDepth++;
    for (size_t i = 0; i < systems.size(); i++)
        f(*systems[i].second);
    if (--systemWalkDepth == 0 && !pendingSystems.empty())
        MergePendingSystems();
}

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = owned.get();
    go->name = std::move(name);
    // The object's own position in `objects`, which lets RemoveObjectFromStore find it without a
    // search. It must be kept in step whenever the object moves.
    go->storeIndex = objects.size();
    Scene* active = scenes.Active();
    go->sceneHandle = active ? active->handle : 0;
    objects.push_back(std::move(owned));
    if (buildDepth > 0)
        go->awakePending = true;
    // The Transform comes first: RegisterComponent compares against it, and parenting needs it.
    go->AttachComponent(std::make_unique<Transform>());
    if (parent)
        go->transform->SetParent(parent, false);
    return go;
}

void Engine::RegisterComponent(Component* c) {
    GameObject* go = c->gameObject;
    if (go->transform == c) {
        // Transforms have no hooks: keeping them out of the update list halves its length.
        c->awoken = true;
        c->enabledCalled = true;
        return;
    }
    behaviours.push_back(c);
    componentsAdded++;
    if (c->frameHooks & FRAME_HOOK_FIXED_UPDATE)
        fixedUpdaters.push_back(c);
    if (c->frameHooks & FRAME_HOOK_UPDATE)
        updaters.push_back(c);
    if (c->frameHooks & FRAME_HOOK_LATE_UPDATE)
        lateUpdaters.push_back(c);
    startPending.push_back(c);
    // In a build the component is only queued. A handle is kept, so one destroyed before the build
    // closes is simply passed over.
    if (buildDepth > 0 || go->awakePending) {
        go->awakePending = true;
        pendingAwake.push_back(c->Life());
        return;
    }
    if (go->activeInHierarchy) {
        AwakeComponent(c);
        go->RefreshComponentState(c);
    }
}

// Marked before the call, so Awake runs at most once even if the hook leads back here or throws.
void Engine::AwakeComponent(Component* c) {
    if (c->awoken)
        return;
    c->awoken = true;
    SafeCall(c, "Awake", [c] { c->Awake(); });
}

void Engine::BeginBuild() {
    buildDepth++;
}

// Only the outermost close wakes anything; a close with no build open is ignored. The queue is
// moved out first, so a build opened by an Awake gathers a batch of its own.
void Engine::EndBuild() {
    if (buildDepth == 0 || --buildDepth > 0)
        return;
    // Everything built is in place: now wake it, in creation order.
    auto batch = std::move(pendingAwake);
    pendingAwake.clear();
    // Every flag is cleared before the first Awake, so a component that an Awake adds to another
    // object of the batch wakes at once instead of being queued.
    for (auto& life : batch)
        if (auto* c = static_cast<Component*>(life->target))
            c->gameObject->awakePending = false;
    for (auto& life : batch) {
        // Looked up again here, since an earlier Awake in this batch may have destroyed it.
        auto* c = static_cast<Component*>(life->target);
        if (!c || c->destroyRequested)
            continue;
        if (c->gameObject->activeInHierarchy) {
            AwakeComponent(c);
            c->gameObject->RefreshComponentState(c);
        }
    }
}

// With no current engine, opening or closing the scope does nothing.
BuildScope::BuildScope() {
    if (Engine* e = Engine::Current())
        e->BeginBuild();
}

BuildScope::~BuildScope() {
    if (Engine* e = Engine::Current())
        e->EndBuild();
}

// Goes by index because a hook may add to the list and move its storage, and skips the null slots
// Unlist leaves. Only components that are started, enabled and not being destroyed are called.
template <class F> void Engine::ForEachLive(std::vector<Component*>& list, F&& f) {
    // Components added by a hook wait for the next walk (they have not started yet anyway).
    size_t count = list.size();
    for (size_t i = 0; i < count; i++) {
        Component* c = list[i];
        if (c && c->started && c->enabledCalled && !c->destroyRequested)
            f(c);
    }
}

void Engine::RunStarts() {
    // Only an enable makes a component ready to start; without one since the last walk, the
    // components waiting (disabled ones, pooled objects never shown) need no look.
    if (!startsDue)
        return;
    // Cleared before the walk, so an enable made by a Start is not lost: it calls for another walk
    // next frame.
    startsDue = false;
    // Indexing: a Start may add components, and those that are ready start in this same walk.
    for (size_t i = 0; i < startPending.size(); i++) {
        Component* c = startPending[i];
        if (c && !c->started && c->awoken && c->enabledCalled && !c->destroyRequested) {
            c->started = true;
            SafeCall(c, "Start", [c] { c->Start(); });
        }
    }
    // Components not ready yet, such as disabled ones, stay listed for a later walk.
    std::erase_if(startPending, [](Component* c) { return !c || c->started || c->destroyRequested; });
}

// Spends the frame's scaled time in whole fixed steps and carries the rest over. With a step of
// 0.02 and a frame of 0.05, two steps run and 0.01 waits for the next frame; a frame of 0.005 may
// run none.
void Engine::RunFixedSteps() {
    const double step = Time::fixedDeltaTime;
    fixedAccumulator += Time::deltaTime;
    float frameDelta = Time::deltaTime;
    // The small tolerance keeps rounding from putting off a step that is due. A step of zero or
    // less would never drain the accumulator, so none is run.
    while (step > 0.0 && fixedAccumulator >= step - 1e-7) {
        fixedAccumulator -= step;
        Time::fixedStepCount++;
        Time::fixedTime += step;
        Time::inFixedTimeStep = true;
        // Hooks that read deltaTime see the step's length here; the frame's own value is put back
        // after each step.
        Time::deltaTime = static_cast<float>(step);
        ForEachLive(fixedUpdaters, [](Component* c) { SafeCall(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
        ForEachSystem([step](EngineSystem& system) { system.FixedStep(static_cast<float>(step)); });
        routines.RunFixedStep();
        Time::inFixedTimeStep = false;
        Time::deltaTime = frameDelta;
    }
}

// The clocks are set first, then come the hooks, drawing and destroys. This engine is current only
// for the length of the call, and the outer one is restored at the end.
void Engine::Frame(float realDeltaTime) {
    Engine* outer = current;
    current = this;
    // A long stall is cut to maximumDeltaTime, and a negative time becomes 0. If the maximum were
    // 0.1, a stall of 0.5 seconds at time scale 2 would give an unscaled delta of 0.1 and a
    // deltaTime of 0.2, while realtimeSinceStartup still gains 0.5.
    float unscaled = std::clamp(realDeltaTime, 0.0f, Time::maximumDeltaTime);
    Time::frameCount++;
    Time::unscaledDeltaTime = unscaled;
    Time::deltaTime = unscaled * std::max(0.0f, Time::timeScale);
    Time::realtimeSinceStartup += std::max(0.0f, realDeltaTime);
    Time::unscaledTime += unscaled;
    Time::time += Time::deltaTime;

    ForEachSystem([](EngineSystem& system) { system.PreFrame(); });
    scenes.Process(*this);

    // Must precede the update walks, because ForEachLive passes over components that have not
    // started.
    RunStarts();
    RunFixedSteps();

    ForEachLive(updaters, [](Component* c) { SafeCall(c, "Update", [c] { c->Update(); }); });
    routines.RunUpdate();
    ForEachSystem([](EngineSystem& system) { system.Update(Time::deltaTime, Time::unscaledDeltaTime); });
    ForEachLive(lateUpdaters, [](Component* c) { SafeCall(c, "LateUpdate", [c] { c->LateUpdate(); }); });

    ForEachSystem([](EngineSystem& system) { system.Render(); });
    routines.RunEndOfFrame();
    // After drawing and the end-of-frame routines, so an object whose destroy was requested this
    // frame is still updated and drawn once more.
    ProcessDestroys();
    ForEachSystem([](EngineSystem& system) { system.EndFrame(); });
    current = outer;
}

void Engine::Step(int frames) {
    for (int i = 0; i < frames; i++)
        Frame(fixedFrameTime);
}

// Game time stands still at a time scale of 0 and the loop would not end, so real time is counted
// then; the clock is chosen once, at the start. Whole frames are run, so the end can overshoot:
// 0.04 seconds at 1/60 and scale 1 takes three frames, about 0.05.
void Engine::RunFor(float seconds) {
    bool real = Time::timeScale <= 0.0f;
    double start = real ? Time::realtimeSinceStartup : Time::time;
    while ((real ? Time::realtimeSinceStartup : Time::time) - start < seconds - 1e-9)
        Frame(fixedFrameTime);
}

// Only queues the object and leaves destroyRequested unset, so its hooks go on until
// ProcessDestroys. The delay runs on scaled game time and so stops while the game is paused by a
// time scale of 0.
void Engine::RequestDestroy(Object* object, float delay) {
    if (!object || object->destroyRequested)
        return;
    if (delay > 0.0f) {
        delayedDestroy.emplace_back(object->Life(), Time::time + delay);
        return;
    }
    pendingDestroy.push_back(object->Life());
}

// Anything that is neither a GameObject nor a Component, null included, is ignored.
void Engine::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyGameObject(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponent(c);
}

void Engine::ProcessDestroys() {
    for (auto it = delayedDestroy.begin(); it != delayedDestroy.end();) {
        if (!it->first->target) {
            it = delayedDestroy.erase(it);
        } else if (Time::time >= it->second) {
            pendingDestroy.push_back(it->first);
            it = delayedDestroy.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy may ask for more destroys; they go in the same frame.
    while (!pendingDestroy.empty()) {
        // Moved out because OnDestroy may append to pendingDestroy during the loop. An object
        // queued twice is destroyed once: by the second entry its target is null.
        auto batch = std::move(pendingDestroy);
        pendingDestroy.clear();
        for (auto& life : batch)
            if (life->target)
                DestroyNow(life->target);
    }
    CompactBehaviours();
}

// Takes the whole subtree down in passes: every OnDisable, then every OnDestroy, then the freeing.
// An OnDestroy can thus still reach the other objects of the subtree.
void Engine::DestroyGameObject(GameObject* root) {
    if (!root)
        return;
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        subtree.push_back(go);
        // Set on the whole subtree before any hook runs, so a RequestDestroy for one of these
        // objects from a hook is ignored.
        go->destroyRequested = true;
        for (Transform* child : go->transform->Children())
            stack.push_back(child->GetGameObject());
    }
    // Components are walked by index, since a hook may add one and move the list's storage.
    // Clearing enabledCalled before the call keeps OnDisable from running twice.
    for (GameObject* go : subtree)
        for (size_t i = 0; i < go->components.size(); i++) {
            Component* c = go->components[i].get();
            if (c->enabledCalled) {
                c->enabledCalled = false;
                SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
            }
            routines.StopOwnedBy(c);
        }
    for (GameObject* go : subtree)
        for (size_t i = 0; i < go->components.size(); i++) {
            Component* c = go->components[i].get();
            c->destroyRequested = true;
            // A component that never woke gets no OnDestroy.
            if (c->awoken)
                SafeCall(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    // Only the root is cut from its parent; the links inside the subtree vanish with it.
    if (Transform* p = root->transform->GetParent()) {
        auto& siblings = p->children;
        std::erase(siblings, root->transform);
        root->transform->parent = nullptr;
    }
    // Children first, so no object outlives its parent.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        for (auto& c : (*it)->components)
            Unlist(c.get());
        RemoveObjectFromStore(*it);
    }
}

// An object cannot do without its Transform, so destroying that destroys the object and its
// children.
void Engine::DestroyComponent(Component* c) {
    if (dynamic_cast<Transform*>(c)) {
        DestroyGameObject(c->gameObject);
        return;
    }
    GameObject* go = c->gameObject;
    if (c->enabledCalled) {
        c->enabledCalled = false;
        SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
    }
    routines.StopOwnedBy(c);
    c->destroyRequested = true;
    if (c->awoken)
        SafeCall(c, "OnDestroy", [c] { c->OnDestroy(); });
    // Before the erase, which frees the component: Unlist reads its fields, and the lists would
    // otherwise keep a dangling pointer.
    Unlist(c);
    auto& list = go->components;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
}

void Engine::Unlist(Component* c) {
    // Slots are nulled, not erased, so a walk in progress keeps its place.
    auto clear = [c](std::vector<Component*>& list) {
        auto slot = std::find(list.begin(), list.end(), c);
        if (slot == list.end())
            return false;
        *slot = nullptr;
        return true;
    };
    if (c->gameObject && c->gameObject->transform == c)
        return; // Transforms are never listed
    // Not in the main list means not in the others either, so they need no search.
    if (!clear(behaviours))
        return;
    behavioursHaveGaps = true;
    if (c->frameHooks & FRAME_HOOK_FIXED_UPDATE)
        clear(fixedUpdaters);
    if (c->frameHooks & FRAME_HOOK_UPDATE)
        clear(updaters);
    if (c->frameHooks & FRAME_HOOK_LATE_UPDATE)
        clear(lateUpdaters);
    clear(startPending); // started ones stay listed until the walk that started them ends
}

// Fills the gap with the last object instead of shifting the rest. Removing index 1 of five moves
// the object at 4 to 1 and updates its storeIndex, so `objects` does not stay in creation order.
void Engine::RemoveObjectFromStore(GameObject* go) {
    size_t index = go->storeIndex;
    if (index >= objects.size() || objects[index].get() != go)
        return;
    // Held aside so that its destructor runs only once the store is consistent again.
    std::unique_ptr<GameObject> doomed = std::move(objects[index]);
    if (index != objects.size() - 1) {
        objects[index] = std::move(objects.back());
        objects[index]->storeIndex = index;
    }
    objects.pop_back();
    doomed.reset();
}

// Keeps the order of what remains. It shifts slots, so it belongs after the walks, not inside
// them.
void Engine::CompactBehaviours() {
    if (!behavioursHaveGaps)
        return;
    for (auto* list : {&behaviours, &fixedUpdaters, &updaters, &lateUpdaters, &startPending})
        std::erase(*list, nullptr);
    behavioursHaveGaps = false;
}

// Only roots are matched by scene; their children go with them. Systems are told afterwards, when
// the objects are already gone.
void Engine::DestroySceneObjects(int sceneHandle) {
    std::vector<std::shared_ptr<ObjectLife>> roots;
    for (auto& go : objects)
        if (go->sceneHandle == sceneHandle && !go->transform->GetParent())
            roots.push_back(go->Life());
    for (auto& life : roots)
        if (life->target)
            DestroyGameObject(static_cast<GameObject*>(life->target));
    CompactBehaviours();
    ForEachSystem([sceneHandle](EngineSystem& system) { system.OnSceneUnloaded(sceneHandle); });
}

// Unlike ForEachLive, the size is read afresh at each step, so components added by a hook are
// reached too, and they need not have started.
void Engine::SendApplicationPause(bool paused) {
    for (size_t i = 0; i < behaviours.size(); i++)
        if (Component* c = behaviours[i]; c && c->IsActiveAndEnabled())
            SafeCall(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    for (size_t i = 0; i < behaviours.size(); i++)
        if (Component* c = behaviours[i]; c && c->IsActiveAndEnabled())
            SafeCall(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    for (size_t i = 0; i < behaviours.size(); i++)
        if (Component* c = behaviours[i]; c && c->IsActiveAndEnabled())
            SafeCall(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
}
