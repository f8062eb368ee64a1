#pragma once

#include "engine/core/Ref.h"

class Text;

// Development aids: the frames-per-second label (shown with F3) and the digit keys that hold the
// weapons.
class HudDevelopment {
public:
    Ref<Text> textFps;

    // Once a frame: F3, the label's smoothed rate, and the digit keys.
    void Update();
    bool IsFpsShown() const;

private:
    void UpdateFps();
    void DevelopmentKeys();
    float deltaTime = 0.0f;
    float inteval = 1.0f;
};
