#pragma once

class GameObject;
class MusicsManager;

// The game's audio as authored content: the one MusicsManager with the synthesized clips, its music
// tracks, dedicated sources and pooled-source template. Made once; it survives scene loads.
namespace GameAudio {
MusicsManager* Ensure();
// A click sound on every button under `root`.
void AddClickSounds(GameObject* root);
} // namespace GameAudio
