#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string_view>
#include <vector>

class Transform;

// Told when a watched Transform changes (its own move or a parent's) or when its object's layer
// changes, so a system can keep a list of what changed instead of scanning all its objects. The
// calls come from inside the change: a watcher only takes note, it must not change Transforms.
class TransformWatcher {
public:
    virtual void OnTransformChanged() = 0;
    virtual void OnLayerChanged() {}
    // The Transform watched, or null.
    Transform* GetWatched() const { return watched; }

protected:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;
    ~TransformWatcher(); // stops watching

private:
    friend class Transform;
    Transform* watched = nullptr;
    TransformWatcher* nextWatcher = nullptr;
};

// Position, rotation and scale in a hierarchy. World values are derived from the parent chain and
// cached until something above changes. `hasChanged` is raised on every change for game code;
// engine systems compare GetVersion() instead, so that several readers do not race over one flag.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 GetLocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& p);
    Quaternion GetLocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 GetLocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& s);
    Vector3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 GetPosition() const;
    void SetPosition(const Vector3& p);
    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 GetEulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 GetLossyScale() const;

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& worldPoint, const Vector3& up = Vec3::up);

    Transform* GetParent() const { return parent; }
    // Keeps the world pose by default, like moving an object in the editor.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int GetChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    Transform* Find(std::string_view name) const; // direct child by name, or a path "a/b"
    bool IsChildOf(const Transform* other) const;
    Transform* Root();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    void DetachChildren();

    uint64_t GetVersion() const { return version; }
    // Rises with every change to any Transform: lets a system skip a walk when nothing moved.
    static uint64_t GetChangeCount() { return changeCount; }
    bool hasChanged = true;

    // A watcher watches one Transform at a time; watching another leaves the first. Unwatched
    // Transforms pay one null check per change.
    void AddWatcher(TransformWatcher* w);
    void RemoveWatcher(TransformWatcher* w);
    // Tells the watchers that the object's layer changed (called by the object).
    void NotifyLayerChanged();

private:
    friend class GameObject;
    friend class Engine;
    void MarkChanged();
    void NotifyWatchers();
    void UpdateWorld() const;

    Vector3 localPosition{0.0f};
    Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale{1.0f};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    TransformWatcher* watchers = nullptr; // intrusive list through TransformWatcher::nextWatcher
    uint64_t version = 0;
    inline static uint64_t changeCount = 0;
    mutable bool worldDirty = true;
    mutable Matrix4x4 localToWorld{1.0f};
    // Its inverse, made when first asked after a change: children placed in world space every
    // frame (walkers under their street) would otherwise invert the same matrix each time.
    mutable bool inverseDirty = true;
    mutable Matrix4x4 worldToLocal{1.0f};
    mutable Vector3 worldPosition{0.0f};
    mutable Quaternion worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
