#include "services/save/PackedTime.h"

#include "engine/platform/WallClock.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

} // namespace

LocalDateTime LocalDateTime::Now() {
    using Tick = std::chrono::duration<int64_t, std::ratio<1, TICKS_PER_SECOND>>;
    int64_t utc =
        std::chrono::duration_cast<Tick>(WallClock::Now().time_since_epoch()).count() + PackedTime::UNIX_EPOCH_TICKS;
    return {utc + PackedTime::UtcOffsetAt(utc)};
}

LocalDateTime LocalDateTime::Today() {
    return Now().Date();
}

LocalDateTime LocalDateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                  std::chrono::day{static_cast<unsigned>(day)}};
    int64_t days = date.time_since_epoch().count() + PackedTime::UNIX_EPOCH_TICKS / TICKS_PER_DAY;
    int64_t seconds = int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
    return {days * TICKS_PER_DAY + seconds * TICKS_PER_SECOND};
}

int64_t PackedTime::UtcOffsetAt(int64_t utcTicks) {
    std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - UNIX_EPOCH_TICKS, LocalDateTime::TICKS_PER_SECOND));
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return 0;
    return int64_t{local.tm_gmtoff} * LocalDateTime::TICKS_PER_SECOND;
}

int64_t PackedTime::ToUtcTicks(LocalDateTime time) {
    // The offset must be the one in force at the instant itself, which is found by trying the offset at
    // the wall-clock reading and then the offset at the instant that gives.
    int64_t first = time.ticks - UtcOffsetAt(time.ticks);
    if (UtcOffsetAt(first) == time.ticks - first)
        return first;
    int64_t second = time.ticks - UtcOffsetAt(first);
    if (UtcOffsetAt(second) == time.ticks - second)
        return second;
    // A reading the clocks skipped when they went forward: it counts as that long after the change.
    return std::max(first, second);
}

int64_t PackedTime::Pack(LocalDateTime time) {
    int64_t utc = ToUtcTicks(time);
    if (utc < 0)
        utc += TICKS_CEILING;
    return static_cast<int64_t>((static_cast<uint64_t>(utc) & TICKS_MASK) | LOCAL_FLAG);
}

std::optional<LocalDateTime> PackedTime::Unpack(int64_t packed) {
    int64_t utc = static_cast<int64_t>(static_cast<uint64_t>(packed) & TICKS_MASK);
    // Undo the wrap of an instant before year 1 in universal time.
    if ((static_cast<uint64_t>(packed) & LOCAL_FLAG) && utc > LocalDateTime::MAX_TICKS)
        utc -= TICKS_CEILING;
    int64_t local = utc + UtcOffsetAt(utc);
    if (local < 0 || local > LocalDateTime::MAX_TICKS)
        return std::nullopt;
    return LocalDateTime{local};
}

std::string PackedTime::ToText(LocalDateTime time) {
    return std::to_string(Pack(time));
}

std::optional<LocalDateTime> PackedTime::FromText(std::string_view text) {
    int64_t packed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return Unpack(packed);
}
