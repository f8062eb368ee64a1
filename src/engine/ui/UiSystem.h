#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/OverlayBatch.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"

#include <map>

class Engine;
class GameObject;
class Transform;
class FloatingJoystick;

// Runs the UI: keeps every root canvas fitted to the screen, routes this frame's pointers (the
// topmost element that catches pointers first, then the floating joystick), and fills the overlay
// that the renderer draws over the scene. Everything but the drawing works headless.
class UiSystem : public EngineSystem, public IOverlaySource {
public:
    static constexpr int ORDER = -900; // right after input
    int Order() const override { return ORDER; }
    void PreFrame() override;
    void FillOverlay(OverlayBatch& batch, int screenWidth, int screenHeight) override;

    // Adds the UI and input systems to the engine unless they are there.
    static UiSystem* Install(Engine& engine);

    // Fits root canvases to the current screen size.
    void Layout();
    // The topmost object whose graphic catches pointers at this screen point (null when none).
    GameObject* Raycast(Vector2 screen) const;
    // The object that takes a press at this point: the raycast hit or its nearest ancestor with a
    // pointer handler (null when the hit has none, or nothing was hit).
    GameObject* HandlerAt(Vector2 screen) const;
    // The joystick a press at this point would reach if no UI takes it.
    FloatingJoystick* JoystickAt(Vector2 screen) const;

private:
    struct Press {
        Ref<GameObject> target;
        Ref<GameObject> scroller; // the nearest scroll view above the pressed element
        Ref<FloatingJoystick> joystick;
        Vector2 pressPosition{0.0f};
        bool dragging = false;
    };
    void Route();
    std::map<int, Press> presses;
};
