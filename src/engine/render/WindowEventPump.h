#pragma once

#include "engine/core/EngineSystem.h"

class Window;

// Polls the window's events first thing in every frame (before input is applied) and applies the
// vertical-sync and sleep settings the game asked for.
class WindowEventPump : public EngineSystem {
public:
    static constexpr int ORDER = -2000;
    explicit WindowEventPump(Window* window) : window(window) {}
    int Order() const override { return ORDER; }
    void PreFrame() override;

private:
    Window* window;
};
