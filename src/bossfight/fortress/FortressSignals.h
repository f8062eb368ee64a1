#pragma once

#include "engine/core/Signal.h"

class BuildFortress;

// What the fortress tells the HUD above it. The HUD subscribes when it wakes, before a fortress
// exists, so the signals belong to the class.
struct FortressSignals {
    // The fortress's first frame: the HUD hands it its progress panel and tutorial arrow.
    Signal<BuildFortress&> started;
    // The player's hole reached the fortress while the way there was being shown.
    Signal<> tutorArrowDone;
};
