#pragma once

#include "engine/core/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Ended and cancelled touches are reported for one frame.
struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// A pointer happening of this frame in arrival order, for the UI to route (press, drag, release).
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    int pointerId = -1;
    Vector2 position{0.0f};
};
