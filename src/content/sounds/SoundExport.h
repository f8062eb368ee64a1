#pragma once

#include <string>

// Development aid: writes every synthesized sound to `folder` as NAME.wav and prints its length,
// level and peak. False when a file cannot be written.
bool WriteGameSounds(const std::string& folder);
