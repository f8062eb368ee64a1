#pragma once

// What turns a level into a match: the physics layers and their collision rules, the template
// loader, the match camera rig, the HUD and the match controller wired to the level's markers
// ("SpawnPos" with one child per spawn point, "FortressPosition", "FightPos"). Call it at the end of
// a level scene's builder.
void BuildMatchParts();

// Names the match layers and sets which of them meet. Harmless to repeat.
void ConfigureMatchPhysics();

inline constexpr float MATCH_CAMERA_DISTANCE = 46.0f;
inline constexpr float MATCH_CAMERA_PITCH = 52.0f;
