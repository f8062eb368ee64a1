#pragma once

// How a looping tween or sequence starts its next round.
enum class LoopType {
    Restart,     // jump back to the start and play forwards again
    Yoyo,        // play backwards, then forwards, ... (two loops = there and back)
    Incremental, // each round continues from where the last ended, adding the same change again
};
