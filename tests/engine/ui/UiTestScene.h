/*
 * Lets a test act on the UI as fingers would. Each pointer helper queues one event and steps the
 * engine once, so its effect can be checked on return; Tap therefore takes two frames.
 */
#pragma once

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "support/Harness.h"

// A headless engine with the UI running and one canvas over a 1080 x 1920 screen (scale 1).
struct UiTestScene {
    // The size is set first so that the UI system and the canvas are created with it in place.
    UiTestScene(int width = 1080, int height = 1920) {
        Screen::width = width;
        Screen::height = height;
        ui = UiSystem::Install(h.engine);
        canvas = UiFactory::CreateCanvas("Canvas")->GetTransform();
    }
    // Input is shared static state; clearing it keeps a held pointer from leaking into the next
    // scene.
    ~UiTestScene() { Input::Reset(); }

    void Press(Vector2 p, int pointer = 0) { Send(InputEvent::Type::PointerDown, p, pointer); }
    void Drag(Vector2 p, int pointer = 0) { Send(InputEvent::Type::PointerMove, p, pointer); }
    void Release(Vector2 p, int pointer = 0) { Send(InputEvent::Type::PointerUp, p, pointer); }
    void Tap(Vector2 p, int pointer = 0) {
        Press(p, pointer);
        Release(p, pointer);
    }
    void Send(InputEvent::Type type, Vector2 p, int pointer) {
        Input::Queue(InputEvent::Pointer(type, pointer, p));
        h.Step();
    }

    Harness h;
    UiSystem* ui = nullptr;
    Transform* canvas = nullptr;
};
