#pragma once

#include "content/kit/Props.h"
#include "engine/core/Component.h"

// The fortress and its progress panel. The fortress's models and the projectiles have layers of
// their own so the fortress's fire leaves through its walls.
inline constexpr int FORTRESS_LAYER_INDEX = 13;
inline constexpr const char* FORTRESS_LAYER = "Fortress";
inline constexpr int WEAPON_LAYER_INDEX = 14;
inline constexpr const char* WEAPON_LAYER = "Weapon";

// Which fortress a level builds, set by the level on its fortress marker; a level without one builds
// the castle.
class FortressLook : public Component {
public:
    Props::FortressStyle style = Props::FortressStyle::Castle;
    // The look of the level in the active scene.
    static Props::FortressStyle OfLevel();
};

void RegisterFortressTemplates();
