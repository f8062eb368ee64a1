#pragma once

#include "services/save/PackedTime.h"

#include <string>

// "hh:mm:ss" for a countdown; a negative time left shows as "00:00:00". Hours are not wrapped at a day.
std::string CountdownText(double secondsLeft);
// A local date-time as "MM/dd/yyyy HH:mm:ss", for the log.
std::string DateTimeText(LocalDateTime time);
