#pragma once

#include <string_view>

// The game's version as the build names it ("1.0.0").
std::string_view GameVersion();
