#include "engine/core/Screen.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInput.h"
#include "support/Harness.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {
// SDL's own virtual joystick, announced to the game as a game controller the way a plugged-in pad is:
// its events come through SDL's queue into the game's event handling.
struct VirtualPad {
    VirtualPad() {
        InputSystem::Install(h.engine);
        Screen::width = 720;
        Screen::height = 1280;
        started = Gamepads::Start();
    }
    ~VirtualPad() {
        Unplug();
        Gamepads::Stop();
        Input::Reset();
    }
    void Plug() {
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        Pump();
        stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        ASSERT_NE(stick, nullptr) << "the game opened the pad it was told of";
    }
    void Unplug() {
        if (device < 0)
            return;
        SDL_JoystickDetachVirtual(device);
        device = -1;
        stick = nullptr;
        Pump();
    }
    // What the window's loop does every frame: poll SDL's events and hand each to the input, then a frame.
    void Pump() {
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            FeedSdlEvent(e, 360, 640);
        h.Step();
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(stick, axis, value);
        Pump();
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(stick, button, down ? 1 : 0);
        Pump();
    }
    Harness h;
    bool started = false;
    int device = -1;
    SDL_Joystick* stick = nullptr;
};
} // namespace

TEST(Gamepad, ThePadPluggedInWhileRunningSteersWithTheLeftStick) {
    VirtualPad pad;
    ASSERT_TRUE(pad.started);
    EXPECT_EQ(Gamepads::Count(), 0);
    pad.Plug();
    EXPECT_EQ(Gamepads::Count(), 1);
    EXPECT_TRUE(pad.h.log.ContainsSubstring("Gamepad connected"));
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Vector2 v = Input::GetMoveVector();
    EXPECT_NEAR(v.x, 1.0f, 1e-3f);
    EXPECT_NEAR(v.y, 0.0f, 1e-3f);
    // SDL's sticks point down for positive y; the game's up is positive.
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    v = Input::GetMoveVector();
    EXPECT_NEAR(v.x, 0.0f, 1e-3f);
    EXPECT_NEAR(v.y, 1.0f, 1e-3f);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 1000); // inside the dead zone
    EXPECT_EQ(Input::GetMoveVector(), Vector2{0.0f});
}

TEST(Gamepad, BIsBackAndAPressesAndUnpluggingLetsGo) {
    VirtualPad pad;
    ASSERT_TRUE(pad.started);
    pad.Plug();
    pad.Button(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "B goes back as Esc does";
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::East));
    pad.Button(SDL_CONTROLLER_BUTTON_B, false);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::South));
    // A presses where the pointer is, as the mouse's button would: every button can be reached.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_EQ(Input::PointerEvents()[0].kind, PointerEvent::Kind::Down);
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    EXPECT_LT(Input::GetMoveVector().x, -0.9f);
    pad.Unplug();
    EXPECT_EQ(Gamepads::Count(), 0);
    EXPECT_EQ(Input::GetMoveVector(), Vector2{0.0f}) << "a stick held as the pad went steers no more";
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::South));
}
