#pragma once

class CanvasManager;

// The level scenes' HUD: clock, leaderboards, dialogs, tutorials, weapon buttons, panels and the
// joystick, laid out with anchors so that it reads on a phone held either way. Call it from a
// scene builder (inside its build).
CanvasManager* BuildMatchHud();

inline constexpr int LIVE_LEADERBOARD_ROWS = 5;
