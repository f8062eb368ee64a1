#include "bossfight/robot/ScriptableRobotData.h"
#include "services/save/DataGame.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Any text either gives a table with a level entry for every authored level, each with health, or is
// refused with a reason and the table left as it was.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScriptableRobotData table;
    std::string error;
    if (!ScriptableRobotData::Parse(std::string_view(reinterpret_cast<const char*>(data), size), table, error)) {
        if (error.empty() || !table.robotLevels.empty())
            std::abort();
        return 0;
    }
    for (const RobotLevelData& row : table.robotLevels)
        if (row.level < 1 || row.health <= 0 || !row.skin)
            std::abort();
    for (int level = 1; level <= DataGame::ROBOT_MAX_LEVEL; level++)
        if (!table.GetRobotLevel(level) || table.GetHealth(level) <= 0)
            std::abort();
    return 0;
}
