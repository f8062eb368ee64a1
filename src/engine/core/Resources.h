#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class Transform;

// A template object: a builder that fills a fresh root object with its hierarchy and the values a
// level designer would set.
struct Prefab {
    std::string path;
    std::function<void(GameObject& root)> build;
    std::string Name() const; // last segment of the path
};

// Templates registered by resource path ("HolePrefabs/Player/Player").
class Resources {
public:
    static void Register(std::string path, std::function<void(GameObject& root)> build);
    static void Unregister(std::string_view path);
    static const Prefab* Load(std::string_view path); // none when unknown
    static std::vector<std::string> Paths();
    // The low-memory answer: nothing is cached beyond the registry, so this only reports.
    static void UnloadUnusedAssets();
};

// Builds a whole copy before any of it wakes; the root is named after the template with "(Clone)".
GameObject* Instantiate(const Prefab* prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab* prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
