/*
 * Shows a button's state through tint, sprite and scale, and invokes onClick when it is clicked.
 * Pointer handlers set the pressed flag and call ApplyLook, which derives the look from that flag
 * and from IsInteractable, with disabled winning over pressed.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

void Button::Awake() {
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
    ApplyLook();
}

void Button::OnDisable() {
    // Undoes the shrink of a button that is disabled in the middle of a press.
    SetPressedScale(false);
    pressed = false;
}

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::InteractableOf(GetGameObject());
}

SelectableLook Button::CurrentLook() const {
    if (!IsInteractable())
        return SelectableLook::Disabled;
    return pressed ? SelectableLook::Pressed : SelectableLook::Normal;
}

void Button::ApplyLook() {
    SelectableLook look = CurrentLook();
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>(); // the image may have been added after the button
    if (Graphic* g = targetGraphic.Get()) {
        g->tint = look == SelectableLook::Disabled  ? colors.disabledColor
                  : look == SelectableLook::Pressed ? colors.pressedColor
                                                    : colors.normalColor;
        if (auto* image = dynamic_cast<Image*>(g); image && (pressedSprite || disabledSprite)) {
            // The normal sprite is taken once, before the first swap; reading it again later could
            // pick up the pressed or disabled one.
            if (!spriteRemembered) {
                normalSprite = image->sprite;
                spriteRemembered = true;
            }
            const Sprite* s = normalSprite;
            if (look == SelectableLook::Pressed && pressedSprite)
                s = pressedSprite;
            if (look == SelectableLook::Disabled && disabledSprite)
                s = disabledSprite;
            image->sprite = s;
        }
    }
    SetPressedScale(look == SelectableLook::Pressed);
}

void Button::SetPressedScale(bool on) {
    // The scaled flag keeps repeated calls from multiplying twice. Zero is ruled out because
    // release multiplies by the reciprocal: 0.9 on press, 1 / 0.9 on release.
    if (on == scaled || pressedScale == 1.0f || pressedScale <= 0.0f)
        return;
    Transform* t = GetTransform();
    t->SetLocalScale(t->GetLocalScale() * (on ? pressedScale : 1.0f / pressedScale));
    scaled = on;
}

void Button::OnPointerDown(PointerEventData&) {
    pressed = IsInteractable();
    ApplyLook();
}

void Button::OnPointerUp(PointerEventData&) {
    pressed = false;
    ApplyLook();
}

void Button::OnPointerClick(PointerEventData&) {
    // Checked again here because the button may have been disabled since the press.
    if (IsInteractable() && IsActiveAndEnabled())
        onClick.Invoke();
}
