/*
 * Lines up the active children along one axis and can fit its own length to them. Apply walks the
 * items with a cursor, works out each one's upper-left corner and leaves anchors, size and
 * position to PlaceAt, which writes only values that differ.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> out;
    // Only the child's own active flag counts, so an inactive ancestor does not empty the list.
    for (Transform* child : GetTransform()->Children())
        if (child->GetGameObject()->IsActiveSelf())
            if (auto* rt = child->GetGameObject()->GetComponent<RectTransform>())
                out.push_back(rt);
    return out;
}

void LayoutGroup::PlaceAt(RectTransform* child, Vector2 corner, Vector2 size) {
    Vector2 topLeft{0.0f, 1.0f};
    if (child->GetAnchorMin() != topLeft || child->GetAnchorMax() != topLeft)
        child->SetAnchors(topLeft, topLeft);
    if (child->GetSize() != size)
        child->SetSize(size);
    child->ApplyLayout();
    Vector2 pivot = child->GetPivot();
    // Converts the upper-left corner to the pivot's position: corner (0, 0), size 100 x 40 and a
    // centred pivot give (50, -20).
    Vector2 target{corner.x + pivot.x * size.x, corner.y - (1.0f - pivot.y) * size.y};
    Transform* t = child->GetTransform();
    Vector3 local = t->GetLocalPosition();
    if (Vector2{local} != target)
        t->SetLocalPosition(Vector3{target, local.z});
}

void LayoutGroup::Apply() {
    auto* self = GetComponent<RectTransform>();
    if (!self)
        return;
    Rect r = self->GetRect();
    bool vertical = axis == Axis::Vertical;
    float inner = vertical ? r.width - padding.x - padding.y : r.height - padding.z - padding.w;
    float cursor = 0.0f;
    auto items = Items();
    for (RectTransform* child : items) {
        Vector2 size = child->GetSize();
        // A reference into size, so expanding the child below changes the size passed to PlaceAt.
        float& across = vertical ? size.x : size.y;
        if (expandChildren)
            across = inner;
        // Alignment 0 puts the child at the left or top, 0.5 in the middle and 1 at the far side;
        // an expanded child leaves no room to shift.
        float offset = (inner - across) * childAlignment;
        Vector2 corner = vertical ? Vector2{r.x + padding.x + offset, r.y + r.height - padding.z - cursor}
                                  : Vector2{r.x + padding.x + cursor, r.y + r.height - padding.z - offset};
        PlaceAt(child, corner, size);
        cursor += (vertical ? size.y : size.x) + spacing;
    }
    if (fitContent) {
        // The cursor ends one spacing too far: two children of 40 with spacing 10 leave it at 100,
        // so the content is 90 plus padding.
        float length =
            (items.empty() ? 0.0f : cursor - spacing) + (vertical ? padding.z + padding.w : padding.x + padding.y);
        Vector2 size = self->GetSize();
        (vertical ? size.y : size.x) = length;
        if (self->GetSize() != size)
            self->SetSize(size);
    }
}
