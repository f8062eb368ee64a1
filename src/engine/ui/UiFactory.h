#pragma once

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/TextLayout.h"

#include <string>

class GameObject;
class Transform;
class Image;
class Text;
class Button;
class Slider;
class FloatingJoystick;

// Where an element goes: an anchor preset, the anchored position and the size (for Stretch, the
// size is the size delta: negative values inset it from the parent).
struct UiPlace {
    AnchorPreset preset = AnchorPreset::Center;
    Vector2 position{0.0f};
    Vector2 size{100.0f};
};

// Builds the usual elements in one call each, with the game's look (rounded panels, shaded
// buttons, DejaVu texts). Every element is a scene object with a RectTransform under `parent`:
//
//   Transform* hud = UiFactory::CreateCanvas("HUD", {1080, 1920})->GetTransform();
//   FloatingJoystick* stick = UiFactory::CreateJoystick(hud);            // first: under everything
//   Image* dialog = UiFactory::CreatePanel(hud, "Dialog", {AnchorPreset::Center, {0, 0}, {800, 600}},
//                                          Vector4{1, 0.97f, 0.92f, 1});
//   Text* title = UiFactory::CreateText(dialog->GetTransform(), "Title", "Time out <sprite=0>", 56,
//                                       {AnchorPreset::Top, {0, -40}, {700, 90}}, Vector4{0.2f, 0.2f, 0.3f, 1});
//   Button* ok = UiFactory::CreateButton(dialog->GetTransform(), "Ok", "OK",
//                                        {AnchorPreset::Bottom, {0, 40}, {360, 130}}, Vector4{0.26f, 0.77f, 0.39f, 1});
//   ok->onClick.AddListener([] { Debug::Log("ok"); });
//
// Decorations (images, texts, panels that hold nothing to press) let touches through; a modal layer
// with nothing to press (a dialog's dimming) sets `blocksTouches`.
class UiFactory {
public:
    // A button and its label, for builders that go on to dress the label.
    struct LabelledButton {
        Button* button = nullptr;
        Text* label = nullptr; // null for a button made without a label
    };

    // A root canvas scaled from a reference resolution, matching width (0) or height (1).
    static GameObject* CreateCanvas(const std::string& name, Vector2 referenceResolution = {1080.0f, 1920.0f},
                                    float matchWidthOrHeight = 0.0f, int sortingOrder = 0);
    // A root canvas in which the whole reference resolution always fits (CanvasScaler::FitReference):
    // the screens laid out for an upright phone, kept whole on any shape of screen.
    static GameObject* CreateFittedCanvas(const std::string& name, Vector2 referenceResolution, int sortingOrder);
    static RectTransform* CreateRect(Transform* parent, const std::string& name, const UiPlace& place);
    static Image* CreateImage(Transform* parent, const std::string& name, SpriteId sprite, const UiPlace& place,
                              Vector4 color = Vector4{1.0f});
    // A rounded, sliced panel.
    static Image* CreatePanel(Transform* parent, const std::string& name, const UiPlace& place, Vector4 color);
    static Text* CreateText(Transform* parent, const std::string& name, const std::string& text, float fontSize,
                            const UiPlace& place, Vector4 color = Vector4{1.0f},
                            TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false);
    // A shaded rounded button with a bold label child named "Text".
    static Button* CreateButton(Transform* parent, const std::string& name, const std::string& label,
                                const UiPlace& place, Vector4 color, Vector4 labelColor = Vector4{1.0f});
    static LabelledButton CreateLabelledButton(Transform* parent, const std::string& name, const std::string& label,
                                               const UiPlace& place, Vector4 color, Vector4 labelColor = Vector4{1.0f});
    // A track with a fill (children "Background", "Fill Area/Fill").
    static Slider* CreateSlider(Transform* parent, const std::string& name, const UiPlace& place, Vector4 trackColor,
                                Vector4 fillColor, float minValue = 0.0f, float maxValue = 1.0f);
    // A joystick whose zone fills `parent`; children "Background" (the ring) and "Background/Handle".
    static FloatingJoystick* CreateJoystick(Transform* parent, const std::string& name = "Joystick",
                                            float radius = 160.0f);
};
