/*
 * Holds the build list of scene builders and carries out scene loads. The static SceneManager
 * calls forward to the current engine's SceneState, where Queue stores a request and Process later
 * advances the one at the front. When its time is up and activation is allowed, Activate unloads
 * the old scenes for a single load, runs the builder with the new scene active, then calls the
 * scene-loaded callbacks and after them the operation's own. The build list is shared by the whole
 * process, while loaded scenes, pending loads and callbacks belong to a SceneState.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <map>

namespace {
struct BuildEntry {
    std::string name;
    SceneManager::Builder builder;
};

std::map<int, BuildEntry>& BuildList() {
    static std::map<int, BuildEntry> list;
    return list;
}
} // namespace

void SceneManager::RegisterBuildScene(int buildIndex, std::string name, Builder builder) {
    // Registering an index again replaces its name and builder; scenes already loaded are not
    // touched.
    BuildList()[buildIndex] = {std::move(name), std::move(builder)};
}

void SceneManager::ClearBuildList() {
    BuildList().clear();
}

int SceneManager::SceneCountInBuildSettings() {
    return static_cast<int>(BuildList().size());
}

int SceneManager::BuildIndexOf(std::string_view name) {
    for (auto& [index, entry] : BuildList())
        if (entry.name == name)
            return index;
    return -1;
}

std::string SceneManager::NameOf(int buildIndex) {
    auto it = BuildList().find(buildIndex);
    return it == BuildList().end() ? std::string() : it->second.name;
}

const SceneManager::Builder* SceneManager::BuilderOf(int buildIndex) {
    auto it = BuildList().find(buildIndex);
    return it == BuildList().end() ? nullptr : &it->second.builder;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (Engine* e = Engine::Current())
        e->Scenes().Queue(buildIndex, mode, 0.0f);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + std::string(name) + "' is not in the build list");
        return;
    }
    LoadScene(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    Engine* e = Engine::Current();
    if (!e)
        return std::make_shared<AsyncOperation>();
    // The duration is copied into the operation, so a later change to asyncLoadSeconds affects new
    // loads only.
    return e->Scenes().Queue(buildIndex, mode, asyncLoadSeconds);
}

void SceneManager::UnloadScene(int handle) {
    if (Engine* e = Engine::Current())
        e->Scenes().Unload(*e, handle);
}

Scene SceneManager::GetActiveScene() {
    Engine* e = Engine::Current();
    Scene* s = e ? e->Scenes().Active() : nullptr;
    return s ? *s : Scene{};
}

int SceneManager::AddSceneLoaded(std::function<void(const Scene&, LoadSceneMode)> callback) {
    Engine* e = Engine::Current();
    return e ? e->Scenes().AddSceneLoaded(std::move(callback)) : 0;
}

void SceneManager::RemoveSceneLoaded(int id) {
    if (Engine* e = Engine::Current())
        e->Scenes().RemoveSceneLoaded(id);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    Transform* root = object->GetTransform()->Root();
    // The whole hierarchy moves, even when a child was passed. The persistent handle is never in
    // the loaded list, so a single load does not unload it.
    root->GetGameObject()->SetSceneRecursive(SceneState::PERSISTENT_HANDLE);
}

SceneState::SceneState() {
    // Objects made before any load live in an untitled scene, as in a fresh editor scene.
    loaded.push_back({nextHandle, -1, "", true});
    // The untitled scene takes handle 1 and the first load gets 2, which leaves 0 to mean no
    // scene.
    activeHandle = nextHandle++;
}

Scene* SceneState::Active() {
    return Find(activeHandle);
}

Scene* SceneState::Find(int handle) {
    for (auto& s : loaded)
        if (s.handle == handle)
            return &s;
    return nullptr;
}

std::shared_ptr<AsyncOperation> SceneState::Queue(int buildIndex, LoadSceneMode mode, float duration) {
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex = buildIndex;
    op->mode = mode;
    op->duration = duration;
    // An unknown index is refused before it is queued, so the current scenes stay loaded. The
    // operation comes back already done, with progress still 0.
    if (!SceneManager::BuilderOf(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        op->isDone = true;
        return op;
    }
    pending.push_back(op);
    return op;
}

bool SceneState::Process(Engine& engine) {
    if (pending.empty())
        return false;
    auto op = pending.front();
    // The clock starts when the load is first processed at the front of the queue, so time spent
    // behind other loads does not count.
    if (op->startRealTime < 0.0)
        op->startRealTime = Time::realtimeSinceStartup;
    double elapsed = Time::realtimeSinceStartup - op->startRealTime;
    // With a duration of 0.5 and 0.25 seconds elapsed this is 0.5, which shows as progress 0.45. A
    // zero duration counts as complete at once, which also avoids dividing by it.
    float loaded01 = op->duration <= 0.0f ? 1.0f : static_cast<float>(std::min(1.0, elapsed / op->duration));
    op->progress = std::min(0.9f, loaded01 * 0.9f);
    // A load whose activation is held stays at the front, so those queued behind it wait too.
    if (loaded01 < 1.0f || !op->allowSceneActivation)
        return false;
    // Removed before activation, because the builder or a callback may queue further loads and
    // change the list.
    pending.erase(pending.begin());
    Activate(engine, *op);
    return true;
}

void SceneState::Activate(Engine& engine, AsyncOperation& op) {
    if (op.mode == LoadSceneMode::Single) {
        // The handles are copied first because Unload erases from the list being walked.
        std::vector<int> handles;
        for (auto& s : loaded)
            handles.push_back(s.handle);
        for (int h : handles)
            Unload(engine, h);
    }
    Scene scene{nextHandle++, op.buildIndex, SceneManager::NameOf(op.buildIndex), false};
    loaded.push_back(scene);
    if (op.mode == LoadSceneMode::Single || !Active())
        activeHandle = scene.handle;
    // An additive load makes the new scene active only while it builds: with scene 1 active and
    // scene 2 loading, 2 is active during the builder and 1 again afterwards. After a single load
    // the new scene stays active.
    int previousActive = activeHandle;
    activeHandle = scene.handle; // the builder's objects go into the new scene
    if (const auto* builder = SceneManager::BuilderOf(op.buildIndex)) {
        BuildScope build;
        try {
            (*builder)();
        } catch (const std::exception& e) {
            Debug::LogError("Scene '" + scene.name + "' failed to build: " + e.what());
        }
    }
    if (op.mode == LoadSceneMode::Additive)
        activeHandle = previousActive;
    // Looked up again by handle, since a builder that changes the loaded list could leave an
    // earlier pointer or index stale.
    if (Scene* s = Find(scene.handle))
        s->isLoaded = true;
    op.progress = 1.0f;
    op.isDone = true;
    Scene copy = *Find(scene.handle);
    // Callbacks may add or remove entries while they run. Working on a copy keeps the loop valid:
    // one added now first hears the next load, and one removed now is still called this time.
    auto callbacks = loadedCallbacks;
    for (auto& [id, cb] : callbacks)
        cb(copy, op.mode);
    for (auto& cb : op.completed)
        cb(op);
}

void SceneState::Unload(Engine& engine, int handle) {
    // The objects go while their scene is still listed, so code that runs during their destruction
    // can still find it.
    engine.DestroySceneObjects(handle);
    std::erase_if(loaded, [handle](const Scene& s) { return s.handle == handle; });
    if (activeHandle == handle)
        activeHandle = loaded.empty() ? 0 : loaded.front().handle;
}

int SceneState::AddSceneLoaded(std::function<void(const Scene&, LoadSceneMode)> callback) {
    int id = nextCallbackId++;
    loadedCallbacks.emplace_back(id, std::move(callback));
    return id;
}

void SceneState::RemoveSceneLoaded(int id) {
    std::erase_if(loadedCallbacks, [id](const auto& p) { return p.first == id; });
}
