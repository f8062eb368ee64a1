#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class LoadSceneMode { Single, Additive };

struct Scene {
    int handle = 0;
    int buildIndex = -1;
    std::string name;
    bool isLoaded = false;
    bool IsValid() const { return handle != 0; }
};

// Progress of an asynchronous scene load. Progress stops at 0.9 while activation is held.
class AsyncOperation {
public:
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
    void OnCompleted(std::function<void(AsyncOperation&)> callback) { completed.push_back(std::move(callback)); }

private:
    friend class SceneState;
    std::vector<std::function<void(AsyncOperation&)>> completed;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    double startRealTime = -1.0;
    float duration = 0.0f;
};

// The engine's loaded scenes and pending loads. Game code uses the SceneManager facade.
class SceneState {
public:
    SceneState();
    static constexpr int PERSISTENT_HANDLE = -1;

    Scene* Active();
    Scene* Find(int handle);
    const std::vector<Scene>& Loaded() const { return loaded; }
    std::shared_ptr<AsyncOperation> Queue(int buildIndex, LoadSceneMode mode, float duration);
    // Advances pending loads; activates the first one that is ready and allowed. Returns true if a scene
    // was activated.
    bool Process(class Engine& engine);
    void SetActive(int handle) { activeHandle = handle; }
    int AddSceneLoaded(std::function<void(const Scene&, LoadSceneMode)> callback);
    void RemoveSceneLoaded(int id);
    void Unload(class Engine& engine, int handle);

private:
    void Activate(class Engine& engine, AsyncOperation& op);
    std::vector<Scene> loaded;
    std::vector<std::shared_ptr<AsyncOperation>> pending;
    std::vector<std::pair<int, std::function<void(const Scene&, LoadSceneMode)>>> loadedCallbacks;
    int activeHandle = 0;
    int nextHandle = 1;
    int nextCallbackId = 1;
};

// Scenes by build index and name. Builders are registered by content at start-up; loading runs the
// builder inside a build so the whole scene wakes together.
class SceneManager {
public:
    using Builder = std::function<void()>;
    static void RegisterBuildScene(int buildIndex, std::string name, Builder builder);
    static void ClearBuildList();
    static int SceneCountInBuildSettings();
    static int BuildIndexOf(std::string_view name); // -1 when unknown
    static std::string NameOf(int buildIndex);
    static const Builder* BuilderOf(int buildIndex);

    // Switches at the start of the next frame.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void UnloadScene(int handle);
    static Scene GetActiveScene();
    static int AddSceneLoaded(std::function<void(const Scene&, LoadSceneMode)> callback);
    static void RemoveSceneLoaded(int id);

    // Real seconds an asynchronous load takes to reach 0.9 (reading assets is simulated).
    static inline float asyncLoadSeconds = 0.5f;
};

class GameObject;
// Moves the object (a root) to the scene that no load unloads.
void DontDestroyOnLoad(GameObject* object);
