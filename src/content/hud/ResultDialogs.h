#pragma once

class CanvasManager;
class Transform;

// The two result dialogs of the match HUD (Battle with the final leaderboard, Single with the robot
// ribbon), each with the needle over its multipliers, and the HUD's coin and gem counters above
// them. Built into `canvas` after the HUD's other dialogs, so that they draw over those.
void BuildResultDialogs(CanvasManager* hud, Transform* canvas);

inline constexpr int FINAL_LEADERBOARD_ROWS = 9;
