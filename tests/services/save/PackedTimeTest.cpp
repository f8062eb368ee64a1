/*
 * Checks the conversion between local times and the signed 64-bit number, written as decimal text,
 * in which they are saved. Packing shifts local ticks to universal time and sets bit 63 as the
 * mark of a local time; unpacking shifts back by the zone in force at that moment. Results
 * therefore depend on the process's time zone, which each test that needs one sets through a
 * scoped guard. The cases concentrate on clock changes, the ends of the calendar and malformed
 * text.
 */
#include "services/save/PackedTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Runs a test in a chosen time zone and puts the previous one back.
class TimeZone {
public:
    // The old value is copied into a string because setenv may invalidate the pointer getenv
    // returned. tzset must follow the change so that the C library's time functions use the new
    // zone.
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            previous = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (previous)
            setenv("TZ", previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, which differs from being set to an empty text; the
    // destructor then removes the variable instead of restoring one.
    std::optional<std::string> previous;
};

} // namespace

TEST(PackedTime, KnownLocalTimesPackToTheirStoredText) {
    struct Case {
        const char* zone;
        int year, month, day, hour, minute, second;
        const char* text;
    };
    // Universal-time ticks of the instant with bit 63 set, worked out independently of this code.
    const Case cases[] = {
        {"UTC", 2000, 1, 1, 0, 0, 0, "-8592549220854775808"},
        {"Asia/Ho_Chi_Minh", 2000, 1, 1, 0, 0, 0, "-8592549472854775808"},
        {"Asia/Kolkata", 1999, 12, 31, 23, 0, 0, "-8592549454854775808"},
        {"America/New_York", 2024, 7, 1, 12, 0, 0, "-8584817572854775808"},  // summer time
        {"America/New_York", 2024, 1, 15, 8, 30, 0, "-8584962814854775808"}, // winter time
        {"Australia/Adelaide", 2026, 12, 23, 23, 59, 59, "-8584035742864775808"},
    };
    for (const auto& c : cases) {
        // The guard must come before the conversions, which use the current zone. Midnight of 1
        // January 2000 in UTC is 630822816000000000 ticks; less 2^63 that is the first text. Ho
        // Chi Minh City is seven hours ahead, so its midnight is 252,000,000,000 ticks earlier and
        // the number is smaller by that much.
        TimeZone zone(c.zone);
        LocalDateTime time = LocalDateTime::FromDate(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(PackedTime::ToText(time), c.text) << c.zone;
        auto back = PackedTime::FromText(c.text);
        ASSERT_TRUE(back.has_value()) << c.zone;
        EXPECT_EQ(back->ticks, time.ticks) << c.zone;
    }
}

TEST(PackedTime, RoundTripsKeepTheLocalTimeToTheTick) {
    const char* zones[] = {"UTC", "Europe/Berlin", "America/Los_Angeles", "Pacific/Kiritimati", "Asia/Kathmandu"};
    // Chosen at awkward points: the Unix epoch, the last tick before Berlin's clocks jump forward,
    // an hour that repeats in autumn, one second past the range of 32-bit Unix time, and a date
    // near the end of year 9999 that still leaves room for the shift to universal time.
    const LocalDateTime times[] = {
        LocalDateTime::FromDate(1970, 1, 1),
        LocalDateTime{LocalDateTime::FromDate(2026, 3, 29, 1, 59, 59).ticks + 9'999'999},
        LocalDateTime::FromDate(2026, 10, 25, 2, 30, 0), // occurs twice in Berlin
        LocalDateTime::FromDate(2038, 1, 19, 3, 14, 8),
        LocalDateTime::FromDate(9999, 12, 30, 0, 0, 0),
    };
    for (const char* name : zones) {
        TimeZone zone(name);
        for (LocalDateTime time : times) {
            std::string text = PackedTime::ToText(time);
            // Bit 63 is the sign bit of the stored number, so every packed local time is negative.
            EXPECT_EQ(text.front(), '-') << "local times are marked by bit 63";
            auto back = PackedTime::FromText(text);
            ASSERT_TRUE(back.has_value()) << name << " " << text;
            EXPECT_EQ(back->ticks, time.ticks) << name << " " << text;
        }
    }
}

TEST(PackedTime, AnInstantBeforeYearOneInUniversalTimeWrapsAndComesBack) {
    // In this notation the sign is reversed: -9 means ahead of universal time. Three o'clock on
    // the first day is then six hours before year 1, giving negative universal ticks.
    TimeZone zone("JST-9"); // a fixed nine hours ahead of universal time
    LocalDateTime first = LocalDateTime::FromDate(1, 1, 1, 3, 0, 0);
    int64_t packed = PackedTime::Pack(first);
    // Six hours before year 1: the ticks wrap to 2^62 minus six hours, and bit 63 marks local time.
    int64_t sixHours = 6 * 3600 * LocalDateTime::TICKS_PER_SECOND;
    // Compared as unsigned numbers, because 2^63 does not fit in a signed 64-bit integer.
    EXPECT_EQ(static_cast<uint64_t>(packed), (1ull << 63) | ((1ull << 62) - static_cast<uint64_t>(sixHours)));
    auto back = PackedTime::Unpack(packed);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ticks, first.ticks);
}

