#pragma once

class CanvasManager;

// What a match level hears: the game's audio, the match music, a settings button on the HUD and a
// click on each of its buttons.
void BuildMatchAudio(CanvasManager* hud);
