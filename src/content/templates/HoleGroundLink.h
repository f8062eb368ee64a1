#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// Joins a hole copied from a template to the level it lands in: its private ground copy takes the
// level's ground (the object named "Ground"). The copy's outline is a square patch of that ground
// around the hole, kept under it as it moves: objects stand on the copy only while inside the
// hole's trigger, so a patch serves as well as the whole ground at a fraction of the cost.
class HoleGroundLink : public Component {
public:
    static constexpr const char* GROUND_NAME = "Ground";
    // The patch reaches this many hole radii (plus a margin) from the hole's centre.
    static constexpr float PATCH_RADII = 2.0f;
    static constexpr float PATCH_MARGIN = 4.0f;

    void Awake() override;
    // Runs before the ground copy rebuilds in the same physics step.
    void FixedUpdate() override;

private:
    uint64_t placedVersion = UINT64_MAX;
};
