#include "world/hole/ScriptableHoleData.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Any text either gives a table that keeps every range, or is refused with a reason.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScriptableHoleData table;
    std::string error;
    if (!ScriptableHoleData::Parse(std::string_view(reinterpret_cast<const char*>(data), size), table, error)) {
        if (error.empty() || table.GetLength() != 0)
            std::abort();
        return 0;
    }
    double growth = 1.0;
    for (int i = 0; i < table.GetLength(); i++) {
        const HoleLevelData& row = table.holeLevels[i];
        if (row.point < 0 || (i > 0 && row.point < table.holeLevels[i - 1].point))
            std::abort();
        if (!std::isfinite(row.factor) || row.factor <= 0.0f || row.factor > ScriptableHoleData::MAX_FACTOR)
            std::abort();
        growth *= row.factor;
    }
    // The float copies of the factors may round up a little past the limit the doubles kept.
    if (table.GetLength() == 0 || growth > ScriptableHoleData::MAX_GROWTH * 1.0001)
        std::abort();
    return 0;
}
