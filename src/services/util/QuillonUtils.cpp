/*
 * Builds the text without consulting a locale. FormatChip rounds to a whole number and groups its
 * digits by hand, while FormatCoin picks a suffix by size and leaves any fractional digits to
 * GeneralText.
 */
#include "services/util/QuillonUtils.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

std::string QuillonUtils::GeneralText(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the text's length comes from the end pointer it
    // returns.
    return std::string(buffer, result.ptr);
}

std::string QuillonUtils::FormatChip(float chip) {
    // Halves round away from zero, as the pattern does.
    double rounded = std::round(static_cast<double>(chip));
    // Tested after rounding: -0.4 rounds to negative zero, which is not below 0, and comes out as
    // "00" without a sign.
    bool negative = rounded < 0.0;
    std::string digits = fmt::format("{:.0f}", std::fabs(rounded));
    if (digits.size() < 2)
        digits.insert(0, 2 - digits.size(), '0');
    std::string grouped;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; i++) {
        // A comma goes in where the digits still to come are a multiple of three: for 1234567, n
        // is 7, so before index 1 and index 4.
        if (i > 0 && (n - i) % 3 == 0)
            grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return negative ? "-" + grouped : grouped;
}

std::string QuillonUtils::FormatCoin(float coin) {
    if (coin >= 1000000.0f) {
        if (std::fmod(coin, 1000000.0f) == 0.0f)
            return fmt::format("{:.0f}M", coin / 1000000.0f);
        // The cast to int cuts off instead of rounding: 1239999 gives 123.9999, then 123, then
        // "1.23M".
        float truncated = static_cast<float>(static_cast<int>(coin / 1000000.0f * 100.0f)) / 100.0f;
        return GeneralText(truncated) + "M";
    }
    if (coin >= 1000.0f) {
        if (std::fmod(coin, 1000.0f) == 0.0f)
            return fmt::format("{:.0f}K", coin / 1000.0f);
        return GeneralText(coin / 1000.0f * 100.0f / 100.0f) + "K";
    }
    return GeneralText(coin);
}
