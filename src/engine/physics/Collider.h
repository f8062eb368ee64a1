#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <vector>

class btCollisionObject;
class btCollisionShape;
class PhysicsWorld;
class Rigidbody;
class Transform;

// Base of every 3D collider. A collider takes part in the physics world while it is enabled on an
// active object; its shape follows the object's world pose and scale. The first collider on an
// object with a Rigidbody is simulated as that body; every other collider follows its Transform.
class Collider : public Component, private TransformWatcher {
public:
    Collider();
    ~Collider() override;

    // Local offset of the shape from the object's origin (scaled with the object).
    Vector3 center{0.0f};

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);

    // World-space box around the shape at the object's current pose.
    virtual Bounds GetBounds() const;
    // How far the built shape sits from where it was built (see SetShapeOffset), unscaled.
    const Vector3& GetShapeOffset() const { return shapeOffset; }
    // The body this collider belongs to: a Rigidbody on its object or on one of its parents.
    Rigidbody* GetAttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Box around the shape in the collider's local space (center included, unscaled).
    virtual Bounds LocalBounds() const = 0;
    // A new Bullet shape for the given lossy scale; owned by the caller.
    virtual btCollisionShape* BuildShape(const Vector3& scale, bool dynamicBody) const = 0;
    // The shape's parameters changed: rebuilt before the next physics step or query.
    void MarkShapeDirty();
    // Whether the world holds a shape built from the current parameters, with no rebuild pending.
    bool HasLiveShape() const { return object && !shapeDirty && !needsRebuild; }
    // Places the built shape at `offset` (unscaled, like `center`) from where it was built, without
    // rebuilding it: pairs keep their cached algorithms and contacts as for any moved object. Back to
    // zero whenever the shape is built again.
    void SetShapeOffset(const Vector3& offset);

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    // The world hears of moves and layer changes from the Transform, so it visits only these.
    void OnTransformChanged() override;
    void OnLayerChanged() override;

    bool isTrigger = false;
    PhysicsWorld* world = nullptr;       // set while registered
    btCollisionObject* object = nullptr; // owned by the world while registered
    btCollisionShape* shape = nullptr;   // owned by the world while registered
    Rigidbody* body = nullptr;           // the simulated body, when this is its collider
    Rigidbody* attached = nullptr;       // body whose events this collider shares
    uint32_t id = 0;                     // world-unique, for pair keys
    int builtLayer = 0;                  // the layer its pairs were filtered for
    uint32_t filterVersion = 0;          // rises when what PairAllowed reads of it changes
    Transform* transform = nullptr;      // cached at build: read every step
    std::vector<Collider*> ignoredWith;  // pair switches, kept on both sides
    bool IgnoresPair(const Collider* other) const;
    int slot = -1;                       // index in the world's collider list
    int visitSlot = -1;                  // index in the world's list of colliders to visit, or -1
    int dynamicSlot = -1;                // index in the world's list of dynamic bodies, or -1
    uint64_t syncedVersion = UINT64_MAX; // Transform version last pushed to (or read from) Bullet
    Vector3 builtScale{0.0f};
    // The built shape's bounding sphere, as the distance of its centre from the shape's origin and its
    // radius: measured once per shape, read by every ray that tests the collider where it moved to.
    float shapeSphereCenter = 0.0f, shapeSphereRadius = 0.0f;
    Vector3 shapeOffset{0.0f};                      // see SetShapeOffset
    Bounds broadBox{Vector3(1.0f), Vector3(-1.0f)}; // a moving static collider's box in the broad phase, when set
    int idleSteps = 0;                              // steps since a static or kinematic collider last moved
    bool shapeDirty = true;
    bool poseDirty = false; // the shape offset moved since the last sync
    bool needsRebuild = true;
};
