#include "screens/shop/ScriptableShopData.h"

#include "engine/core/Debug.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Any text gives each tab's rows, a row that does not read kept in its place as one sold for nothing,
// and every look-up inside the table answers without a fault; nothing reaches the console.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Debug::SetConsoleEnabled(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* tab : {"holes", "effects", "worlds"}) {
        ScriptableShopData table = ScriptableShopData::FromJson(text, tab, "fuzz");
        for (int id = -1; id <= table.GetItemCount(); id++) {
            bool inside = id >= 0 && id < table.GetItemCount();
            int price = table.GetPrice(id);
            Currency currency = table.GetCurrency(id);
            if (inside && (price < 0 || (currency == Currency::None && price != 0)))
                std::abort();
            (void)table.GetItem(id);
            (void)table.GetName(id);
            (void)table.GetItemIcon(id);
            (void)table.GetIconColor(id);
        }
    }
    return 0;
}
