#pragma once

#include "services/types/GameMode.h"

#include <optional>

// The autopilot in the drawn game (`--autoplay` with a window or in the page): on every visit of the
// home screen it presses Play (turning the carousel to `mode` first when one is given), and in every
// match it steers the player's hole and answers the dialogs, so the game plays itself on screen
// match after match. Returns the scene listener's id (SceneManager::RemoveSceneLoaded ends it).
int StartDrawnAutoplay(std::optional<GameMode> mode, bool takeBonus);
