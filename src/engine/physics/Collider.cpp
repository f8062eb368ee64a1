/*
 * Keeps a collider and its physics world in step. Enabling registers it, disabling or destroying
 * unregisters it, and in between, changes to shape, pose or layer set flags and ask the world to
 * visit it. `world` is null while unregistered, so changes made then only store their values and
 * flags.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

Collider::Collider() = default;

Collider::~Collider() {
    if (world)
        world->Unregister(this);
    // Each ignored pair is listed on both sides, so this collider must leave its partners' lists
    // or they would keep a dangling pointer.
    for (Collider* other : ignoredWith)
        std::erase(other->ignoredWith, this);
}

bool Collider::IgnoresPair(const Collider* other) const {
    // Scan the shorter list: a ground copy may ignore thousands, an object only a few.
    const auto& mine = ignoredWith;
    const auto& theirs = other->ignoredWith;
    if (mine.size() <= theirs.size())
        return std::find(mine.begin(), mine.end(), other) != mine.end();
    // Either list gives the same answer because pairs are recorded on both sides.
    return std::find(theirs.begin(), theirs.end(), this) != theirs.end();
}

void Collider::SetTrigger(bool value) {
    if (isTrigger == value)
        return;
    isTrigger = value;
    if (world)
        world->Rebuild(this);
}

Bounds Collider::GetBounds() const {
    Bounds local = LocalBounds();
    const Matrix4x4& m = GetTransform()->LocalToWorldMatrix();
    Bounds out;
    for (int i = 0; i < 8; i++) {
        // The three bits of i pick min or max per axis: i = 5 takes max x, min y, max z. All eight
        // corners are needed, since under rotation any of them may be the outermost.
        Vector3 corner((i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y,
                       (i & 4) ? local.max.z : local.min.z);
        Vector3 world = Vector3(m * Vector4(corner, 1.0f));
        if (i == 0)
            out.min = out.max = world;
        else
            out.Encapsulate(world);
    }
    return out;
}

Rigidbody* Collider::GetAttachedRigidbody() const {
    // While the world holds an object for this collider, its cached answer saves the walk up the
    // parents, even when that answer is null.
    if (world && object)
        return attached;
    Rigidbody* rb = GetComponentInParent<Rigidbody>();
    return rb && rb->IsActiveAndEnabled() ? rb : nullptr;
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current())
        w->Register(this);
}

void Collider::OnDisable() {
    // Leaves the world it was registered with, without asking which one is current.
    if (world)
        world->Unregister(this);
}

void Collider::MarkShapeDirty() {
    shapeDirty = true;
    if (world) {
        world->structureDirty = true;
        world->Visit(this, true);
    }
}

void Collider::OnTransformChanged() {
    // A dynamic body's own write-back is no news: the world took the pose from Bullet.
    if (world && world->writingBack != this)
        world->Visit(this, true);
}

void Collider::OnLayerChanged() {
    // Raised even while unregistered, so the version still shows that the layer changed.
    filterVersion++;
    if (world)
        world->Visit(this, true);
}

void Collider::SetShapeOffset(const Vector3& offset) {
    shapeOffset = offset;
    // Marks only the pose, not the shape, so the offset does not request a rebuild.
    poseDirty = true;
    if (world) {
        world->structureDirty = true;
        world->Visit(this, true);
    }
}
