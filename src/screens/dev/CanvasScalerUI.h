#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Text;

// Fits the canvas scaling to the screen's shape and, on the development panel, drives the ad facade
// and the remote configuration from its buttons.
class CanvasScalerUI : public Component {
public:
    bool AutoScale = true;
    Ref<Text> txt;  // "cappingtimeinter" as received
    Ref<Text> txt2; // "isturnonads"
    Ref<Text> txt3; // how the last rewarded video ended

    void Awake() override { SetScale(); }
    // A layout at least twice as wide as tall matches the height, anything narrower the width.
    void SetScale();
    void SetText();
    void FetchNow();
    void showInter();
    void showReward();
    void showBanner();
    void HideBanner();
};
