#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

// The root of a screen of UI. A root canvas covers the screen: its Transform sits at the screen's
// centre scaled by its CanvasScaler, so that UI world positions are screen pixels (origin at the
// lower-left corner, y up). Canvases draw by `sortingOrder`, then in the order they were enabled;
// inside a canvas, by hierarchy and sibling order. A canvas under another one is part of it.
class Canvas : public Component {
public:
    int sortingOrder = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsRoot() const;
    float GetScaleFactor() const { return scale; }
    // Re-places the canvas over a screen of this size and lays out everything below it.
    void FitScreen(Vector2 screenSize);

    // Enabled root canvases in drawing order (back to front).
    static std::vector<Canvas*> RootCanvases();

private:
    float scale = 1.0f;
    Vector2 fittedScreen{-1.0f};
    uint64_t enableStamp = 0;
};
