#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

class RectTransform;

// A scrolling view: dragging anywhere on it (its buttons included) moves `content` along the
// allowed axes, kept so that the content never leaves a gap inside the view while it is larger
// than the view. Put a RectMask on the same object to clip the content to the view.
class ScrollRect : public Component, public IDragHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    void OnBeginDrag(PointerEventData& e) override { last = e.position; }
    void OnDrag(PointerEventData& e) override;
    // Moves the content by a screen offset (pixels), within the limits.
    void ScrollBy(Vector2 screenDelta);

private:
    Vector2 last{0.0f};
};
