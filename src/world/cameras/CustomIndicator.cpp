/*
 * Passes rotations and alpha on to the widget's parts, skipping a part that is missing. Text and
 * arrow turn separately, so the text can stay upright while the arrow points.
 */
#include "world/cameras/CustomIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void CustomIndicator::Awake() {
    canvasGroup = GetComponent<CanvasGroup>();
}

void CustomIndicator::SetTextRotation(const Quaternion& rotation) {
    if (Text* t = text.Get())
        t->GetTransform()->SetRotation(rotation);
}

void CustomIndicator::SetArrowRotation(const Quaternion& rotation) {
    if (Image* a = arrow.Get())
        a->GetTransform()->SetRotation(rotation);
}

void CustomIndicator::SetCanvas(float alpha) {
    // An equal alpha is not written again, which suits a caller that sets it every frame.
    if (CanvasGroup* g = canvasGroup.Get(); g && g->alpha != alpha)
        g->alpha = alpha;
}
