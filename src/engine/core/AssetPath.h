#pragma once

#include <string>
#include <string_view>

// Where data assets live: $SINKHOLE_ASSETS, else share/sinkhole beside the installed program's bin
// folder, else "assets" beside or above the executable (a build tree), else the source tree's
// assets folder. `relative` is like "data/hole_data.json".
std::string AssetPath(std::string_view relative);
// Reads a whole text file; false (and `error` set) when it cannot.
bool ReadTextFile(const std::string& path, std::string& out, std::string* error = nullptr);
