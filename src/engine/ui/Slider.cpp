/*
 * Keeps a number, its fill and handle, and its listeners in step. A press or drag becomes a
 * fraction of the track in DragTo, then passes through SetNormalizedValue and SetValue, which
 * clamps, moves the visuals and last tells the listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

// Accepts a range given backwards, and turns NaN or infinity into the lower bound.
float Slider::Clamp(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(std::isfinite(v) ? v : lo, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float old = value;
    SetValueWithoutNotify(v);
    // Compares the stored values, so dragging beyond an end or within one whole step stays silent.
    if (value != old)
        onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clamp(v);
    UpdateVisuals();
}

float Slider::GetNormalizedValue() const {
    // Equal ends would divide by zero. A reversed range works: from 10 to 0, 2.5 gives -7.5 / -10
    // = 0.75.
    return maxValue == minValue ? 0.0f : Mathf::Clamp01((value - minValue) / (maxValue - minValue));
}

bool Slider::IsInteractable() const {
    return interactable && CanvasGroup::InteractableOf(GetGameObject());
}

void Slider::UpdateVisuals() {
    float t = GetNormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // SetAnchors lays out the whole subtree again, so it is skipped when nothing moved.
        if (fill->GetAnchorMax().x != t || fill->GetAnchorMin() != Vector2{0.0f, 0.0f})
            fill->SetAnchors(Vector2{0.0f, 0.0f}, Vector2{t, 1.0f});
    }
    if (RectTransform* handle = handleRect.Get()) {
        if (handle->GetAnchorMin().x != t || handle->GetAnchorMax().x != t)
            handle->SetAnchors(Vector2{t, 0.0f}, Vector2{t, 1.0f});
    }
}

void Slider::DragTo(const PointerEventData& e) {
    if (!IsInteractable())
        return;
    // The fill stretches over its parent's rectangle: that is the track the pointer moves along.
    RectTransform* track = nullptr;
    if (RectTransform* fill = fillRect.Get())
        if (Transform* parent = fill->GetTransform()->GetParent())
            track = parent->GetGameObject()->GetComponent<RectTransform>();
    if (!track)
        track = GetComponent<RectTransform>();
    if (!track)
        return;
    Vector3 local = track->GetTransform()->InverseTransformPoint(Vector3{e.position, 0.0f});
    Rect r = track->GetRect();
    if (r.width <= 0.0f)
        return;
    // On a track 200 wide with a central pivot, r.x is -100, so a local x of 50 gives 0.75.
    SetNormalizedValue(Mathf::Clamp01((local.x - r.x) / r.width));
}
