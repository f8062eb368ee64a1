/*
 * Keeps templates in a registry by path and builds copies of them. Load hands out a pointer into
 * the registry, and both Instantiate overloads pass it to Build, which creates the root, runs the
 * template's builder on it and applies the pose if one was given. The registry owns the templates,
 * so a loaded pointer lasts until its path is unregistered.
 */
#include "engine/core/Resources.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <map>
#include <memory>

namespace {
// The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, std::unique_ptr<Prefab>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Prefab>, std::less<>> registry;
    return registry;
}
} // namespace

std::string Prefab::Name() const {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Resources::Register(std::string path, std::function<void(GameObject& root)> build) {
    // Registering a path again keeps its template object: whoever loaded it holds it still.
    auto it = Registry().find(path);
    if (it != Registry().end()) {
        it->second->build = std::move(build);
        return;
    }
    auto prefab = std::make_unique<Prefab>(Prefab{path, std::move(build)});
    Registry()[std::move(path)] = std::move(prefab);
}

// Destroys the template, so pointers that Load returned for this path must no longer be used.
void Resources::Unregister(std::string_view path) {
    auto it = Registry().find(path);
    if (it != Registry().end())
        Registry().erase(it);
}

const Prefab* Resources::Load(std::string_view path) {
    auto it = Registry().find(path);
    return it == Registry().end() ? nullptr : it->second.get();
}

std::vector<std::string> Resources::Paths() {
    std::vector<std::string> out;
    for (auto& [path, prefab] : Registry())
        out.push_back(path);
    return out;
}

void Resources::UnloadUnusedAssets() {}

namespace {
// The pose is set inside the build, so Awake already sees where the copy stands.
GameObject* Build(const Prefab* prefab, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    if (!prefab) {
        Debug::LogError("Instantiate: the template is null");
        return nullptr;
    }
    // Stays open until the function returns, so it covers the builder and the pose as well as the
    // creation of the root.
    BuildScope build;
    GameObject* root = GameObject::Create(prefab->Name() + "(Clone)", parent);
    if (!root)
        return nullptr;
    try {
        if (prefab->build)
            prefab->build(*root);
    } catch (const std::exception& e) {
        // A failed builder is only logged: the caller still gets the root with whatever was added
        // before the exception.
        Debug::LogError("Template '" + prefab->path + "' failed to build: " + e.what());
    }
    // Runs after the builder, so the caller's pose replaces one the builder gave the root.
    if (position && rotation)
        root->GetTransform()->SetPositionAndRotation(*position, *rotation);
    return root;
}
} // namespace

GameObject* Instantiate(const Prefab* prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return Build(prefab, parent, &position, &rotation);
}

GameObject* Instantiate(const Prefab* prefab, Transform* parent) {
    return Build(prefab, parent, nullptr, nullptr);
}
