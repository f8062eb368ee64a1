/*
 * Applies the queued input before each frame, and clears old input when first installed.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

void InputSystem::PreFrame() {
    Input::BeginFrame();
}

InputSystem* InputSystem::Install(Engine& engine) {
    if (auto* existing = engine.GetSystem<InputSystem>())
        return existing;
    // Reached only on first install, so a repeated call keeps the current input.
    Input::Reset();
    return engine.AddSystem<InputSystem>();
}
