#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

class RectTransform;

// Stacks the active children one after another: top to bottom (Vertical) or left to right
// (Horizontal), `spacing` apart, inside `padding` (left, right, top, bottom). Across the stack a
// child sits at `childAlignment` (0 left or top, 0.5 middle, 1 right or bottom), or fills the width
// (height) with `expandChildren`. `fitContent` makes this element as long as its stack (a scroll
// view's content). Children keep their pivots, so scale tweens still pop them in place. The UI
// applies every group each frame; Apply does it at once.
class LayoutGroup : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    Axis axis = Axis::Vertical;
    float spacing = 0.0f;
    Vector4 padding{0.0f};
    float childAlignment = 0.5f;
    bool expandChildren = false;
    bool fitContent = false;

    virtual void Apply();

protected:
    // The children that take part, in sibling order.
    std::vector<RectTransform*> Items() const;
    // Puts a child's rectangle with its upper-left corner at `corner` (this element's local space).
    static void PlaceAt(RectTransform* child, Vector2 corner, Vector2 size);
};
