/*
 * Keeps server time as an offset on the device clock: a server reporting 1000 at device second 940
 * stores 60, so at device second 950 CurrentTime gives 1010.
 */
#include "services/util/DateUtils.h"

#include "engine/platform/WallClock.h"
#include "services/session/SessionContext.h"

#include <chrono>

int64_t DateUtils::DeviceSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(WallClock::Now().time_since_epoch()).count();
}

void DateUtils::SetDeltaTime(int64_t serverCurrentTime) {
    SessionContext::Current().serverClockOffset = serverCurrentTime - DeviceSeconds();
}

int64_t DateUtils::CurrentTime() {
    return DeviceSeconds() + SessionContext::Current().serverClockOffset;
}
