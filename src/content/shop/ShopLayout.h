#pragma once

class Button;
class ShopManager;
class Transform;

// The shop screen on the home canvas: a sliding panel with three tab buttons and a grid page per tab,
// the item templates at "UI/ShopItem/{Hole,Effect,World}" and the tables of the shop asset. The shop
// starts closed; `ShopManager::Open()` slides it in.
namespace ShopLayout {
void RegisterTemplates();
struct Built {
    ShopManager* shop = nullptr;
    Button* close = nullptr; // the home screen adds its own part to closing
};
Built Build(Transform* canvas);
} // namespace ShopLayout
