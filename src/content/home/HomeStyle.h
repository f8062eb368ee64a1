#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiFactory.h"

class GameObject;
class Image;
class Transform;

// The game's one palette, and the small layout helpers the screens' builders share: the home screen,
// the match HUD and its result dialogs, the settings dialog and the service screens.
namespace HomeStyle {
inline const Vector4 DIM{0.0f, 0.0f, 0.0f, 0.6f};
inline const Vector4 CARD{0.13f, 0.15f, 0.22f, 0.96f};
inline const Vector4 LIGHT_CARD{0.98f, 0.97f, 0.93f, 1.0f};
inline const Vector4 INK{0.18f, 0.20f, 0.28f, 1.0f};
inline const Vector4 GREEN{0.20f, 0.72f, 0.33f, 1.0f};
inline const Vector4 ORANGE{0.96f, 0.56f, 0.12f, 1.0f};
inline const Vector4 PURPLE{0.55f, 0.33f, 0.90f, 1.0f};
inline const Vector4 BLUE{0.22f, 0.52f, 0.93f, 1.0f};
inline const Vector4 RED{0.90f, 0.28f, 0.25f, 1.0f};
inline const Vector4 GREY{0.45f, 0.48f, 0.55f, 1.0f};
inline const Vector4 GOLD{1.0f, 0.84f, 0.25f, 1.0f};
// A label's second line: white, a little faded.
inline const Vector4 SOFT{1.0f, 1.0f, 1.0f, 0.75f};

// Over the match the dim and the dialog cards let a little more of the town through.
inline const Vector4 HUD_DIM{0.0f, 0.0f, 0.0f, 0.55f};
inline const Vector4 HUD_CARD{0.13f, 0.15f, 0.22f, 0.94f};
// Behind what sits over the town: dark and dense enough that light pavement does not show through.
inline const Vector4 BACKING{0.07f, 0.08f, 0.13f, 0.82f};
// The result dialogs' cards hide the match that plays on behind them.
inline const Vector4 SOLID_CARD{0.13f, 0.15f, 0.22f, 1.0f};

// The local ad network's own look, apart from the game's.
inline const Vector4 AD_SHADE{0.04f, 0.05f, 0.09f, 0.96f};
inline const Vector4 AD_CARD{0.16f, 0.19f, 0.30f, 1.0f};
inline const Vector4 AD_BLUE{0.18f, 0.52f, 0.89f, 1.0f};
inline const Vector4 AD_PURPLE{0.55f, 0.27f, 0.75f, 1.0f};
inline const Vector4 AD_RED{0.86f, 0.25f, 0.25f, 1.0f};

inline UiPlace At(AnchorPreset preset, Vector2 position, Vector2 size) {
    return UiPlace{preset, position, size};
}
inline UiPlace Fill() {
    return UiPlace{AnchorPreset::Stretch, Vector2{0.0f}, Vector2{0.0f}};
}
// A dimmed full-screen layer with a centred card, inactive; `root` is the layer, the card returned.
Image* Dialog(Transform* canvas, const char* name, const char* title, Vector2 cardSize, GameObject*& root);
} // namespace HomeStyle
