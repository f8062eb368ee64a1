/*
 * Swaps ALSA's process-wide error handler for an empty one; null restores ALSA's default.
 */
#include "engine/audio/DriverMessages.h"

#include <alsa/asoundlib.h>

namespace {
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
} // namespace

void QuietDriverMessages(bool quiet) {
    snd_lib_error_set_handler(quiet ? QuietAlsa : nullptr);
}
