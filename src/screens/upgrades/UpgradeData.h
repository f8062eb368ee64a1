#pragma once

#include "screens/upgrades/UpgradeType.h"

#include <string>
#include <vector>

struct Sprite;

// One row of the upgrade table: the coin price of the next level is `prices[level]`, the last entry
// serving every higher level.
struct UpgradeData {
    std::string name;
    UpgradeType upgradeType = UpgradeType::SizeUp;
    const Sprite* icon = nullptr;
    float factor = 0.0f;
    std::vector<int> prices;
};
