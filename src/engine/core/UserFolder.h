#pragma once

#include <filesystem>

// The game's folder of one XDG kind: `$<variable>/sinkhole` when that variable holds an absolute
// path (a relative one does not count, as the XDG rules say), else `~/<underHome>/sinkhole`; empty
// when there is no home either. UserFolder("XDG_STATE_HOME", ".local/state").
std::filesystem::path UserFolder(const char* variable, const char* underHome);
