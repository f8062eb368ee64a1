#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PolygonCollider2D;

// Writes a circle of `pointToDraw` points into path 0 of a 2D outline: the hole's opening.
class DrawPolygonToCircle : public Component {
public:
    Ref<PolygonCollider2D> polyCollider;
    int pointToDraw = 60;
    float radius = 1.0f;

    void Start() override;
    void Draw();
};
