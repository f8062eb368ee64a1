#pragma once

#include "engine/core/Layers.h"

// The physics layers and tags that holes and swallowable objects rely on; content defines the layers.
struct SwallowNames {
    static constexpr const char* OBSTACLE_LAYER = "Obstacle";
    static constexpr const char* OBSTACLE_IN_HOLE_LAYER = "ObstacleInHole";
    static constexpr const char* OBSTACLE_TAG = "Obstacle";
    static constexpr const char* HOLE_TAG = "Hole";
    static constexpr const char* HOLE_COLLIDER_TAG = "HoleCollider";

    static int ObstacleLayer() { return Layers::NameToLayer(OBSTACLE_LAYER); }
    static int ObstacleInHoleLayer() { return Layers::NameToLayer(OBSTACLE_IN_HOLE_LAYER); }
};
