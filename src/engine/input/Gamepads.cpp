/*
 * Tracks the open SDL controllers in one process-wide table keyed by instance id. Start must
 * succeed before pads can be opened, Added and Removed then keep the table in step with the
 * devices, and Stop closes what is left. MovePointer reads the stick through Input rather than
 * from the table.
 */
#include "engine/input/Gamepads.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace {
struct Open {
    bool started = false;
    std::map<SDL_JoystickID, SDL_GameController*> pads;
};
Open& State() {
    static Open state;
    return state;
}
} // namespace

bool Gamepads::Start() {
    auto& s = State();
    if (s.started)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::LogWarning(fmt::format("Gamepads: the game-controller system did not start: {}", SDL_GetError()));
        return false;
    }
    s.started = true;
    return true;
}

void Gamepads::Stop() {
    auto& s = State();
    if (!s.started)
        return;
    // Pads are closed while the subsystem still runs, and clearing the table leaves no dangling
    // pointers for a later Start.
    for (auto& [id, pad] : s.pads)
        SDL_GameControllerClose(pad);
    s.pads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    s.started = false;
}

void Gamepads::Added(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Debug::LogWarning(fmt::format("Gamepad {} cannot be opened: {}", deviceIndex, SDL_GetError()));
        return;
    }
    // The device index is only a position in SDL's current list and can shift as pads come and go;
    // the instance id stays with the pad while it is connected and is what Removed receives.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    auto& pads = State().pads;
    // SDL announces a pad that was there at the start once more; it is the same pad.
    if (auto known = pads.find(id); known != pads.end()) {
        // SDL counts opens of the same controller, so this drops the extra reference and the
        // stored pointer stays open.
        SDL_GameControllerClose(pad);
        return;
    }
    pads[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    Debug::Log(fmt::format("Gamepad connected: {}", name ? name : "unnamed"));
}

void Gamepads::Removed(int32_t instanceId) {
    auto& pads = State().pads;
    auto it = pads.find(instanceId);
    // An id that was never stored, such as a pad that failed to open, is ignored.
    if (it == pads.end())
        return;
    SDL_GameControllerClose(it->second);
    pads.erase(it);
    Debug::Log("Gamepad disconnected");
}

int Gamepads::Count() {
    return static_cast<int>(State().pads.size());
}

void Gamepads::MovePointer(float dt) {
    Vector2 stick{Input::GetGamepadAxis(GamepadAxis::RightX), Input::GetGamepadAxis(GamepadAxis::RightY)};
    SDL_Window* window = SDL_GetKeyboardFocus();
    if (!window || glm::length(stick) <= Input::STICK_DEAD_ZONE)
        return;
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetMouseState(&x, &y);
    SDL_GetWindowSize(window, &width, &height);
    // Sticks are y up; window points are y down.
    float nx = static_cast<float>(x) + stick.x * POINTER_SPEED * dt;
    // At full deflection and dt = 1/60 the pointer moves 900 / 60 = 15 points.
    float ny = static_cast<float>(y) - stick.y * POINTER_SPEED * dt;
    // The inner max keeps the upper bound at 0 or more, as std::clamp requires, even for a window
    // of zero size.
    SDL_WarpMouseInWindow(window, std::clamp(static_cast<int>(nx), 0, std::max(0, width - 1)),
                          std::clamp(static_cast<int>(ny), 0, std::max(0, height - 1)));
}
