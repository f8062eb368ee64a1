#pragma once

#include <cstdint>

// SDL's game-controller subsystem: a pad plugged in before the game starts or while it runs is
// opened (SDL announces both as "added"), an unplugged one closed. Its sticks and buttons then
// arrive as events for FeedSdlEvent: the left stick steers like the arrow keys, B goes back like Esc,
// the right stick moves the pointer and A presses where it is.
class Gamepads {
public:
    // Starts the subsystem; false (logged as a warning) when SDL cannot, and the game plays on
    // with keyboard, mouse and touch.
    static bool Start();
    static void Stop();
    static void Added(int deviceIndex);
    static void Removed(int32_t instanceId);
    // The pads open now.
    static int Count();
    // Moves the window's pointer by the right stick, `dt` seconds' worth, so that A can press any button.
    static void MovePointer(float dt);
    // Window points per second at full deflection.
    static constexpr float POINTER_SPEED = 900.0f;
};
