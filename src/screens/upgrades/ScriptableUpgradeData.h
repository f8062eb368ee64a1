#pragma once

#include "screens/upgrades/UpgradeData.h"

#include <string>
#include <string_view>
#include <vector>

// The upgrade table, a data asset (assets/data/upgrade_data.json). Look-ups take the first row of
// the asked type.
class ScriptableUpgradeData {
public:
    static constexpr const char* ASSET = "data/upgrade_data.json";
    // A level's factor is the row's times the level (at most 100): up to 1 keeps every factor the
    // hole, its speed and the fortress are multiplied by finite and within a hundredfold.
    static constexpr double MAX_FACTOR = 1.0;
    static constexpr size_t MAX_PRICES = 100;
    static constexpr size_t MAX_NAME_BYTES = 64;

    ScriptableUpgradeData() = default;
    explicit ScriptableUpgradeData(std::vector<UpgradeData> rows) : upgrades(std::move(rows)) {}

    int GetItemCount() const { return static_cast<int>(upgrades.size()); }
    // None, with "<type> Upgrade type not found!", when the table has no such row.
    const UpgradeData* GetUpgrade(UpgradeType type) const;
    const Sprite* GetIcon(UpgradeType type) const;
    float GetUpgradeFactor(UpgradeType type) const;  // 0 without the row
    int GetPrice(UpgradeType type, int level) const; // -1 without the row
    std::string GetName(UpgradeType type) const;     // "" without the row

    // Reads {"upgrades": [{"name": "Size", "upgradeType": "SizeUp", "icon": "Star", "factor": 0.1,
    // "prices": [100, 150]}, ...]}: one row of each type, a factor from 0 to MAX_FACTOR, 1 to
    // MAX_PRICES whole prices. False with `error` naming the first fault; `out` is left untouched.
    static bool Parse(std::string_view json, ScriptableUpgradeData& out, std::string& error);
    // The table at `path`, or the built-in one with an error line naming the file and the fault.
    static ScriptableUpgradeData Load(const std::string& path);
    // The copy of the shipped asset built into the program.
    static const ScriptableUpgradeData& Builtin();
    // The game's table from the asset, read once.
    static const ScriptableUpgradeData* Default();

private:
    const UpgradeData* Find(UpgradeType type) const;
    std::vector<UpgradeData> upgrades;
};
