/*
 * Keeps a text label standing over one hole on the HUD. Create builds an empty, hidden label and
 * ties it to the hole, and Paint fills in colour and words later. From then on LateUpdate alone
 * decides visibility: it projects the hole's far rim to the screen, moves the tag there and
 * switches the label on or off. IsShown and ScreenPosition only read back what LateUpdate left.
 */
#include "world/opponents/HoleNameTag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "world/cameras/CustomOffscreenIndicator.h"
#include "world/hole/HoleController.h"
#include "world/opponents/OpponentIndicator.h"
#include "world/state/MatchState.h"

HoleNameTag* HoleNameTag::Create(HoleController& hole, Transform* canvas) {
    RectTransform* rect = UiFactory::CreateRect(canvas, "NameTag " + std::to_string(hole.holeIndex),
                                                {AnchorPreset::Center, {0, 0}, {10, 10}});
    // Under every panel of the HUD: a name passing below the leaderboard or a button goes behind it.
    rect->GetTransform()->SetAsFirstSibling();
    auto* tag = rect->GetGameObject()->AddComponent<HoleNameTag>();
    tag->hole = &hole;
    tag->text =
        UiFactory::CreateText(rect->GetTransform(), "Name", "", NAME_SIZE,
                              {AnchorPreset::Center, {0, 0}, {OpponentIndicator::NAME_WIDTH + 60, NAME_SIZE + 10}},
                              Vector4{1.0f}, TextAnchor::MiddleCenter, true);
    tag->text->outlineColor = Vector4{0.0f, 0.0f, 0.0f, 0.9f};
    tag->text->outlineWidth = 3.0f;
    tag->text->GetGameObject()->SetActive(false);
    return tag;
}

void HoleNameTag::Paint(const Vector4& colour, const std::string& name) {
    if (Text* t = text.Get()) {
        t->color = Colors::LiftedTo(colour, OpponentIndicator::NAME_MIN_LUMINANCE);
        t->text = name;
    }
}

bool HoleNameTag::IsShown() const {
    Text* t = text.Get();
    return t && t->GetGameObject()->IsActiveSelf();
}

// While the label is hidden this is the place where it last showed, since LateUpdate moves the tag
// only for a visible point.
Vector3 HoleNameTag::ScreenPosition() const {
    return GetTransform()->GetPosition();
}

void HoleNameTag::LateUpdate() {
    Text* label = text.Get();
    if (!label)
        return;
    if (!cam)
        cam = Camera::Main();
    HoleController* h = hole.Get();
    MatchState* match = MatchState::instance.Get();
    bool show = h && cam && h->GetGameObject()->IsActiveInHierarchy() && !h->isDead && match && match->isMove;
    if (show) {
        // Over the far rim, so the name never covers the opening or what falls in.
        Vector3 at = h->GetTransform()->GetPosition() + Vector3{0.0f, 0.0f, h->OpeningRadius()};
        Vector3 screen = cam->WorldToScreenPoint(at);
        Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
        // LIFT is in canvas units and the point in pixels, so at a scale factor of 2 the name
        // rises 52 pixels. The visibility test below then judges the raised point, not the rim.
        screen.y += LIFT * (canvas ? canvas->GetScaleFactor() : 1.0f);
        show = CustomOffscreenIndicator::IsTargetVisible(screen);
        if (show)
            GetTransform()->SetPosition(Vector3{screen.x, screen.y, 0.0f});
    }
    // Only the child label is switched; the tag's own object stays active, so this method can
    // bring the name back.
    if (label->GetGameObject()->IsActiveSelf() != show)
        label->GetGameObject()->SetActive(show);
}
