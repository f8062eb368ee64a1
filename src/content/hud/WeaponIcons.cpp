/*
 * Decorates an existing weapon button with a backing disc and a tinted glyph, then narrows its
 * text to make room.
 */
#include "content/hud/WeaponIcons.h"

#include "content/kit/WeaponLooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

// The kind indexes both the glyph and the colour table, so one out of range leaves the button
// untouched. The count becomes 124 narrower than the button and moves 56 right, which puts its
// edges 118 from the left and 6 from the right.
void AddWeaponIcon(Button& button, int kind) {
    if (kind < 0 || kind >= WEAPON_TYPE_COUNT)
        return;
    Transform* t = button.GetTransform();
    Image* disc =
        UiFactory::CreateImage(t, "IconBacking", SpriteId::Circle, UiPlace{AnchorPreset::Left, {12, 0}, {88, 88}},
                               Vector4{0.12f, 0.1f, 0.16f, 0.85f});
    disc->raycastTarget = false;
    Image* glyph = UiFactory::CreateImage(
        disc->GetTransform(), "Icon", WeaponLooks::GLYPHS[static_cast<size_t>(kind)],
        UiPlace{AnchorPreset::Center, {0, 0}, {kind == 0 ? 40.0f : 64.0f, kind == 0 ? 40.0f : 64.0f}},
        WeaponLooks::COLORS[static_cast<size_t>(kind)]);
    glyph->raycastTarget = false;
    // The count keeps the right-hand part of the button.
    if (Text* count = button.GetComponentInChildren<Text>(true))
        if (auto* rect = count->GetComponent<RectTransform>())
            rect->Place(AnchorPreset::Stretch, Vector2{56.0f, 4.0f}, Vector2{-124.0f, 0.0f});
}
