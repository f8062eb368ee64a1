#pragma once

#include "world/hole/HoleLevelData.h"

#include <string>
#include <string_view>
#include <vector>

// The size-level table of the holes, a data asset (assets/data/hole_data.json).
class ScriptableHoleData {
public:
    static constexpr const char* ASSET = "data/hole_data.json";

    std::vector<HoleLevelData> holeLevels;

    int GetLength() const { return static_cast<int>(holeLevels.size()); }
    // The row of a level; past the end the last row; none (and "Hole null!!!") below 0 or when empty.
    const HoleLevelData* GetLevel(int level) const;
    int GetPoint(int level) const;
    float GetFactor(int level) const;

    // Reads {"holeLevels": [{"point": 0, "factor": 1.0}, ...]}. False with `error` describing the
    // first fault; `out` is left untouched then.
    static bool Parse(std::string_view json, ScriptableHoleData& out, std::string& error);
    // The game's table from the asset, read once. A missing or malformed asset logs one error line
    // and gives an empty table.
    static const ScriptableHoleData* Default();
};
