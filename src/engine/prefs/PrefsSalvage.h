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

struct SalvageResult {
    std::vector<SalvagedRow> rows;
    // Values known or judged to have been on pages that could not be read.
    int lost = 0;
    // Some of `lost` is judged from unreadable pages, not counted.
    bool lostEstimated = false;
};

// The longest key a salvaged row may have; the game's own keys are a few dozen bytes.
inline constexpr size_t MAX_SALVAGED_KEY_BYTES = 256;

// Reads the saved values out of the bytes of a damaged store file without SQLite: every page that
// still parses as a page of the values table gives up its rows, and a page that does not (or that the
// header counts but the file has lost) is judged to have held the mean number of rows of the readable
// ones. Rows must have the store's exact shape (a key of printable UTF-8 text of at most
// MAX_SALVAGED_KEY_BYTES, type 0 to 2, a value of that type), so pages of another program's data give
// nothing and a damaged row counts as lost.
SalvageResult SalvagePrefsPages(std::string_view file);
