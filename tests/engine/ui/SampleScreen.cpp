/*
 * Builds a fixed screen under the given canvas: two full-screen backdrops, two counters and a
 * centred dialog that is the parent of the remaining elements or of their holders. Offsets are
 * relative to the parent's anchor and y grows upwards, so rows further down the dialog have more
 * negative values. Build hands back three buttons for the caller to inspect or press; the other
 * elements stay reachable through the canvas alone.
 */
#include "SampleScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {
// Takes 0xRRGGBB and scales each byte to 0..1: 0xFF8A1F gives 1.0, about 0.54 and about 0.12.
// Alpha comes separately, so bits above the lower 24 are ignored.
Vector4 Hex(uint32_t rgb, float a = 1.0f) {
    return Vector4{((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}

// x is the one part of the placement that varies. Panels are 300 wide, so the calls with 40 and
// 370 leave a gap of 30 between them.
void Counter(Transform* canvas, const char* name, SpriteId icon, const char* amount, float x) {
    Image* back =
        UiFactory::CreatePanel(canvas, name, {AnchorPreset::TopLeft, {x, -60}, {300, 96}}, Hex(0x000000, 0.45f));
    back->borderScale = 0.6f;
    UiFactory::CreateImage(back->GetTransform(), "Icon", icon, {AnchorPreset::Left, {8, 0}, {84, 84}});
    UiFactory::CreateText(back->GetTransform(), "Amount", amount, 50, {AnchorPreset::Right, {-20, 0}, {190, 90}},
                          Vector4{1.0f}, TextAnchor::MiddleRight, true);
}
} // namespace

SampleScreen SampleScreen::Build(Transform* canvas) {
    SampleScreen s;
    // Backdrops let pointers through to the joystick.
    Image* backdrop = UiFactory::CreateImage(canvas, "Backdrop", SpriteId::White,
                                             {AnchorPreset::Stretch, {0, 0}, {0, 0}}, Hex(0x2B3A55));
    // Keeping the sprite's aspect is switched off too, so that the image can fill a canvas of any
    // shape.
    backdrop->preserveAspect = backdrop->raycastTarget = false;
    // 0x2B3A55 averages (43 + 58 + 85) / 3 / 255, about 0.24; the 30 % black on top darkens it
    // further, which the screenshot's limit of 0.25 relies on for some margin.
    Image* shade = UiFactory::CreateImage(canvas, "Shade", SpriteId::White, {AnchorPreset::Stretch, {0, 0}, {0, 0}},
                                          Hex(0x000000, 0.3f));
    shade->preserveAspect = shade->raycastTarget = false;
    Counter(canvas, "Coins", SpriteId::Coin, "1,250", 40);
    Counter(canvas, "Gems", SpriteId::Gem, "38", 370);
    Transform* dialog =
        UiFactory::CreatePanel(canvas, "Dialog", {AnchorPreset::Center, {0, 120}, {900, 1080}}, Hex(0xFFF7EC))
            ->GetTransform();
    // The positive offset lifts the 140-high ribbon 50 above the dialog's top edge, leaving 90
    // overlapping it.
    Image* ribbon = UiFactory::CreatePanel(dialog, "Ribbon", {AnchorPreset::Top, {0, 50}, {700, 140}}, Hex(0xFF8A1F));
    UiFactory::CreateText(ribbon->GetTransform(), "Title", "VICTORY!", 72, {AnchorPreset::Stretch, {0, 4}, {0, 0}},
                          Vector4{1.0f}, TextAnchor::MiddleCenter, true)
        ->outlineColor = Hex(0x9A4300, 0.8f);
    UiFactory::CreateText(dialog, "Reward",
                          "You earned <color=#E39B00>250</color> <sprite=0> and <color=#D6338A>5</color> <sprite=1>\n"
                          "<color=#3A8DDE>Robot level 3</color> is next!",
                          48, {AnchorPreset::Top, {0, -170}, {820, 160}}, Hex(0x3A3347));

    Transform* icons =
        UiFactory::CreateRect(dialog, "Icons", {AnchorPreset::Top, {0, -330}, {820, 110}})->GetTransform();
    const SpriteId row[] = {SpriteId::Hand, SpriteId::ArrowLeft, SpriteId::ArrowUp,  SpriteId::Lock,
                            SpriteId::Tick, SpriteId::Robot,     SpriteId::Fortress, SpriteId::Star};
    // The step of 104 is a 96-wide icon plus a gap of 8, so offsets run from 6 to 734. The bound
    // is the length of row and has to change with it.
    for (int i = 0; i < 8; i++) {
        // The two arrows are tinted blue; the other icons get plain white.
        Vector4 tint = (row[i] == SpriteId::ArrowLeft || row[i] == SpriteId::ArrowUp) ? Hex(0x3A8DDE) : Vector4{1.0f};
        UiFactory::CreateImage(icons, "Icon", row[i], {AnchorPreset::Left, {i * 104.0f + 6, 0}, {96, 96}}, tint);
    }

    UiFactory::CreateText(dialog, "Progress label", "Fortress <b>65 %</b>", 40,
                          {AnchorPreset::Top, {0, -440}, {760, 60}}, Hex(0x3A3347), TextAnchor::MiddleLeft);
    Slider* bar = UiFactory::CreateSlider(dialog, "Progress", {AnchorPreset::Top, {0, -505}, {760, 56}}, Hex(0xD9CFC2),
                                          Hex(0x43C463), 0, 100);
    // On the 0 to 100 range this fills 65 %. The label above spells out the same number by hand,
    // so change both together.
    bar->SetValue(65);

    s.normal =
        UiFactory::CreateButton(dialog, "Claim", "CLAIM", {AnchorPreset::Top, {0, -640}, {560, 140}}, Hex(0x43C463));
    // Created like any other button; the caller has to hold a pointer on it to get the pressed
    // look.
    s.pressed = UiFactory::CreateButton(dialog, "Video", "<sprite=1> x2", {AnchorPreset::Top, {-150, -820}, {260, 130}},
                                        Hex(0x3A8DDE));
    s.disabled = UiFactory::CreateButton(dialog, "Locked", "LOCKED", {AnchorPreset::Top, {150, -820}, {260, 130}},
                                         Hex(0xFF8A1F));
    s.disabled->interactable = false;
    Image* close = UiFactory::CreateImage(dialog, "Close", SpriteId::Circle,
                                          {AnchorPreset::TopRight, {20, 20}, {96, 96}}, Hex(0xE5484D));
    // Adding a Button turns the plain circle image into something clickable; its cross is a
    // separate child image.
    close->GetGameObject()->AddComponent<Button>();
    UiFactory::CreateImage(close->GetTransform(), "Cross", SpriteId::Cross, {AnchorPreset::Center, {0, 0}, {64, 64}});
    return s;
}
