#include "content/city/CityLayers.h"

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "world/hole/SwallowNames.h"

namespace CityLayers {

void ConfigurePhysics() {
    Layers::Define(OBSTACLE_LAYER, SwallowNames::OBSTACLE_LAYER);
    Layers::Define(OBSTACLE_IN_HOLE_LAYER, SwallowNames::OBSTACLE_IN_HOLE_LAYER);
    Layers::Define(GROUND_LAYER, GROUND);
    Layers::Define(HOLE_LAYER, HOLE);
    Layers::Define(HOLE_BODY_LAYER, HOLE_BODY);
    // Resting objects never push each other; hole parts ignore the grounds they cut; rims and
    // sensors only deal with objects already claimed.
    Physics::IgnoreLayerCollision(OBSTACLE_LAYER, OBSTACLE_LAYER, true);
    Physics::IgnoreLayerCollision(GROUND_LAYER, HOLE_LAYER, true);
    for (int other : {OBSTACLE_LAYER, GROUND_LAYER, HOLE_LAYER, HOLE_BODY_LAYER})
        Physics::IgnoreLayerCollision(HOLE_BODY_LAYER, other, true);
}

void Define() {
    // The same layers and rules as every level, so holes built for one work in all.
    if (PhysicsWorld::Current()) {
        ConfigurePhysics();
        return;
    }
    Layers::Define(OBSTACLE_LAYER, OBSTACLE);
    Layers::Define(OBSTACLE_IN_HOLE_LAYER, OBSTACLE_IN_HOLE);
    Layers::Define(GROUND_LAYER, GROUND);
    Layers::Define(HOLE_LAYER, HOLE);
}

} // namespace CityLayers
