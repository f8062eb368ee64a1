#include "content/city/CityLayers.h"

#include "engine/core/Layers.h"

namespace CityLayers {

void Define() {
    Layers::Define(OBSTACLE_LAYER, OBSTACLE);
    Layers::Define(OBSTACLE_IN_HOLE_LAYER, OBSTACLE_IN_HOLE);
    Layers::Define(GROUND_LAYER, GROUND);
    Layers::Define(HOLE_LAYER, HOLE);
}

} // namespace CityLayers
