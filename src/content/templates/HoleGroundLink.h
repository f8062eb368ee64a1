#pragma once

#include "engine/core/Component.h"

// Joins a hole copied from a template to the level it lands in: its private ground copy takes the
// level's ground (the object named "Ground") and that ground's outline.
class HoleGroundLink : public Component {
public:
    static constexpr const char* GROUND_NAME = "Ground";

    void Awake() override;
};
