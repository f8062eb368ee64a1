/*
 * Derives a UI element's rectangle from its parent's, and keeps the Transform's local position in
 * step. Rectangles are not stored: GetRect asks ParentRect, which climbs the parents on each call.
 * The one remembered result is appliedReference, the anchor point already contained in the local
 * position. ApplySelf adds just the change of that point, which is why the anchored position
 * survives new anchors, pivots and parent sizes, and ApplyLayout then carries the update down to
 * the children.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace {
RectTransform* ParentRectTransform(const Component* c) {
    Transform* parent = c->GetTransform()->GetParent();
    return parent ? parent->GetGameObject()->GetComponent<RectTransform>() : nullptr;
}
} // namespace

// Without a parent RectTransform the result is empty, so anchors add nothing and the size is plain
// sizeDelta.
Rect RectTransform::ParentRect() const {
    RectTransform* parent = ParentRectTransform(this);
    return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    // With a parent 200 wide, anchors 0 to 1 and a sizeDelta of -20, the width is 180; a pivot of
    // 0.5 then puts x at -90.
    Vector2 size = ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    if (drivenByCanvas)
        return Vector2{0.0f};
    Rect parent = ParentRect();
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vector2 RectTransform::GetAnchoredPosition() const {
    // Subtracts the reference last applied, not a fresh one, because that is what the local
    // position still contains until the next ApplySelf.
    return Vector2{GetTransform()->GetLocalPosition()} - appliedReference;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    // Brings appliedReference up to date first; otherwise p would be measured from an outdated
    // anchor point.
    ApplySelf();
    Vector3 local = GetTransform()->GetLocalPosition();
    GetTransform()->SetLocalPosition(Vector3{appliedReference + p, local.z});
}

void RectTransform::ApplySelf() {
    Vector2 reference = AnchorReference();
    if (reference == appliedReference)
        return;
    Transform* t = GetTransform();
    Vector3 local = t->GetLocalPosition();
    // A canvas-driven element keeps its position, yet its reference is still recorded, as zero.
    if (!drivenByCanvas)
        t->SetLocalPosition(Vector3{Vector2{local} + (reference - appliedReference), local.z});
    appliedReference = reference;
}

void RectTransform::ApplyChildren() {
    for (Transform* child : GetTransform()->Children())
        if (auto* rt = child->GetGameObject()->GetComponent<RectTransform>())
            rt->ApplyLayout();
}

void RectTransform::ApplyLayout() {
    ApplySelf();
    ApplyChildren();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ApplySelf();
    anchorMin = min;
    anchorMax = max;
    ApplyLayout();
}

void RectTransform::SetPivot(Vector2 v) {
    ApplySelf();
    pivot = v;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    ApplySelf();
    sizeDelta = v;
    ApplyLayout();
}

void RectTransform::SetSize(Vector2 size) {
    // Solves GetRect's size formula for sizeDelta: 150 wide in a 200 wide parent with anchors 0 to
    // 1 stores -50. The size still follows later parent changes.
    SetSizeDelta(size - ParentRect().Size() * (anchorMax - anchorMin));
}

void RectTransform::SetPreset(AnchorPreset preset, float inset) {
    Vector2 a{0.5f};
    switch (preset) {
    case AnchorPreset::TopLeft:
        a = {0.0f, 1.0f};
        break;
    case AnchorPreset::Top:
        a = {0.5f, 1.0f};
        break;
    case AnchorPreset::TopRight:
        a = {1.0f, 1.0f};
        break;
    case AnchorPreset::Left:
        a = {0.0f, 0.5f};
        break;
    case AnchorPreset::Center:
        break;
    case AnchorPreset::Right:
        a = {1.0f, 0.5f};
        break;
    case AnchorPreset::BottomLeft:
        a = {0.0f, 0.0f};
        break;
    case AnchorPreset::Bottom:
        a = {0.5f, 0.0f};
        break;
    case AnchorPreset::BottomRight:
        a = {1.0f, 0.0f};
        break;
    case AnchorPreset::Stretch:
        ApplySelf();
        anchorMin = Vector2{0.0f};
        anchorMax = Vector2{1.0f};
        pivot = Vector2{0.5f};
        // An inset of 10 takes 20 off each dimension; the central pivot and zero anchored position
        // split that evenly between opposite sides.
        sizeDelta = Vector2{-2.0f * inset};
        ApplyLayout();
        SetAnchoredPosition(Vector2{0.0f});
        return;
    }
    ApplySelf();
    // Equal anchors span nothing, so the size becomes sizeDelta. Unlike Stretch, this path leaves
    // sizeDelta and the anchored position alone.
    anchorMin = anchorMax = pivot = a;
    ApplyLayout();
}

void RectTransform::Place(AnchorPreset preset, Vector2 anchoredPosition, Vector2 size) {
    // The preset goes first because SetSize depends on the anchors. For Stretch, `size` is a size
    // delta: {-20, -20} leaves 10 on each side.
    SetPreset(preset);
    if (preset == AnchorPreset::Stretch)
        SetSizeDelta(size);
    else
        SetSize(size);
    SetAnchoredPosition(anchoredPosition);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    Transform* t = GetTransform();
    return {t->TransformPoint({r.x, r.y, 0.0f}), t->TransformPoint({r.x, r.y + r.height, 0.0f}),
            t->TransformPoint({r.x + r.width, r.y + r.height, 0.0f}), t->TransformPoint({r.x + r.width, r.y, 0.0f})};
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector3 local = GetTransform()->InverseTransformPoint(Vector3{screen, GetTransform()->GetPosition().z});
    if (!std::isfinite(local.x) || !std::isfinite(local.y))
        return false; // scaled to nothing
    return GetRect().Contains(Vector2{local});
}

Rect RectTransform::GetScreenRect() const {
    auto corners = GetWorldCorners();
    Vector2 lo{corners[0]}, hi{corners[0]};
    // Compares all four corners, since a rotated or mirrored element no longer has its lower-left
    // corner first.
    for (const auto& c : corners) {
        lo = glm::min(lo, Vector2{c});
        hi = glm::max(hi, Vector2{c});
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
