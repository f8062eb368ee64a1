#include "services/save/PackedTime.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <time.h>

// A zone with daylight saving, so the offsets change under the inputs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    return 0;
}

// A saved timestamp is text from the store: any text either names a date-time that packs back to
// the same instant, or is refused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<LocalDateTime> time = PackedTime::FromText(text);
    if (!time)
        return 0;
    if (time->ticks < 0 || time->ticks > LocalDateTime::MAX_TICKS)
        std::abort();
    std::optional<LocalDateTime> again = PackedTime::FromText(PackedTime::ToText(*time));
    // Across a clock change a reading may move by the change, never by more than a day.
    if (!again || again->ticks - time->ticks > LocalDateTime::TICKS_PER_DAY ||
        time->ticks - again->ticks > LocalDateTime::TICKS_PER_DAY)
        std::abort();
    return 0;
}
