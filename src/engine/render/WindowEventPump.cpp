/*
 * Polls an open window, then applies settings its listeners may have changed.
 */
#include "engine/render/WindowEventPump.h"

#include "engine/render/Window.h"

void WindowEventPump::PreFrame() {
    if (window && window->IsOpen()) {
        window->PollEvents();
        window->ApplySettings();
    }
}
