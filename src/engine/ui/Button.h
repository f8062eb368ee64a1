#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

class Graphic;
struct Sprite;

// The tints a selectable gives its target graphic in each look.
struct ColorBlock {
    Vector4 normalColor{1.0f};
    Vector4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Vector4 disabledColor{0.6f, 0.6f, 0.6f, 0.55f};
};

enum class SelectableLook { Normal, Pressed, Disabled };

// A pressable element. A click is a press and a release over the same button while it is
// interactable (its own flag and every canvas group above it); listeners run in the order added.
// The target graphic is tinted by the look; optional sprites replace its picture when pressed or
// disabled.
class Button : public Component, public IPointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic; // found on the same object when not set
    ColorBlock colors;
    float pressedScale = 1.0f; // below 1 the pressed look also shrinks the button (leave 1 on tweened buttons)
    const Sprite* pressedSprite = nullptr;
    const Sprite* disabledSprite = nullptr;
    UiEvent<> onClick;

    void Awake() override;
    void OnDisable() override;

    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }
    SelectableLook CurrentLook() const;
    // Applies the look to the target graphic; the UI calls it every frame before drawing.
    void ApplyLook();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

private:
    void SetPressedScale(bool on);
    bool pressed = false;
    bool scaled = false;
    const Sprite* normalSprite = nullptr;
    bool spriteRemembered = false;
};
