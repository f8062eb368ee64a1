#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

#include <vector>

// A round opening in the ground at its object's position: the renderer leaves the ground out inside
// it and draws a dark pit below, so whatever falls in stays visible; the edge gets a rim band in
// `rimColor`. The radius follows the object's X scale (`radiusPerScale` x lossy X scale) unless
// `fixedRadius` is set above 0.
class HoleOpening : public Component {
public:
    static constexpr int MAX_OPENINGS = 16; // the renderer cuts at most this many at once

    float radiusPerScale = 0.5f;
    float fixedRadius = 0.0f;
    Color rimColor{0.2f, 0.55f, 1.0f, 1.0f};
    float rimWidth = 0.12f; // fraction of the radius
    float depth = 6.0f;     // depth of the drawn pit

    float GetRadius() const;
    Vector3 GetCenter() const;

    // Every active opening, in the order they were enabled.
    static const std::vector<HoleOpening*>& All();

    void OnEnable() override;
    void OnDisable() override;
    ~HoleOpening() override;
};
