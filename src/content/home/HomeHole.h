#pragma once

class HoleMainController;
class VirtualCamera;

// The hole on the home screen: an opening in the world model's plaza with the skin's rim, the two
// effect pools of the upgrades, and the home camera framing it from above.
namespace HomeHole {
inline constexpr float SCALE = 3.0f;
inline constexpr float CAMERA_DISTANCE = 34.0f;
inline constexpr float CAMERA_PITCH = 55.0f;
HoleMainController* Build();
} // namespace HomeHole
