/*
 * Returns the version text that the build supplies as a macro.
 */
#include "engine/core/BuildInfo.h"

std::string_view GameVersion() {
    return SINKHOLE_VERSION;
}
