#include "content/home/HomeStyle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace HomeStyle {
Image* Dialog(Transform* canvas, const char* name, const char* title, Vector2 cardSize, GameObject*& root) {
    Image* dim = UiFactory::CreateImage(canvas, name, SpriteId::White, Fill(), DIM);
    dim->preserveAspect = false; // the whole window, whatever its shape
    dim->blocksTouches = true;   // the home screen under an open dialog does not react
    root = dim->GetGameObject();
    Image* card = UiFactory::CreatePanel(dim->GetTransform(), "Card", At(AnchorPreset::Center, {0, 0}, cardSize), CARD);
    UiFactory::CreateText(card->GetTransform(), "Title", title, 72,
                          At(AnchorPreset::Top, {0, -70}, {cardSize.x - 60, 110}), GOLD, TextAnchor::MiddleCenter,
                          true);
    root->SetActive(false);
    return card;
}
} // namespace HomeStyle
