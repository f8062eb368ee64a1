#pragma once

#include "engine/core/EngineSystem.h"

class Engine;

// Starts each frame's input: applies what the window (or a test) queued since the last frame.
// Runs first among the systems so that the UI routes this frame's pointers afterwards.
class InputSystem : public EngineSystem {
public:
    static constexpr int ORDER = -1000;
    int Order() const override { return ORDER; }
    void PreFrame() override;

    // Adds the system to the engine unless it is there already.
    static InputSystem* Install(Engine& engine);
};
