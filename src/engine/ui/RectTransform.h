#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

#include <array>

// Common anchor placements: where in the parent an element hangs (its pivot goes to the same spot).
enum class AnchorPreset { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Stretch };

// The layout rectangle of a UI element, a companion of its Transform. Anchors are fractions of the
// parent's rectangle, the pivot a fraction of this one; the size is the anchors' span plus
// `sizeDelta`; the anchored position is the pivot's offset from the anchor point. The Transform's
// local position is the truth: tweens that move or scale the Transform just work, and the anchored
// position reads their result. When the parent's rectangle or the anchors change, the element keeps
// its anchored position.
class RectTransform : public Component {
public:
    Vector2 GetAnchorMin() const { return anchorMin; }
    Vector2 GetAnchorMax() const { return anchorMax; }
    Vector2 GetPivot() const { return pivot; }
    Vector2 GetSizeDelta() const { return sizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Sets the size delta so that the rectangle gets this size under the current anchors.
    void SetSize(Vector2 size);
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);

    // Anchors and pivot at a preset; Stretch fills the parent (inset on every side by `inset`).
    void SetPreset(AnchorPreset preset, float inset = 0.0f);
    // Preset, anchored position and size in one call: the usual way to place an element.
    void Place(AnchorPreset preset, Vector2 anchoredPosition, Vector2 size);

    // This element's rectangle in its own local space (the pivot is at the origin).
    Rect GetRect() const;
    Vector2 GetSize() const { return GetRect().Size(); }
    // Corners in world (screen pixel) space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a screen point (pixels, origin lower-left) falls inside the rectangle as drawn.
    bool ContainsScreenPoint(Vector2 screen) const;
    // The screen rectangle covering the drawn corners.
    Rect GetScreenRect() const;

    // Re-derives the local position after the parent's rectangle changed; children follow.
    void ApplyLayout();

    void Awake() override { ApplyLayout(); }

private:
    friend class Canvas;
    Vector2 AnchorReference() const;
    Rect ParentRect() const;
    void ApplySelf();
    void ApplyChildren();

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 sizeDelta{100.0f};
    Vector2 appliedReference{0.0f}; // the anchor point the local position was last measured from
    bool drivenByCanvas = false;    // a root canvas places itself over the screen
};
