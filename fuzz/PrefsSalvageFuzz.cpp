#include "engine/prefs/PrefsSalvage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// A damaged store file is whatever bytes the disk left: reading its pages must stay inside them and
// give only rows of the store's shape.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SalvageResult result = SalvagePrefsPages(std::string_view(reinterpret_cast<const char*>(data), size));
    if (result.lost < 0)
        std::abort();
    for (const SalvagedRow& row : result.rows)
        if (row.type < 0 || row.type > 2)
            std::abort();
    // A queue's items go back into SQL under their table's name: only plain names may come out.
    for (const SalvagedItem& item : result.items)
        if (item.seq <= 0 || item.table.empty() || item.payload.size() > MAX_SALVAGED_ITEM_BYTES ||
            item.table.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") !=
                std::string::npos)
            std::abort();
    if (result.itemsLost < 0)
        std::abort();
    return 0;
}
