#pragma once

#include "engine/core/Component.h"

#include <memory>

class Material;

// Scrolls a material's main texture (water, conveyor strips) by one tile every 1.5 seconds.
class ChangeMaterialOffset : public Component {
public:
    static constexpr float TILE_SECONDS = 1.5f;
    std::shared_ptr<Material> mat;
    float offset = 0.0f;

    void Update() override;
};
