/*
 * Formats times for the free-gem screens: a countdown from seconds, and a calendar date with time
 * of day from a tick count.
 */
#include "screens/freegems/CountdownText.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/format.h>

std::string CountdownText(double secondsLeft) {
    // A clock set back can make the saved anchor lie in the future, never a sign on screen.
    double t = std::max(secondsLeft, 0.0);
    // NaN passes through std::max unchanged, and converting NaN or infinity to an integer is
    // undefined, so both become zero before the casts.
    if (!std::isfinite(t))
        t = 0.0;
    long long whole = static_cast<long long>(std::floor(t));
    // 3725.9 seconds gives 1 hour, 62 % 60 = 2 minutes and 5 seconds, "01:02:05"; 90000 seconds
    // shows as "25:00:00".
    long long hours = whole / 3600;
    long long minutes = static_cast<long long>(std::floor(t / 60.0)) % 60;
    long long seconds = static_cast<long long>(std::floor(std::fmod(t, 60.0)));
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::string DateTimeText(LocalDateTime time) {
    using namespace std::chrono;
    int64_t days = time.ticks / LocalDateTime::TICKS_PER_DAY;
    int64_t secondOfDay = (time.ticks % LocalDateTime::TICKS_PER_DAY) / LocalDateTime::TICKS_PER_SECOND;
    // sys_days counts from 1970-01-01, so the days up to that date are taken off first.
    year_month_day date{
        sys_days{std::chrono::days{days - PackedTime::UNIX_EPOCH_TICKS / LocalDateTime::TICKS_PER_DAY}}};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), secondOfDay / 3600,
                       secondOfDay / 60 % 60, secondOfDay % 60);
}
