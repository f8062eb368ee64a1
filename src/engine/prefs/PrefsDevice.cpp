/*
 * Gives PersistWrites an empty body, so callers need no platform check.
 */
#include "engine/prefs/PrefsDevice.h"

void PersistWrites() {}
