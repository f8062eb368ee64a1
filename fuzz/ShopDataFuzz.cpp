#include "screens/shop/ScriptableShopData.h"

#include "engine/core/Debug.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Any text either gives the three tabs, each row sold for a price from 0 (nothing for a row not on
// sale) and every look-up inside a table answering without a fault, or is refused with a reason and
// the tables left as they were.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Debug::SetConsoleEnabled(false), true);
    (void)quiet;
    ScriptableShopData::Tables tables;
    std::string error;
    if (!ScriptableShopData::Parse(std::string_view(reinterpret_cast<const char*>(data), size), tables, error)) {
        if (error.empty() ||
            tables.holes.GetItemCount() + tables.effects.GetItemCount() + tables.worlds.GetItemCount() != 0)
            std::abort();
        return 0;
    }
    for (const ScriptableShopData* table : {&tables.holes, &tables.effects, &tables.worlds})
        for (int id = -1; id <= table->GetItemCount(); id++) {
            bool inside = id >= 0 && id < table->GetItemCount();
            int price = table->GetPrice(id);
            if (inside && (price < 0 || (table->GetCurrency(id) == Currency::None && price != 0)))
                std::abort();
            (void)table->GetItem(id);
            (void)table->GetName(id);
            (void)table->GetItemIcon(id);
            (void)table->GetIconColor(id);
        }
    return 0;
}
