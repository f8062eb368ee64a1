#include "content/city/CityLayers.h"

#include "content/testlevel/TestLevel.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"

namespace CityLayers {

void Define() {
    // The same layers and rules as every level, so holes built for one work in all.
    if (PhysicsWorld::Current()) {
        TestLevel::ConfigurePhysics();
        return;
    }
    Layers::Define(OBSTACLE_LAYER, OBSTACLE);
    Layers::Define(OBSTACLE_IN_HOLE_LAYER, OBSTACLE_IN_HOLE);
    Layers::Define(GROUND_LAYER, GROUND);
    Layers::Define(HOLE_LAYER, HOLE);
}

} // namespace CityLayers
