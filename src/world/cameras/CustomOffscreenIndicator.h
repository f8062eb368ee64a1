#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <limits>
#include <vector>

class Camera;
class CustomTarget;
class CustomIndicator;
class RectTransform;

// Keeps an arrow on the border of a centred rectangle covering `screenBoundOffset` of the screen,
// pointing from the centre towards the target, on screen or not. It shows while the holes may
// move and is placed after every frame update, with the camera where it is drawn.
class CustomOffscreenIndicator : public Component {
public:
    Ref<Camera> cam; // the main camera, taken when created
    Ref<CustomTarget> target;
    Ref<CustomIndicator> indicator;
    Ref<RectTransform> rectTransform; // set on the scene; not used
    float screenBoundOffset = 0.9f;
    // Arrows nearer each other than this (the HUD's units, both ways) are moved apart along the edge.
    float spacing = 0.0f;
    // The HUD's top bar (its units, from the top of the screen): the rectangle's top edge stays below it.
    float topBar = 0.0f;
    // The HUD's pieces in the top right corner (its units: across from the right edge, down from the
    // top; none when zero): an arrow that would stand there moves along its edge out of it.
    Vector2 topRightCorner{0.0f};
    static constexpr int MAX_SPREAD_STEPS = 8;
    Vector3 screenCentre{0.0f};
    Vector3 screenBounds{0.0f};

    void Awake() override;
    void LateUpdate() override;
    // The rectangle for the screen as it is now (a window resized or turned lays it out again).
    void FitScreen();

    // The camera's projection of a world point: pixels, z = depth in front of the camera.
    static Vector3 GetScreenPosition(const Camera* camera, const Vector3& worldPosition);
    // Moves the screen point onto the arrow rectangle and gives the arrow's angle in radians.
    static void GetArrowIndicatorPositionAndAngle(Vector3& screenPosition, float& angle, const Vector3& screenCentre,
                                                  const Vector3& screenBounds);
    static bool IsTargetVisible(const Vector3& screenPosition);
    // The place nearest `p` along the edge it stands on that keeps `gap` from every taken place (on
    // an edge too crowded for that, the one with the most room).
    // `alongMax` caps the place along the edge (short of a corner kept free).
    static Vector3 SpreadAlongEdge(Vector3 p, const std::vector<Vector3>& taken, float gap, const Vector3& centre,
                                   const Vector3& bounds, float alongMax = std::numeric_limits<float>::max());
    // Whether `p` stands on the rectangle's left or right edge rather than its top or bottom.
    static bool OnSideEdge(const Vector3& p, const Vector3& centre, const Vector3& bounds);
    // `p` moved along its edge out of the screen's top right `corner` (pixels), if it stood in it.
    static Vector3 KeepOutOfCorner(Vector3 p, Vector2 corner, const Vector3& centre, const Vector3& bounds);

private:
    bool reportedMissing = false;
};
