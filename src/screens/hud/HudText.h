#pragma once

#include "engine/core/Math.h"

#include <string>

// The HUD's texts and colours, as the player reads them.

// "1:05" for 65 seconds: minutes, then two-digit seconds, of the time truncated towards zero.
std::string ClockText(float time);
// The hole colour "rrggbb" as its name is written: lifted towards white until it reads on a dark plate.
std::string NameColorHex(const std::string& colorHex);
// "<color=#ff0000>Bob:</color> 12": one live leaderboard row.
std::string LeaderRowText(const std::string& colorHex, const std::string& name, int score);
// "<color=#ff0000>Bob</color>": a name in the final leaderboard.
std::string FinalNameText(const std::string& colorHex, const std::string& name);
// "Returning\n50 %": the return-to-home progress, rounded half to even.
std::string ReturningText(float barValue);
// Red up to 50 carried points, yellow to 150, green above.
Vector4 PointColor(int point);
// Where a world point shows on the HUD, in screen pixels; false without a main camera or when the
// point is behind it.
bool HudScreenPoint(const Vector3& world, Vector2& screen);
