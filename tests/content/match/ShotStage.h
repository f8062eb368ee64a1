/*
 * Boots a Harness with a hidden 360 by 640 window, installs the render, UI, physics, tween and
 * camera systems, builds an arena and returns single frames as textures. Open has to succeed
 * before Capture is called, because Capture works through the renderer that Open stores. Between
 * the two, the caller moves the match on through the public harness. The network state that Open
 * forces stays in place until the destructor releases it.
 */
#pragma once

#include "content/arena/ArenaLevel.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEventPump.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "play/Autopilot.h"
#include "services/types/GameMode.h"
#include "support/Harness.h"

#include <memory>

// A match on the arena drawn by the real renderer into a hidden phone-sized window, for offscreen
// screenshots.
class ShotStage {
public:
    ~ShotStage() {
        // The harness goes before the window closes, because two of its systems were given a
        // pointer to that window.
        h.reset();
        window.Close();
        Network::Force(std::nullopt);
    }

    // False when there is no GL context to draw with.
    bool Open(GameMode mode, int obstacles, bool autopilot) {
        Window::Options options;
        options.width = 360;
        options.height = 640;
        options.hidden = true;
        options.resizable = false;
        h = std::make_unique<Harness>();
        if (!window.Open(options))
            return false;
        Screen::width = 360;
        Screen::height = 640;
        h->engine.AddSystem<WindowEventPump>(&window);
        h->engine.AddSystem<ParticleSimulation>();
        renderer = h->engine.AddSystem<RenderSystem>(&window);
        renderer->present = false;
        if (!renderer->IsReady())
            return false;
        renderer->AddOverlaySource(UiSystem::Install(h->engine));
        PhysicsWorld::Install(h->engine);
        TweenSystem::Install(h->engine);
        CameraSystem::Install(h->engine);
        Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
        h->prefs.SetInt("CURRENT_MODE", static_cast<int>(mode));
        {
            BuildScope scope;
            ArenaLevel::Build(obstacles, 4);
            if (autopilot)
                GameObject::Create("Autopilot")->AddComponent<Autopilot>();
        }
        return true;
    }

    // The next frame as drawn.
    Texture2D Capture() {
        renderer->RequestCapture();
        // The frame drawn by this step answers the request, so each picture also moves the match
        // on by one frame.
        h->Step(1);
        const Texture2D* image = renderer->GetCapture();
        // The image is copied out of the renderer, and a missing one becomes an empty texture.
        return image ? *image : Texture2D{};
    }

    Window window;
    std::unique_ptr<Harness> h;
    RenderSystem* renderer = nullptr;
};
