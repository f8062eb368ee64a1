#pragma once

// The three upgrades of the home panel; the value is also the item's position in the panel.
enum class UpgradeType { SizeUp = 0, Speed = 1, FortressPower = 2 };

inline constexpr int UPGRADE_TYPE_COUNT = 3;

// "SizeUp", "Speed", "FortressPower"; the number in decimal otherwise.
const char* UpgradeTypeName(UpgradeType type);
