#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Collider;
class HoleController;
class Obstacle;

// The sensor under a hole: an object that drops out of its bottom is counted for the hole and
// destroyed. One of the hole's own objects that is already below the sensor without having left
// it there (it fell past in one step, or beside it after the hole moved on) is counted too.
class BottomOfHole : public Component {
public:
    Ref<HoleController> hole;
    Ref<Collider> meshCollider;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerExit(Collider* other) override;
    // Counts the object for its hole and destroys it.
    void Count(Obstacle* obstacle, HoleController* owner);
};
