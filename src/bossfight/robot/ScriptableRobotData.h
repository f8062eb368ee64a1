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
    // A level's full health stays well inside what the fortress's damage and the result's share can
    // count, also for every level above the authored ones.
    static constexpr int MAX_HEALTH = 1000000;
    static constexpr size_t MAX_NAME_BYTES = 64;

    std::vector<RobotLevelData> robotLevels;

    // The entry of a saved robot level; past the authored levels (level mod max) + 1. None, with
    // "Robot level {0} null!!!", when there is no such entry.
    const RobotLevelData* GetRobotLevel(int level) const;
    // Full health: the entry's up to the authored levels, then the last authored level's plus 2000
    // for every level above it.
    int GetHealth(int level) const;
    std::shared_ptr<const Sprite> GetSkin(int level) const;

    // Reads {"robotLevels": [{"name": "...", "level": 1, "skin": "5a6f8c", "health": 2000}, ...]}: one
    // entry for each authored level from 1 to ROBOT_MAX_LEVEL, health from 1 to MAX_HEALTH; a skin is
    // the colour its texture is painted with. False with `error` describing the first fault; `out` is
    // left untouched then.
    static bool Parse(std::string_view json, ScriptableRobotData& out, std::string& error);
    // The table at `path`, or the built-in one with an error line naming the file and the fault.
    static ScriptableRobotData Load(const std::string& path);
    // The copy of the shipped asset built into the program.
    static const ScriptableRobotData& Builtin();
    // The game's table from the asset, read once.
    static const ScriptableRobotData* Default();
};
