#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiFactory.h"

class GameObject;
class Image;
class Transform;

// The home screen's colours and the small layout helpers its builders share.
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

inline UiPlace At(AnchorPreset preset, Vector2 position, Vector2 size) {
    return UiPlace{preset, position, size};
}
inline UiPlace Fill() {
    return UiPlace{AnchorPreset::Stretch, Vector2{0.0f}, Vector2{0.0f}};
}
// A dimmed full-screen layer with a centred card, inactive; `root` is the layer, the card returned.
Image* Dialog(Transform* canvas, const char* name, const char* title, Vector2 cardSize, GameObject*& root);
} // namespace HomeStyle
