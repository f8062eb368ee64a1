#pragma once

#include "engine/core/Engine.h"
#include "engine/core/OverlayBatch.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEventPump.h"
#include "engine/ui/UiSystem.h"

// The real renderer, which can leave out the frames between pictures: a test's warm-up runs the
// match as it is, only the frames nobody looks at are not rasterised (on a software rasteriser they
// were nearly all of a screenshot test's time).
class ShotRenderSystem : public RenderSystem {
public:
    using RenderSystem::RenderSystem;
    bool drawing = true;
    void Render() override {
        if (drawing)
            RenderSystem::Render();
    }
};

// A hidden window drawn by the real renderer, with the UI overlay, for a harness's engine, and the
// pictures it captures. The engine's render system and event pump hold the window until the engine
// goes, so a ShotWindow must outlive the harness: declare it before the harness (or in a base listed
// before it), or reset the harness first.
class ShotWindow {
public:
    ShotWindow() = default;
    ShotWindow(const ShotWindow&) = delete;
    ShotWindow& operator=(const ShotWindow&) = delete;
    ~ShotWindow() { window.Close(); }

    // Opens the window at `width` x `height` and gives `engine` its event pump and a renderer that
    // draws without presenting. False without a window or a GL context: the test skips.
    bool Open(Engine& engine, int width, int height) {
        Window::Options options;
        options.width = width;
        options.height = height;
        options.hidden = true;
        options.resizable = false;
        if (!window.Open(options))
            return false;
        Screen::width = width;
        Screen::height = height;
        owner = &engine;
        engine.AddSystem<WindowEventPump>(&window);
        renderer = engine.AddSystem<ShotRenderSystem>(&window);
        renderer->drawing = drawEveryFrame;
        renderer->present = false;
        if (!renderer->IsReady())
            return false;
        renderer->AddOverlaySource(UiSystem::Install(engine));
        return true;
    }

    void Close() { window.Close(); }

    // The next frame's picture; empty when nothing was drawn.
    Texture2D Capture() {
        renderer->RequestCapture();
        renderer->drawing = true;
        owner->Step(1);
        renderer->drawing = drawEveryFrame;
        const Texture2D* image = renderer->GetCapture();
        return image ? *image : Texture2D{};
    }

    // Off: only the frames Capture takes are drawn (set before Open).
    bool drawEveryFrame = true;
    Window window;
    ShotRenderSystem* renderer = nullptr;

private:
    Engine* owner = nullptr;
};
