#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class CharacterController;
class Collider;
class HoleController;
class Material;
class MeshRenderer;
class Rigidbody;
class SplinePathFollower;

// On every swallowable object: its points, its measured size and height, the pause of walkers
// over a bigger hole, rival rims letting it through, and the see-through look the player's camera
// asks for.
class Obstacle : public Component {
public:
    Ref<HoleController> hole; // the hole that claimed it first
    int point = 1;
    float size = 0.0f;
    std::shared_ptr<Material> obstacleMat;
    Ref<MeshRenderer> obstacleMesh;
    std::vector<Ref<MeshRenderer>> obstacleMeshes;
    Ref<SplinePathFollower> pathFollower;
    Ref<CharacterController> character;
    Ref<Collider> boxCollider;
    Ref<Rigidbody> rigBody;
    bool isInvisible = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    void OnCollisionEnter(const Collision& collision) override;

    int GetPoint() const { return point; }
    // Diagonal of the ground footprint of the collider's bounds; low, wide objects (top below the
    // diagonal) count a third smaller.
    float GetSize();
    // World height of the top of the collider's bounds.
    float GetHeight() const;
    // See-through with `material` in every slot (none keeps the slots but still marks it).
    void SetNewMaterial(std::shared_ptr<Material> material);
    // Back to its own material in every slot.
    void SetOldMaterial();
    // Counted by a bottom sensor: it is on its way out and counts for nobody else.
    void MarkSwallowed() { swallowed = true; }
    bool IsSwallowed() const { return swallowed; }
    void SetInvisible(bool value) { isInvisible = value; }
    bool GetInvisible() const { return isInvisible; }

private:
    bool swallowed = false;
};
