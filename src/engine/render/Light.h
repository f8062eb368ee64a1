#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

// The sun: a directional light shining along its transform's +Z. The scene uses the first active one;
// without any, the renderer uses a default sun from the upper left.
class Light : public Component {
public:
    Color color{1.0f, 0.97f, 0.9f, 1.0f};
    float intensity = 1.0f;
    // Soft light from every side, added to the sunlit colour.
    Color ambientSky{0.62f, 0.68f, 0.8f, 1.0f};
    Color ambientGround{0.42f, 0.4f, 0.36f, 1.0f};
    float shadowStrength = 0.55f; // 0 = no shadows, 1 = black shadows
    bool castShadows = true;

    static Light* Sun();
};
