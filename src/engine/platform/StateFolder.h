#pragma once

#include <filesystem>

// The game's folder for state that outlives a run but is no saved game (logs, the window's size):
// $XDG_STATE_HOME/sinkhole, else ~/.local/state/sinkhole; empty when there is no home.
std::filesystem::path StateFolder();
