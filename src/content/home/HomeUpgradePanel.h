#pragma once

class Transform;
class UpgradeManager;

// The upgrade panel of the home screen: three cards side by side above the mode carousel, each made
// from the item template "UI/ItemUpgrade", and the tutorial's hand and banner.
namespace HomeUpgradePanel {
inline constexpr int PIPS = 10;
inline constexpr const char* ITEM_TEMPLATE = "UI/ItemUpgrade";
void RegisterTemplates();
UpgradeManager* Build(Transform* canvas);
} // namespace HomeUpgradePanel
