#pragma once

// How a rotation tween to Euler angles turns.
enum class RotateMode {
    Fast,          // each angle takes the shorter way round (at most 180 degrees)
    FastBeyond360, // each angle turns by exactly target - start, full turns included
};
