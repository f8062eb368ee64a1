/*
 * Keeps server time as an offset from the device clock: a report of 1060 at device time 1000
 * stores 60, and at 1005 CurrentTime gives 1065.
 */
#include "services/util/DateUtils.h"

#include "engine/platform/WallClock.h"

#include <chrono>

int64_t DateUtils::DeviceSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(WallClock::Now().time_since_epoch()).count();
}

void DateUtils::SetDeltaTime(int64_t serverCurrentTime) {
    DELTA_TIME = serverCurrentTime - DeviceSeconds();
}

int64_t DateUtils::CurrentTime() {
    return DeviceSeconds() + DELTA_TIME;
}
