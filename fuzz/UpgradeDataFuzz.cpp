#include "screens/upgrades/ScriptableUpgradeData.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Any text either gives rows of a known type, a finite factor and prices from 0, or is refused with a
// reason and the table left as it was.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScriptableUpgradeData table;
    std::string error;
    if (!ScriptableUpgradeData::Parse(std::string_view(reinterpret_cast<const char*>(data), size), table, error)) {
        if (error.empty() || table.GetItemCount() != 0)
            std::abort();
        return 0;
    }
    for (int t = 0; t < UPGRADE_TYPE_COUNT; t++) {
        auto type = static_cast<UpgradeType>(t);
        const UpgradeData* row = table.GetUpgrade(type);
        if (!row)
            continue;
        if (row->prices.empty() || !std::isfinite(table.GetUpgradeFactor(type)))
            std::abort();
        for (int level = 0; level <= static_cast<int>(row->prices.size()) + 1; level++)
            if (table.GetPrice(type, level) < 0)
                std::abort();
    }
    return 0;
}
