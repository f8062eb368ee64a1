#pragma once

#include <cstdint>

// Names one tween or sequence record of one tween system. A record is reused once its tween has
// ended; the generation tells the old tween from the new one.
struct TweenId {
    uint32_t system = 0; // 0: no tween
    uint32_t index = 0;
    uint32_t generation = 0;

    bool operator==(const TweenId&) const = default;
};
