#pragma once

// The fortress and its progress panel. The fortress's models and the projectiles have layers of
// their own so the fortress's fire leaves through its walls.
inline constexpr int FORTRESS_LAYER_INDEX = 13;
inline constexpr const char* FORTRESS_LAYER = "Fortress";
inline constexpr int WEAPON_LAYER_INDEX = 14;
inline constexpr const char* WEAPON_LAYER = "Weapon";

void RegisterFortressTemplates();