TEST(PackedTime, AClockReadingSkippedInSpringCountsAsAfterTheChange) {
    TimeZone zone("Europe/Berlin");
    // On this day Berlin's clocks go from 02:00 straight to 03:00, so 02:30 never occurs. It packs
    // without failing and comes back an hour later as 03:30.
    auto back = PackedTime::Unpack(PackedTime::Pack(LocalDateTime::FromDate(2026, 3, 29, 2, 30, 0)));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ticks, LocalDateTime::FromDate(2026, 3, 29, 3, 30, 0).ticks);
}

TEST(PackedTime, TheInstantIsKeptWhenTheTimeZoneChanges) {
    std::string text;
    {
        // The inner block ends the first zone before the second begins. Noon in UTC is then read
        // seven hours ahead, as 19:00.
        TimeZone zone("UTC");
        text = PackedTime::ToText(LocalDateTime::FromDate(2026, 12, 23, 12, 0, 0));
    }
    TimeZone zone("Asia/Ho_Chi_Minh");
    auto back = PackedTime::FromText(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ticks, LocalDateTime::FromDate(2026, 12, 23, 19, 0, 0).ticks);
}

TEST(PackedTime, TextThatIsNoTimestampReadsAsNothing) {
    // The whole text must be one number that fits in 64 bits. A trailing letter, a leading space,
    // a fraction, a lone sign and twenty nines are all rejected.
    for (const char* text :
         {"", "abc", "-8592549220854775808x", " -8592549220854775808", "99999999999999999999", "1.5", "-"})
        EXPECT_FALSE(PackedTime::FromText(text).has_value()) << '"' << text << '"';
}

TEST(PackedTime, TodayIsTheMidnightBeforeNow) {
    TimeZone zone("America/New_York");
    LocalDateTime now = LocalDateTime::Now();
    LocalDateTime today = LocalDateTime::Today();
    EXPECT_EQ(today.ticks % LocalDateTime::TICKS_PER_DAY, 0);
    EXPECT_LE(today, now);
    EXPECT_LT(now.ticks - today.ticks, LocalDateTime::TICKS_PER_DAY + LocalDateTime::TICKS_PER_SECOND);
    // The local clock reads the universal clock shifted by the zone's offset (four or five hours here).
    auto utcSeconds = std::time(nullptr);
    // New York is four hours behind in summer and five in winter, so either is accepted. The five
    // seconds allow for the time between the two clock readings.
    double shift = static_cast<double>(utcSeconds) - now.SecondsSince(LocalDateTime::FromDate(1970, 1, 1));
    EXPECT_TRUE(std::abs(shift - 4 * 3600) < 5 || std::abs(shift - 5 * 3600) < 5) << shift;
}
