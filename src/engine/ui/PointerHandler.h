#pragma once

#include "engine/core/Math.h"

class GameObject;

// What a UI element learns about a pointer (the mouse or one finger).
struct PointerEventData {
    int pointerId = -1;
    Vector2 position{0.0f};        // screen pixels, origin lower-left
    Vector2 pressPosition{0.0f};   // where the press started
    GameObject* pressed = nullptr; // the object that took the press
};

// Implemented by components that react to pointers. The UI sends a press to every handler on the
// topmost hit object (or its nearest ancestor that has one), and the drag, release and click to the
// same object.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    // A handler that uses drags itself (a slider) keeps them from a scroll view around it.
    virtual bool HandlesDrag() const { return false; }
};

// Implemented by containers that scroll. Once a press travels past DRAG_THRESHOLD pixels it becomes
// a drag of the nearest one above the pressed element, and the press itself is let go (no click).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    static constexpr float DRAG_THRESHOLD = 12.0f;
};
