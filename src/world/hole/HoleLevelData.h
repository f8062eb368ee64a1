#pragma once

// One size level: from `point` points on, the hole's scale is multiplied by `factor` on top of the
// factors of every earlier level.
struct HoleLevelData {
    int point = 0;
    float factor = 1.0f;
};
