/*
 * Feeds queued key, pointer and axis events through the input system and checks the state that can
 * be read after each frame. Events have no effect until the next harness step, which applies them
 * and renews the one-frame states, so the tests alternate between queueing and stepping. They
 * cover key edges, touch phases, the mouse, and the movement vector that joins keys and stick.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {
struct InputScene {
    // Members are constructed before the constructor body runs, so h.engine already exists here
    // although h is declared further down.
    InputScene() { InputSystem::Install(h.engine); }
    // The input state is static and would carry pressed keys into the next test. This body runs
    // while the harness is still alive.
    ~InputScene() { Input::Reset(); }
    Harness h;
};
} // namespace

TEST(Input, KeysAreDownForOneFrameHeldUntilReleasedThenUpForOneFrame) {
    InputScene s;
    for (KeyCode k : {KeyCode::Alpha1, KeyCode::Alpha8, KeyCode::C}) {
        Input::Queue(InputEvent::Key(k, true));
        s.h.Step();
        EXPECT_TRUE(Input::GetKeyDown(k));
        EXPECT_TRUE(Input::GetKey(k));
        EXPECT_FALSE(Input::GetKeyUp(k));
        s.h.Step();
        EXPECT_FALSE(Input::GetKeyDown(k));
        EXPECT_TRUE(Input::GetKey(k));
        Input::Queue(InputEvent::Key(k, false));
        s.h.Step();
        EXPECT_TRUE(Input::GetKeyUp(k));
        EXPECT_FALSE(Input::GetKey(k));
        // This further frame clears the released state, so the next key in the loop starts clean.
        s.h.Step();
        EXPECT_FALSE(Input::GetKeyUp(k));
    }
}

TEST(Input, APressAndReleaseInOneFrameStillReadAsBoth) {
    InputScene s;
    // Both events fall into the same frame. The two edges must show even though the key ends the
    // frame released.
    Input::Queue(InputEvent::Key(KeyCode::Space, true));
    Input::Queue(InputEvent::Key(KeyCode::Space, false));
    s.h.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST(Input, FingersGoThroughTheirPhases) {
    InputScene s;
    auto finger = [](InputEvent::Type t, int id, Vector2 p) { Input::Queue(InputEvent::Pointer(t, id, p)); };
    finger(InputEvent::Type::PointerDown, 0, {10, 10});
    finger(InputEvent::Type::PointerDown, 3, {50, 50});
    s.h.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The argument of GetTouch is a place in the list, not a finger id: finger 3 sits at index 1.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    finger(InputEvent::Type::PointerMove, 0, {20, 15});
    s.h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The move from (10, 10) to (20, 15) gives the delta (10, 5).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, 5}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    finger(InputEvent::Type::PointerUp, 3, {55, 50});
    s.h.Step();
    // A lifted finger stays in the list for one frame as Ended, and the step after that removes
    // it.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    s.h.Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0); // out of range gives a default touch
    // A finger that is already down cannot go down again; one that is not down cannot move or lift.
    finger(InputEvent::Type::PointerDown, 0, {1, 1});
    finger(InputEvent::Type::PointerUp, 9, {1, 1});
    s.h.Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    // Refused events must not reach the pointer list either, or its readers would see a press or
    // lift without a matching finger.
    EXPECT_TRUE(Input::PointerEvents().empty());
}

TEST(Input, MouseButtonsAndPosition) {
    InputScene s;
    InputEvent down = InputEvent::Pointer(InputEvent::Type::PointerDown, InputEvent::MOUSE_POINTER, {100, 200});
    down.mouseButton = 1;
    Input::Queue(down);
    s.h.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), (Vector2{100, 200}));
    EXPECT_TRUE(Input::PointerEvents().empty()); // only the left button is a pointer for the UI
    Input::Queue(InputEvent::Pointer(InputEvent::Type::PointerMove, InputEvent::MOUSE_POINTER, {120, 210}));
    s.h.Step();
    EXPECT_EQ(Input::MousePosition(), (Vector2{120, 210}));
    // A button number out of range reads as not pressed.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST(Input, SteeringCombinesKeysAndTheStick) {
    InputScene s;
    struct Case {
        std::vector<KeyCode> keys;
        Vector2 stick;
        Vector2 expected;
    };
    const Case cases[] = {
        {{KeyCode::UpArrow}, {0, 0}, {0, 1}},
        {{KeyCode::D, KeyCode::W}, {0, 0}, {0.70710677f, 0.70710677f}},
        {{}, {0.15f, 0.1f}, {0, 0}},      // inside the stick's dead zone
        {{}, {0.6f, 0.0f}, {0.6f, 0.0f}}, // analogue below full tilt
        {{}, {1.0f, 1.0f}, {0.70710677f, 0.70710677f}},
        {{KeyCode::LeftArrow}, {1.0f, 0.0f}, {-1, 0}}, // keys win over the stick
    };
    for (const Case& c : cases) {
        for (KeyCode k : c.keys)
            Input::Queue(InputEvent::Key(k, true));
        // Both axes are sent in every case, zeros included, so no case inherits the stick position
        // of the one before.
        Input::Queue(InputEvent::Axis(GamepadAxis::LeftX, c.stick.x));
        Input::Queue(InputEvent::Axis(GamepadAxis::LeftY, c.stick.y));
        s.h.Step();
        // Diagonals are cut to length 1: D and W add up to (1, 1), about 1.414 long, which becomes
        // 0.7071 on each axis. A stick at (0.6, 0) is shorter than 1 and keeps its value.
        Vector2 v = Input::GetMoveVector();
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f);
        // Releasing the keys and stepping once more lets the next case begin with none held.
        for (KeyCode k : c.keys)
            Input::Queue(InputEvent::Key(k, false));
        s.h.Step();
    }
}
