/*
 * Keeps a tree of poses where only the local position, rotation and scale are stored as the
 * source, and world values are worked out when read. A setter writes local values and calls
 * MarkChanged, which marks this node and its descendants stale and tells their watchers. The next
 * world getter runs UpdateWorld, which pulls the parent's values down the chain and caches the
 * result. World-space setters first convert through the parent, then take the same route. Code
 * that writes a local field directly must therefore finish with MarkChanged.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

TransformWatcher::~TransformWatcher() {
    if (watched)
        watched->RemoveWatcher(this);
}

Transform::~Transform() {
    // Unhooks every watcher, so that a watcher outliving this Transform finds a null `watched` in
    // its own destructor and does not call into freed memory.
    while (watchers) {
        TransformWatcher* w = watchers;
        watchers = w->nextWatcher;
        w->watched = nullptr;
        w->nextWatcher = nullptr;
    }
}

void Transform::AddWatcher(TransformWatcher* w) {
    if (!w || w->watched == this)
        return;
    if (w->watched)
        w->watched->RemoveWatcher(w);
    w->watched = this;
    w->nextWatcher = watchers;
    watchers = w;
}

void Transform::RemoveWatcher(TransformWatcher* w) {
    if (!w || w->watched != this)
        return;
    // Walks the addresses of the links, so the head and a middle entry are unlinked by the same
    // assignment.
    for (TransformWatcher** link = &watchers; *link; link = &(*link)->nextWatcher) {
        if (*link == w) {
            *link = w->nextWatcher;
            break;
        }
    }
    w->watched = nullptr;
    w->nextWatcher = nullptr;
}

// The next link is read after the callback returns, so a callback must not detach its own watcher:
// RemoveWatcher nulls that link and the walk would end there.
void Transform::NotifyWatchers() {
    for (TransformWatcher* w = watchers; w; w = w->nextWatcher)
        w->OnTransformChanged();
}

void Transform::NotifyLayerChanged() {
    for (TransformWatcher* w = watchers; w; w = w->nextWatcher)
        w->OnLayerChanged();
}

// Visits the whole subtree even where it is already stale, because each version must rise and each
// watcher must hear of every change. The flags are set before the watchers are told, so a callback
// that reads this node's world pose gets the new one.
void Transform::MarkChanged() {
    hasChanged = true;
    version++;
    changeCount++;
    worldDirty = true;
    inverseDirty = true;
    if (watchers)
        NotifyWatchers();
    for (Transform* c : children)
        c->MarkChanged();
}

void Transform::UpdateWorld() const {
    if (!worldDirty)
        return;
    // Translation * rotation * scale, written out: the rotation's columns scaled, the position last.
    Matrix4x4 turn = glm::mat4_cast(localRotation);
    Matrix4x4 local(turn[0] * localScale.x, turn[1] * localScale.y, turn[2] * localScale.z,
                    Vector4(localPosition, 1.0f));
    if (parent) {
        localToWorld = parent->LocalToWorldMatrix() * local;
        // Composed from quaternions because the matrix columns also carry scale; normalizing keeps
        // rounding errors from growing down a deep chain.
        worldRotation = glm::normalize(parent->GetRotation() * localRotation);
    } else {
        localToWorld = local;
        worldRotation = localRotation;
    }
    worldPosition = Vector3(localToWorld[3]);
    worldDirty = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition = p;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation = glm::normalize(q);
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale = s;
    MarkChanged();
}

Vector3 Transform::GetLocalEulerAngles() const {
    return Quat::ToEuler(localRotation);
}
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Quat::Euler(degrees));
}

Vector3 Transform::GetPosition() const {
    UpdateWorld();
    return worldPosition;
}

void Transform::SetPosition(const Vector3& p) {
    // With an unrotated parent at x = 10 and scale 2, world x = 14 becomes local x = 2.
    SetLocalPosition(parent ? Vector3(parent->WorldToLocalMatrix() * Vector4(p, 1.0f)) : p);
}

Quaternion Transform::GetRotation() const {
    UpdateWorld();
    return worldRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent ? glm::inverse(parent->GetRotation()) * q : q);
}

Vector3 Transform::GetEulerAngles() const {
    return Quat::ToEuler(GetRotation());
}
void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Quat::Euler(degrees));
}

// Writes both fields before a single MarkChanged, so the subtree is walked and the watchers are
// told once, not twice.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (parent) {
        localPosition = Vector3(parent->WorldToLocalMatrix() * Vector4(p, 1.0f));
        localRotation = glm::normalize(glm::inverse(parent->GetRotation()) * q);
    } else {
        localPosition = p;
        localRotation = glm::normalize(q);
    }
    MarkChanged();
}

// Multiplies scales per component up the chain and ignores the rotations between, so under a
// rotated, unevenly scaled parent the result is only approximate.
Vector3 Transform::GetLossyScale() const {
    return parent ? parent->GetLossyScale() * localScale : localScale;
}

Vector3 Transform::Forward() const {
    return GetRotation() * Vec3::forward;
}
Vector3 Transform::Right() const {
    return GetRotation() * Vec3::right;
}
Vector3 Transform::Up() const {
    return GetRotation() * Vec3::up;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return localToWorld;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    // UpdateWorld clears only worldDirty, so after a plain world read the inverse is still stale
    // and needs its own flag.
    if (inverseDirty || worldDirty) {
        worldToLocal = glm::inverse(LocalToWorldMatrix());
        inverseDirty = false;
    }
    return worldToLocal;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(LocalToWorldMatrix() * Vector4(p, 1.0f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(WorldToLocalMatrix() * Vector4(p, 1.0f));
}
// Applies rotation only, so unlike TransformPoint the result keeps the length of `d` whatever the
// position and scale.
Vector3 Transform::TransformDirection(const Vector3& d) const {
    return GetRotation() * d;
}
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(GetRotation()) * d;
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    SetPosition(GetPosition() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion r = Quat::Euler(eulerDegrees);
    // A world turn multiplies on the left, about the world axes; a local turn multiplies on the
    // right, about the object's own axes.
    if (worldSpace)
        SetRotation(r * GetRotation());
    else
        SetLocalRotation(localRotation * r);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
    Vector3 d = worldPoint - GetPosition();
    // Compares squared length, so a target within about 1e-6 units gives no usable direction and
    // the rotation stays as it was.
    if (glm::dot(d, d) > 1e-12f)
        SetRotation(Quat::LookRotation(d, up));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent || newParent == this)
        return;
    if (newParent && newParent->IsChildOf(this))
        return; // would make a cycle
    // The world pose must be read before the links change, as afterwards it would be derived from
    // the new parent.
    Vector3 p = GetPosition();
    Quaternion r = GetRotation();
    Vector3 s = GetLossyScale();
    if (parent)
        std::erase(parent->children, this);
    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    if (worldPositionStays) {
        if (parent) {
            localPosition = Vector3(parent->WorldToLocalMatrix() * Vector4(p, 1.0f));
            localRotation = glm::normalize(glm::inverse(parent->GetRotation()) * r);
            // Divides out the new parent's scale per axis: world 6 under a parent of 2 gives local
            // 3. An axis where the parent's scale is zero keeps the world value, which avoids
            // dividing by zero.
            Vector3 ps = parent->GetLossyScale();
            localScale =
                Vector3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z);
        } else {
            localPosition = p;
            localRotation = r;
            localScale = s;
        }
    }
    // Needed even when the local values were kept, since the same local pose means another world
    // pose under the new parent.
    MarkChanged();
    if (GameObject* go = GetGameObject())
        go->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < static_cast<int>(children.size()) ? children[index] : nullptr;
}

Transform* Transform::Find(std::string_view name) const {
    size_t slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    // Siblings may share a name: for "a/b", if the first "a" has no "b" below it, the search goes
    // on to the next "a".
    for (Transform* c : children) {
        if (c->GetGameObject() && c->GetGameObject()->name == head) {
            if (slash == std::string_view::npos)
                return c;
            if (Transform* t = c->Find(name.substr(slash + 1)))
                return t;
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == other)
            return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent)
        t = t->parent;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (!parent)
        return 0;
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent)
        return;
    auto& c = parent->children;
    std::erase(c, this);
    // The upper limit is the size after the erase: with three siblings two remain, so any index
    // above 2 becomes 2 and appends. SetAsLastSibling relies on this.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
    hasChanged = true;
    version++;
    NotifyWatchers();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::DetachChildren() {
    // SetParent erases from `children`, so the loop runs over a copy.
    auto copy = children;
    for (Transform* c : copy)
        c->SetParent(nullptr, true);
}
