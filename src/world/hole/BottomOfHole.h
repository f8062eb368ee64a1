#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Collider;
class HoleController;

// The sensor under a hole: an object that drops out of its bottom is counted for the hole and
// destroyed.
class BottomOfHole : public Component {
public:
    Ref<HoleController> hole;
    Ref<Collider> meshCollider;

    void Start() override;
    void OnTriggerExit(Collider* other) override;
};
