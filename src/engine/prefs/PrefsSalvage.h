#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One saved value read straight from the pages of a store file.
struct SalvagedRow {
    std::string key;
    int type = 0; // the store's value type: 0 int, 1 float, 2 string
    int64_t integer = 0;
    double real = 0.0;
    bool isNull = false; // a float saved as NaN
    std::string text;
};

// One waiting item of a queue kept beside the values (see DurableQueue), read straight from the pages.
struct SalvagedItem {
    std::string table; // a plain name: letters, digits and underscores
    int64_t seq = 0;
    std::string payload;
};

struct SalvageResult {
    std::vector<SalvagedRow> rows;
    // The waiting items of every queue the file's list of tables still names, by table and sequence.
    std::vector<SalvagedItem> items;
    // Items known or judged to have been on queue pages that could not be read.
    int itemsLost = 0;
    bool itemsLostEstimated = false;
    // Values known or judged to have been on pages that could not be read.
    int lost = 0;
    // Some of `lost` is judged from unreadable pages, not counted.
    bool lostEstimated = false;
};

// The longest key a salvaged row may have; the game's own keys are a few dozen bytes.
inline constexpr size_t MAX_SALVAGED_KEY_BYTES = 256;
// The longest queue item kept; the game's records are a few hundred bytes.
inline constexpr size_t MAX_SALVAGED_ITEM_BYTES = 1 << 20;

// Reads the saved values out of the bytes of a damaged store file without SQLite: every page that
// still parses as a page of the values table gives up its rows, and a page that does not (or that the
// header counts but the file has lost) is judged to have held the mean number of rows of the readable
// ones. Rows must have the store's exact shape (a key of printable UTF-8 text of at most
// MAX_SALVAGED_KEY_BYTES, type 0 to 2, a value of that type), so pages of another program's data give
// nothing and a damaged row counts as lost.
// The queues' items are found from the file's list of tables (its first page): each table made as a
// queue makes it (DurableQueue::Schema) is read from its root down. Only pages reached so are read,
// so an item removed once sent is never brought back from a freed page; an item must be printable
// UTF-8 text of at most MAX_SALVAGED_ITEM_BYTES.
SalvageResult SalvagePrefsPages(std::string_view file);
