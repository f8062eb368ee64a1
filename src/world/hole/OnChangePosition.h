#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CollisionMesh.h"

#include <cstdint>
#include <memory>

class Collider;
class MeshCollider;
class PolygonCollider2D;

// Owns a hole's private copy of the ground: the ground outline with the hole's circle cut out,
// rebuilt as a flat mesh collider in each physics step after the hole moved or grew. Objects inside
// the hole's trigger stand on the copy instead of the real ground, so they can drop through.
class OnChangePosition : public Component {
public:
    Ref<PolygonCollider2D> hole2DCollider;
    Ref<PolygonCollider2D> ground2DCollider;
    Ref<MeshCollider> generateMeshCollider;
    Ref<Collider> groundCollider;
    float initialScale = 0.5f;
    int playerNum = 0;
    std::shared_ptr<const CollisionMesh> generatedMesh;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    // Back on the real ground and off the copy.
    void GiveBack(Collider* other);

    // How many times the copy has been rebuilt.
    int GetRebuildCount() const { return rebuilds; }

private:
    void MakeHole();
    void Make3DMeshCollider();
    uint64_t builtVersion = UINT64_MAX;
    int rebuilds = 0;
};
