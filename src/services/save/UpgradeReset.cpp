/*
 * Resets the upgrades held by DataGame, then zeroes its size, speed and power factors.
 */
#include "services/save/UpgradeReset.h"

#include "services/save/DataGame.h"

namespace UpgradeReset {
void AfterRobotDefeat() {
    DataGame::ResetUpgrade();
    DataGame::SetSizeUpFactor(0.0f);
    DataGame::SetSpeedFactor(0.0f);
    DataGame::SetPowerFactor(0.0f);
}
} // namespace UpgradeReset
