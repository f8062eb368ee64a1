#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {
// How far to move a span [lo, hi] inside a view [viewLo, viewHi] so that it leaves no gap:
// a larger span covers the view, a smaller one sits at the view's start (`alignHigh` for the top).
float Correction(float lo, float hi, float viewLo, float viewHi, bool alignHigh) {
    if (hi - lo <= viewHi - viewLo)
        return alignHigh ? viewHi - hi : viewLo - lo;
    if (lo > viewLo)
        return viewLo - lo;
    if (hi < viewHi)
        return viewHi - hi;
    return 0.0f;
}
} // namespace

void ScrollRect::OnDrag(PointerEventData& e) {
    ScrollBy(e.position - last);
    last = e.position;
}

void ScrollRect::ScrollBy(Vector2 screenDelta) {
    RectTransform* c = content.Get();
    RectTransform* view = GetComponent<RectTransform>();
    if (!c || !view || !IsActiveAndEnabled())
        return;
    Vector2 delta{horizontal ? screenDelta.x : 0.0f, vertical ? screenDelta.y : 0.0f};
    Rect moved = c->GetScreenRect();
    moved.x += delta.x;
    moved.y += delta.y;
    Rect v = view->GetScreenRect();
    if (horizontal)
        delta.x += Correction(moved.x, moved.x + moved.width, v.x, v.x + v.width, false);
    if (vertical)
        delta.y += Correction(moved.y, moved.y + moved.height, v.y, v.y + v.height, true);
    Transform* t = c->GetTransform();
    t->SetPosition(t->GetPosition() + Vector3{delta, 0.0f});
}
