/*
 * Builds canvases, images, texts, buttons, sliders and joysticks as scene objects whose components
 * are already wired to each other. The non-canvas builders start from one helper that creates the
 * object with a RectTransform and places it, then add graphics, and add any controlling component
 * last, when the parts it points to exist. Composite elements reuse the simpler builders for their
 * children. Siblings are drawn in child order, so the order of creation decides what lies on top.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {
// The RectTransform goes on first, so the graphics and controls that a builder adds afterwards
// find the object already placed.
RectTransform* NewRect(Transform* parent, const std::string& name, const UiPlace& place) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->Place(place.preset, place.position, place.size);
    return rt;
}
} // namespace

GameObject* UiFactory::CreateCanvas(const std::string& name, Vector2 referenceResolution, float match,
                                    int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->referenceResolution = referenceResolution;
    scaler->matchWidthOrHeight = match;
    auto* canvas = go->AddComponent<::Canvas>();
    canvas->sortingOrder = sortingOrder;
    // UiSystem::Layout repeats this fit; doing it here as well means elements built straight after
    // the call need not wait for that. The scaler is filled in beforehand.
    canvas->FitScreen(Vector2{static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
    return go;
}

// The canvas has already been fitted once with the default scale mode, so it must be fitted again
// after the mode changes.
GameObject* UiFactory::CreateFittedCanvas(const std::string& name, Vector2 referenceResolution, int sortingOrder) {
    GameObject* go = CreateCanvas(name, referenceResolution, 0.0f, sortingOrder);
    go->GetComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::FitReference;
    go->GetComponent<::Canvas>()->FitScreen(
        Vector2{static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
    return go;
}

RectTransform* UiFactory::CreateRect(Transform* parent, const std::string& name, const UiPlace& place) {
    return NewRect(parent, name, place);
}

Image* UiFactory::CreateImage(Transform* parent, const std::string& name, SpriteId sprite, const UiPlace& place,
                              Vector4 color) {
    RectTransform* rt = NewRect(parent, name, place);
    auto* image = rt->GetGameObject()->AddComponent<::Image>();
    image->sprite = SpriteSheet::Default().Get(sprite);
    image->color = color;
    // The icons are painted in square cells; without this an oblong place would stretch them.
    image->preserveAspect = true;
    return image;
}

Image* UiFactory::CreatePanel(Transform* parent, const std::string& name, const UiPlace& place, Vector4 color) {
    RectTransform* rt = NewRect(parent, name, place);
    auto* image = rt->GetGameObject()->AddComponent<::Image>();
    image->sprite = SpriteSheet::Default().Get(SpriteId::Panel);
    // Slicing keeps the rounded corners in shape at different panel sizes, so the aspect is left
    // free and the panel fills its place.
    image->type = ::Image::Type::Sliced;
    image->color = color;
    return image;
}

Text* UiFactory::CreateText(Transform* parent, const std::string& name, const std::string& text, float fontSize,
                            const UiPlace& place, Vector4 color, TextAnchor alignment, bool bold) {
    RectTransform* rt = NewRect(parent, name, place);
    auto* label = rt->GetGameObject()->AddComponent<::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // Bold selects a separate font for the whole label, with no tag added to the text.
    label->font = bold ? Font::DefaultBold() : Font::Default();
    return label;
}

Button* UiFactory::CreateButton(Transform* parent, const std::string& name, const std::string& label,
                                const UiPlace& place, Vector4 color, Vector4 labelColor) {
    return CreateLabelledButton(parent, name, label, place, color, labelColor).button;
}

UiFactory::LabelledButton UiFactory::CreateLabelledButton(Transform* parent, const std::string& name,
                                                          const std::string& label, const UiPlace& place, Vector4 color,
                                                          Vector4 labelColor) {
    RectTransform* rt = NewRect(parent, name, place);
    GameObject* go = rt->GetGameObject();
    auto* image = go->AddComponent<::Image>();
    image->sprite = SpriteSheet::Default().Get(SpriteId::Button);
    image->type = ::Image::Type::Sliced;
    // Low buttons get smaller corners: a height of 75 gives 0.5, and from 150 upwards the scale
    // stays 1. This reads size.y as the height, which holds for presets that do not stretch.
    image->borderScale = std::min(1.0f, place.size.y / 150.0f);
    image->color = color;
    LabelledButton made;
    made.button = go->AddComponent<::Button>();
    made.button->targetGraphic = image;
    if (!label.empty()) {
        // For a height of 130 the font size is 54.6 and the label sits 3.9 units higher, away from
        // the sprite's lower lip. The width is 24 units less than the button's, which keeps the
        // text off the rounded ends.
        made.label = CreateText(go->GetTransform(), "Text", label, place.size.y * 0.42f,
                                UiPlace{AnchorPreset::Stretch, {0.0f, place.size.y * 0.03f}, {-24.0f, 0.0f}},
                                labelColor, TextAnchor::MiddleCenter, true);
        made.label->outlineColor = Vector4{0.0f, 0.0f, 0.0f, 0.35f};
        // A long label stays on one line and shrinks instead, no further than the text's
        // minFontSize.
        made.label->wrap = false;
        made.label->bestFit = true;
    }
    return made;
}

Slider* UiFactory::CreateSlider(Transform* parent, const std::string& name, const UiPlace& place, Vector4 trackColor,
                                Vector4 fillColor, float minValue, float maxValue) {
    RectTransform* rt = NewRect(parent, name, place);
    GameObject* go = rt->GetGameObject();
    // The gap between track and fill: a height of 50 gives 6, while a height of 30 would give 3.6
    // and is raised to 4.
    float inset = std::max(4.0f, place.size.y * 0.12f);
    float slice = std::min(1.0f, place.size.y / 100.0f);
    auto* track =
        CreatePanel(go->GetTransform(), "Background", UiPlace{AnchorPreset::Stretch, {0, 0}, {0, 0}}, trackColor);
    track->borderScale = slice;
    // The size delta takes one inset off at both ends of each axis. The fill is anchored inside
    // this area, so a full slider still keeps the gap.
    RectTransform* area =
        NewRect(go->GetTransform(), "Fill Area", UiPlace{AnchorPreset::Stretch, {0, 0}, {-2 * inset, -2 * inset}});
    auto* fill = CreatePanel(area->GetTransform(), "Fill", UiPlace{AnchorPreset::Stretch, {0, 0}, {0, 0}}, fillColor);
    fill->borderScale = slice * 0.8f;
    // The slider sits on the parent of the track and fill, so a touch on either climbs to it in
    // UiSystem::HandlerAt.
    auto* slider = go->AddComponent<::Slider>();
    slider->minValue = minValue;
    slider->maxValue = maxValue;
    slider->fillRect = fill->GetRectTransform();
    // The range must be set before the value, which is clamped to it: with a range of 10 to 20,
    // the initial 0 lies outside.
    slider->SetValueWithoutNotify(minValue);
    return slider;
}

FloatingJoystick* UiFactory::CreateJoystick(Transform* parent, const std::string& name, float radius) {
    RectTransform* zone = NewRect(parent, name, UiPlace{AnchorPreset::Stretch, {0, 0}, {0, 0}});
    GameObject* go = zone->GetGameObject();
    auto* ring =
        CreateImage(go->GetTransform(), "Background", SpriteId::Ring,
                    UiPlace{AnchorPreset::Center, {0, 0}, Vector2{radius * 2}}, Vector4{1.0f, 1.0f, 1.0f, 0.85f});
    // The knob is a child of the ring, so it moves and hides with it. A radius of 160 makes the
    // ring 320 wide and the knob 144.
    auto* knob =
        CreateImage(ring->GetTransform(), "Handle", SpriteId::Circle,
                    UiPlace{AnchorPreset::Center, {0, 0}, Vector2{radius * 0.9f}}, Vector4{1.0f, 1.0f, 1.0f, 0.95f});
    // UiSystem offers a touch to a joystick only when the raycast hits nothing, so the joystick's
    // own pictures stay out of raycasts.
    ring->raycastTarget = knob->raycastTarget = false;
    auto* joystick = go->AddComponent<FloatingJoystick>();
    joystick->background = ring->GetRectTransform();
    joystick->handle = knob->GetRectTransform();
    ring->GetGameObject()->SetActive(false); // shown while a finger holds the stick
    return joystick;
}
