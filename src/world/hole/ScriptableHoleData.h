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

    // A row's factor may grow a hole at most this many times, and all factors together at most
    // MAX_GROWTH times, so a hole's scale stays finite and on the level.
    static constexpr double MAX_FACTOR = 10.0;
    static constexpr double MAX_GROWTH = 1000.0;
    static constexpr int MAX_ROWS = 1000;

    // Reads {"holeLevels": [{"point": 0, "factor": 1.0}, ...]}: points whole numbers from 0 to the
    // integer limit, never below the previous row's; factors positive, finite and within the limits
    // above. False with `error` naming the first faulty field and why; `out` is left untouched then.
    static bool Parse(std::string_view json, ScriptableHoleData& out, std::string& error);
    // The table at `path`, or the built-in one after one error line naming the file, the field and
    // the reason when the file is missing, unreadable, not a file, malformed or out of range.
    static ScriptableHoleData Load(const std::string& path);
    // The table built into the program: the shipped asset as it was when the game was built.
    static const ScriptableHoleData& Builtin();
    // The game's table from the asset, read once.
    static const ScriptableHoleData* Default();
};
