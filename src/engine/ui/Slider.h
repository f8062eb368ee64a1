#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

class RectTransform;

// A value in [minValue, maxValue] shown by a fill (its right anchor follows the value) and an
// optional handle; dragging along it sets the value when it is interactable.
class Slider : public Component, public IPointerHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float GetValue() const { return value; }
    // Clamped to the range (and rounded with wholeNumbers); listeners hear of real changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float GetNormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }
    bool IsInteractable() const;

    void Awake() override { UpdateVisuals(); }
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& e) override { DragTo(e); }
    void OnDrag(PointerEventData& e) override { DragTo(e); }
    bool HandlesDrag() const override { return true; }

private:
    float Clamp(float v) const;
    void DragTo(const PointerEventData& e);
    float value = 0.0f;
};
