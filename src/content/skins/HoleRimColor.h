#pragma once

#include "engine/core/Component.h"

// Keeps a hole's drawn opening in the hole's own colour (which the match hands out after the hole is
// built, and may change): copies HoleController::holeColor to HoleOpening::rimColor every frame.
class HoleRimColor : public Component {
public:
    void LateUpdate() override;
};
