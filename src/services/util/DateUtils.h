#pragma once

#include <cstdint>

// A clock in Unix seconds corrected to the last time a server reported its own (the offset is the
// session's).
class DateUtils {
public:
    static void SetDeltaTime(int64_t serverCurrentTime);
    static int64_t CurrentTime();
    // The device's clock in whole Unix seconds.
    static int64_t DeviceSeconds();
};
