#pragma once

#include "engine/core/Component.h"

#include <memory>

class Material;

// The player's progress towards the next size level, drawn as an arc: "_Arc2" is 360 at the start
// of a level and shrinks towards 0 as the level fills.
class RadialFillPoint : public Component {
public:
    std::shared_ptr<Material> radialFillMat; // shared: the angle carries over to the next match
    float currentPoint = 0.0f;
    float maxPoint = 0.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SetPoint(float current, float max) {
        currentPoint = current;
        maxPoint = max;
    }
};
