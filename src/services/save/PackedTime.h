#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A wall-clock date and time in the player's time zone, in 100-nanosecond ticks since midnight of
// 1 January of year 1: the unit of the saved timestamps.
struct LocalDateTime {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;
    // 31 December 9999, 23:59:59.9999999.
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    int64_t ticks = 0;

    static LocalDateTime Now();
    // Midnight at the start of today.
    static LocalDateTime Today();
    static LocalDateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Midnight at the start of this day.
    LocalDateTime Date() const { return {ticks - ticks % TICKS_PER_DAY}; }
    double SecondsSince(LocalDateTime earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / TICKS_PER_SECOND;
    }
    auto operator<=>(const LocalDateTime&) const = default;
};

// The saved form of a local date-time: one signed 64-bit number, kept as its decimal text. Bits 0 to 61
// hold the instant as universal-time ticks (a time before year 1 in universal time wraps by adding 2^62),
// bit 63 marks the value as local time, so the text is negative.
class PackedTime {
public:
    static constexpr uint64_t LOCAL_FLAG = 1ull << 63;
    static constexpr uint64_t TICKS_MASK = (1ull << 62) - 1;
    static constexpr int64_t TICKS_CEILING = 1ll << 62;
    // Ticks from 1 January of year 1 to 1 January 1970.
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    static int64_t Pack(LocalDateTime time);
    // Empty when the number names no date-time between years 1 and 9999.
    static std::optional<LocalDateTime> Unpack(int64_t packed);
    static std::string ToText(LocalDateTime time);
    // Empty for text that is not a whole number (the "" of a timestamp never saved) or names no date-time.
    static std::optional<LocalDateTime> FromText(std::string_view text);

    // The local time zone's offset from universal time at a universal-time instant, in ticks.
    static int64_t UtcOffsetAt(int64_t utcTicks);
    // The universal-time instant of a local wall-clock time.
    static int64_t ToUtcTicks(LocalDateTime time);
};
