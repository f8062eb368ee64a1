#pragma once

#include <string>

// Number texts for currency counters. The culture is the invariant one: "," groups thousands and
// "." separates decimals.
class QuillonUtils {
public:
    // At least two digits, thousands grouped, no decimals: 5 -> "05", 1234567 -> "1,234,567".
    static std::string FormatChip(float chip);
    // Millions as "M", thousands as "K": 2000000 -> "2M", 1234567 -> "1.23M", 1500 -> "1.5K", 999 -> "999".
    static std::string FormatCoin(float coin);
    // A float's shortest text that reads back as the same float, without trailing zeros.
    static std::string GeneralText(float value);
};
