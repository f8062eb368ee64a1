#pragma once

#include "LabRow.h"

// Plays the job's match headless in this process, on a fresh store in memory, as the program's
// `--headless --autoplay --profile ... --robot-level ...` run of the same seed does.
LabRow PlayLabMatch(const LabJob& job);
