/*
 * Turns one finger's drag, or the keyboard and pad when no finger holds the stick, into a steering
 * direction. PointerDown claims the pointer and makes the press point the centre, PointerMove
 * stores the offset as a fraction of the radius, and Release clears both on lifting or disabling.
 * Moves and releases of other pointers are ignored.
 */
#include "engine/ui/FloatingJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

void FloatingJoystick::Awake() {
    if (hideWhenReleased && background)
        background->GetGameObject()->SetActive(false);
}

Vector2 FloatingJoystick::Direction() const {
    if (!IsActiveAndEnabled())
        return Vector2{0.0f};
    if (IsHeld()) {
        float length = glm::length(input);
        // The dead zone only decides between zero and full length: with 0.1, a drag of 0.05 gives
        // zero and one of 0.3 gives a unit vector. The second test prevents a division by zero
        // when deadZone is negative.
        return length > deadZone && length > 0.0f ? input / length : Vector2{0.0f};
    }
    if (!keyboardAndPad)
        return Vector2{0.0f};
    Vector2 v = Input::GetMoveVector();
    float length = glm::length(v);
    return length > 0.0f ? v / length : Vector2{0.0f};
}

bool FloatingJoystick::ContainsScreenPoint(Vector2 screen) const {
    auto* rt = GetComponent<RectTransform>();
    return IsActiveAndEnabled() && rt && rt->ContainsScreenPoint(screen);
}

float FloatingJoystick::RadiusPixels() const {
    RectTransform* bg = background.Get();
    if (!bg)
        return 100.0f;
    Rect r = bg->GetScreenRect();
    // PointerMove divides by this radius, so it is kept at 1 pixel or more.
    return std::max(1.0f, r.width * 0.5f);
}

void FloatingJoystick::PointerDown(int pointer, Vector2 screen) {
    // The first finger keeps the stick until it is released; a second press changes nothing.
    if (IsHeld() || !IsActiveAndEnabled())
        return;
    pointerId = pointer;
    centre = screen;
    input = Vector2{0.0f};
    if (RectTransform* bg = background.Get()) {
        bg->GetGameObject()->SetActive(true);
        Vector3 p = bg->GetTransform()->GetPosition();
        bg->GetTransform()->SetPosition(Vector3{screen, p.z});
    }
    if (RectTransform* h = handle.Get())
        h->SetAnchoredPosition(Vector2{0.0f});
}

void FloatingJoystick::PointerMove(int pointer, Vector2 screen) {
    if (pointer != pointerId)
        return;
    Vector2 offset = (screen - centre) / RadiusPixels();
    float length = glm::length(offset);
    // Drags beyond the radius are cut to length 1: with radius 100, an offset of (150, 0) becomes
    // (1, 0).
    input = length > 1.0f ? offset / length : offset;
    if (RectTransform* h = handle.Get()) {
        RectTransform* bg = background.Get();
        // The handle is placed in the background's own units, not in the screen pixels the drag
        // was measured in.
        float radiusUnits = bg ? bg->GetRect().width * 0.5f : 100.0f;
        h->SetAnchoredPosition(input * radiusUnits * handleRange);
    }
}

void FloatingJoystick::PointerUp(int pointer) {
    if (pointer == pointerId)
        Release();
}

void FloatingJoystick::Release() {
    pointerId = NO_POINTER;
    input = Vector2{0.0f};
    if (RectTransform* h = handle.Get())
        h->SetAnchoredPosition(Vector2{0.0f});
    if (hideWhenReleased)
        if (RectTransform* bg = background.Get())
            bg->GetGameObject()->SetActive(false);
}
