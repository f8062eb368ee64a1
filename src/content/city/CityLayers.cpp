#include "content/city/CityLayers.h"

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace CityLayers {

void Define() {
    Layers::Define(OBSTACLE_LAYER, OBSTACLE);
    Layers::Define(OBSTACLE_IN_HOLE_LAYER, OBSTACLE_IN_HOLE);
    Layers::Define(GROUND_LAYER, GROUND);
    Layers::Define(HOLE_LAYER, HOLE);
    if (!PhysicsWorld::Current())
        return;
    // Props at rest never touch each other (they stand apart and do not move), which keeps a thousand
    // of them out of each other's contact checks; claimed ones tumble against everything.
    Physics::IgnoreLayerCollision(OBSTACLE_LAYER, OBSTACLE_LAYER, true);
}

} // namespace CityLayers
