#pragma once

// What a defeated robot does to the bought upgrades: every level back to 0, and the saved factors
// with them, so that no match (Battle included) runs on the factors of levels that are gone.
namespace UpgradeReset {
void AfterRobotDefeat();
} // namespace UpgradeReset
