/*
 * Feeds hand-built SDL events through FeedSdlEvent and checks what Input reports after one frame.
 * Each test makes an SdlScene, which installs the input system on a harness engine and sets the
 * screen size, then fills in an SDL_Event, hands it to Feed and reads the static Input functions.
 * That input state is not tied to the scene object, so the scene resets it when it ends and the
 * next test starts with no key or button held.
 */
#include "engine/input/SdlInput.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/Harness.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {
// A 360 x 640 point window drawn at 720 x 1280 pixels (a high-density screen).
struct SdlScene {
    SdlScene() {
        InputSystem::Install(h.engine);
        Screen::width = 720;
        Screen::height = 1280;
    }
    ~SdlScene() { Input::Reset(); }
    void Feed(SDL_Event e) {
        // The window size in points goes along because the scale to pixels depends on it: 720 /
        // 360 = 2 here.
        FeedSdlEvent(e, 360, 640);
        // One frame per event, so that the down and up edges of a key can be checked one at a
        // time.
        h.Step();
    }
    Harness h;
};

SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
} // namespace

TEST(SdlInput, KeysMapToTheGamesNames) {
    SdlScene s;
    struct Case {
        SDL_Scancode code;
        KeyCode key;
    };
    for (Case c :
         {Case{SDL_SCANCODE_1, KeyCode::Alpha1}, Case{SDL_SCANCODE_8, KeyCode::Alpha8},
          Case{SDL_SCANCODE_0, KeyCode::Alpha0}, Case{SDL_SCANCODE_C, KeyCode::C}, Case{SDL_SCANCODE_W, KeyCode::W},
          Case{SDL_SCANCODE_LEFT, KeyCode::LeftArrow}, Case{SDL_SCANCODE_KP_4, KeyCode::Keypad4}}) {
        s.Feed(Key(SDL_KEYDOWN, c.code));
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GetScancodeName(c.code);
        s.Feed(Key(SDL_KEYDOWN, c.code, true)); // auto-repeat is no new press
        EXPECT_FALSE(Input::GetKeyDown(c.key));
        EXPECT_TRUE(Input::GetKey(c.key));
        s.Feed(Key(SDL_KEYUP, c.code));
        EXPECT_TRUE(Input::GetKeyUp(c.key));
    }
}

TEST(SdlInput, MouseAndFingersLandOnScreenPixelsWithYUp) {
    SdlScene s;
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 20;
    s.Feed(down);
    // 10 points are 20 pixels across. 20 points are 40 pixels from the top, which is 1280 - 40 =
    // 1240 from the bottom.
    EXPECT_EQ(Input::MousePosition(), (Vector2{20, 1280 - 40}));
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_EQ(Input::PointerEvents()[0].kind, PointerEvent::Kind::Down);

    SDL_Event emulated = down; // the mouse SDL makes up from a finger is ignored
    emulated.type = SDL_MOUSEBUTTONUP;
    emulated.button.which = SDL_TOUCH_MOUSEID;
    s.Feed(emulated);
    // The button pressed by the first event is still held; had the emulated release counted, this
    // would be false.
    EXPECT_TRUE(Input::GetMouseButton(0));

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    s.Feed(finger);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    // SDL gives fingers as fractions of the window: 0.25 * 720 = 180 across, and 0.75 down is 0.25
    // up, so 0.25 * 1280 = 320.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{180, 320}));
}

TEST(SdlInput, PadSticksSteerWithYUp) {
    SdlScene s;
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    axis.caxis.value = -32767; // pushed away from the player
    s.Feed(axis);
    // SDL counts a stick's Y as positive downwards, so the full negative value has to come out as
    // +1.
    EXPECT_NEAR(Input::GetMoveVector().y, 1.0f, 1e-4f);
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    s.Feed(button);
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::South));
}
