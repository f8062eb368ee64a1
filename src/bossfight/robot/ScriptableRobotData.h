#pragma once

#include "bossfight/robot/RobotLevelData.h"

#include <string>
#include <string_view>
#include <vector>

// The robot's levels, a data asset (assets/data/robot_data.json). Levels past the authored ones
// wrap onto them and grow stronger.
class ScriptableRobotData {
public:
    static constexpr const char* ASSET = "data/robot_data.json";
    static constexpr int HEALTH_PER_EXTRA_LEVEL = 2000;

    std::vector<RobotLevelData> robotLevels;

    // The entry of a saved robot level; past the authored levels (level mod max) + 1. None, with
    // "Robot level {0} null!!!", when there is no such entry.
    const RobotLevelData* GetRobotLevel(int level) const;
    // Full health: the entry's up to the authored levels, then the last authored level's plus 2000
    // for every level above it.
    int GetHealth(int level) const;
    std::shared_ptr<const Sprite> GetSkin(int level) const;

    // Reads {"robotLevels": [{"name": "...", "level": 1, "skin": "5a6f8c", "health": 2000}, ...]}; a
    // skin is the colour its texture is painted with. False with `error` describing the first fault;
    // `out` is left untouched then.
    static bool Parse(std::string_view json, ScriptableRobotData& out, std::string& error);
    // The game's table from the asset, read once. A missing or malformed asset logs one error line
    // and gives an empty table.
    static const ScriptableRobotData* Default();
};
