#include "engine/audio/DriverMessages.h"

// The browser's audio writes nothing of its own.
void QuietDriverMessages(bool) {}
