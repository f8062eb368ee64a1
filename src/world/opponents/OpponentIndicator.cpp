/*
 * Builds the arrow widget for an object and colours it. HudCanvas finds the canvas to build on,
 * Create and CreateFor assemble the widget there, and Paint sets colour and name. A new widget is
 * white with an empty name, so the caller has to paint it afterwards. The returned
 * CustomOffscreenIndicator is the handle to the whole: it refers to the object's marker and to the
 * CustomIndicator that holds the arrow and the text, which is how Paint reaches them.
 */
#include "world/opponents/OpponentIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "world/cameras/CustomIndicator.h"
#include "world/cameras/CustomOffscreenIndicator.h"
#include "world/cameras/CustomTarget.h"
#include "world/opponents/HoleOpponentController.h"
#include "world/state/MatchContext.h"

Transform* OpponentIndicator::HudCanvas() {
    Transform* hud = MatchContext::Current().hudAnchor.Get();
    Canvas* canvas = hud ? hud->GetGameObject()->GetComponentInParent<Canvas>() : nullptr;
    while (canvas && !canvas->IsRoot()) {
        // The search goes on from the parent, because one from the canvas's own object could
        // return the same canvas and the climb would not end.
        Transform* up = canvas->GetTransform()->GetParent();
        canvas = up ? up->GetGameObject()->GetComponentInParent<Canvas>() : nullptr;
    }
    return canvas ? canvas->GetTransform() : nullptr;
}

CustomOffscreenIndicator* OpponentIndicator::Create(HoleOpponentController& hole, Transform* canvas) {
    return CreateFor(*hole.GetGameObject(), canvas, "Indicator " + std::to_string(hole.holeIndex));
}

CustomOffscreenIndicator* OpponentIndicator::CreateFor(GameObject& object, Transform* canvas,
                                                       const std::string& widgetName) {
    // A marker the object already carries is reused, so it does not gain a second one.
    auto* target = object.GetComponent<CustomTarget>();
    if (!target)
        target = object.AddComponent<CustomTarget>();
    RectTransform* rect =
        UiFactory::CreateRect(canvas, widgetName, {AnchorPreset::Center, {0, 0}, {ARROW_SIZE, ARROW_SIZE}});
    GameObject* widget = rect->GetGameObject();
    widget->AddComponent<CanvasGroup>();
    auto* indicator = widget->AddComponent<CustomIndicator>();
    indicator->arrow = UiFactory::CreateImage(widget->GetTransform(), "Arrow", SpriteId::ArrowRight,
                                              {AnchorPreset::Center, {0, 0}, {ARROW_SIZE, ARROW_SIZE}});
    // The name's centre lies 63 units below the arrow's (0.7 of 90), in a box of 170 by 40 units.
    indicator->text =
        UiFactory::CreateText(widget->GetTransform(), "Name", "", NAME_SIZE,
                              {AnchorPreset::Center, {0, -ARROW_SIZE * 0.7f}, {NAME_WIDTH, NAME_SIZE + 8}},
                              Vector4{1.0f}, TextAnchor::MiddleCenter, true);
    // A dark edge keeps the rival's colour readable on any ground.
    indicator->text->outlineColor = Vector4{0.0f, 0.0f, 0.0f, 0.85f};
    indicator->text->outlineWidth = 3.0f;
    auto* pointer = widget->AddComponent<CustomOffscreenIndicator>();
    // Room for the arrow with the name under it, and for the name's width along the top and bottom.
    pointer->spacing = NAME_WIDTH + 10.0f;
    // With the sizes in the header the top bar comes to 380 units and the top right corner to 545
    // by 787.5.
    pointer->topBar = TOP_BAR;
    pointer->topRightCorner = TOP_RIGHT;
    pointer->target = target;
    pointer->indicator = indicator;
    return pointer;
}

void OpponentIndicator::Paint(CustomOffscreenIndicator& indicator, const Vector4& colour, const std::string& name) {
    CustomIndicator* widget = indicator.indicator.Get();
    if (!widget)
        return;
    // The arrow takes the hole's colour unchanged; only the name is brightened for reading.
    if (Image* arrow = widget->arrow.Get())
        arrow->color = colour;
    if (Text* text = widget->text.Get()) {
        // The name in the hole's colour, lifted so that a navy or purple one reads under its dark edge.
        text->color = Colors::LiftedTo(colour, OpponentIndicator::NAME_MIN_LUMINANCE);
        text->text = name;
    }
}
