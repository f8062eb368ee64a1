#pragma once

#include "app/CommandLine.h"
#include "services/startup/GameConfig.h"

#include <string>
#include <vector>

// Reads the configuration file under the command line's overrides and keeps it for StartServices;
// a bad override is an error.
GameConfig LoadGameConfig(const CommandLine& cl, std::vector<std::string>& errors);
// The configuration LoadGameConfig kept.
const GameConfig& LoadedGameConfig();

// Points the services at the configuration (analytics outbox beside the saved state, the remote
// configuration's address, the identifiers) and runs the start-up hook. The engine must be current;
// call before the first scene loads.
void StartServices();
// Stops the outbox's sender; what it has not delivered waits in the saved state for the next run.
void StopServices();
