#pragma once

#include "engine/core/Component.h"

// The fortress progress panel of the HUD. Its bars and levels come with the fortress; the match only
// shows and hides it.
class FortressProgressUI : public Component {};
