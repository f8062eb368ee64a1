/*
 * Drives a floating joystick with a finger, the keyboard and a gamepad axis, and checks that all
 * three end in the same kind of direction: zero or of unit length. Pointer tests press, drag and
 * release through the scene, while keys and axes are queued and take effect on the next step. The
 * finger has priority over the other sources, and hiding the joystick cuts off all of them.
 */
#include "engine/ui/FloatingJoystick.h"

#include "UiTestScene.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace {
struct JoystickScene : UiTestScene {
    JoystickScene() { joystick = UiFactory::CreateJoystick(canvas, "Joystick", 100.0f); }
    FloatingJoystick* joystick;
};
} // namespace

TEST(UiJoystick, AppearsWhereThePressStartsAndReportsAUnitDirectionPastTheDeadZone) {
    JoystickScene s;
    GameObject* ring = s.joystick->background->GetGameObject();
    EXPECT_FALSE(ring->IsActiveSelf());
    const Vector2 start{300, 500};
    s.Press(start);
    EXPECT_TRUE(ring->IsActiveSelf());
    EXPECT_NEAR(ring->GetTransform()->GetPosition().x, 300.0f, 1e-3f);
    EXPECT_NEAR(ring->GetTransform()->GetPosition().y, 500.0f, 1e-3f);
    EXPECT_EQ(s.joystick->Direction(), Vector2{0.0f}); // pressed, not pushed

    struct Case {
        Vector2 drag;
        Vector2 direction;
    };
    const Case cases[] = {
        {{5, 0}, {0, 0}},     // inside the dead zone (10 of 100 pixels)
        {{30, 0}, {1, 0}},    // past it: unit length
        {{0, -250}, {0, -1}}, // beyond the radius
        {{-40, 40}, {-0.70710677f, 0.70710677f}},
    };
    // One press lasts through all the cases, and each drag is measured from where it started, not
    // from the previous drag. (-40, 40) is about 56.6 long, which gives 0.7071 on each axis.
    for (const Case& c : cases) {
        s.Drag(start + c.drag);
        Vector2 d = s.joystick->Direction();
        EXPECT_NEAR(d.x, c.direction.x, 1e-5f) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(d.y, c.direction.y, 1e-5f) << c.drag.x << "," << c.drag.y;
    }
    // The handle stays within the ring.
    s.Drag(start + Vector2{0, -250});
    EXPECT_NEAR(glm::length(s.joystick->RawInput()), 1.0f, 1e-5f);
    Vector3 knob = s.joystick->handle->GetTransform()->GetPosition();
    // The 250 pixel pull is cut to the radius of 100, so the knob stops at 500 - 100 = 400.
    EXPECT_NEAR(knob.y, 400.0f, 1e-2f);

    s.Release(start + Vector2{0, -250});
    EXPECT_EQ(s.joystick->Direction(), Vector2{0.0f});
    EXPECT_FALSE(ring->IsActiveSelf());
}

TEST(UiJoystick, KeysAndThePadSteerTheSameDirectionWhenNoFingerHoldsIt) {
    JoystickScene s;
    struct Case {
        std::vector<KeyCode> keys;
        Vector2 direction;
    };
    const Case cases[] = {
        {{KeyCode::W}, {0, 1}},
        {{KeyCode::RightArrow}, {1, 0}},
        {{KeyCode::A, KeyCode::S}, {-0.70710677f, -0.70710677f}},
        {{KeyCode::A, KeyCode::D}, {0, 0}},
    };
    // Keys stay down until their release is queued, so each case lets go of its own and steps
    // again; otherwise they would add to the next case.
    for (const Case& c : cases) {
        for (KeyCode k : c.keys)
            Input::Queue(InputEvent::Key(k, true));
        s.h.Step();
        EXPECT_NEAR(s.joystick->Direction().x, c.direction.x, 1e-5f);
        EXPECT_NEAR(s.joystick->Direction().y, c.direction.y, 1e-5f);
        for (KeyCode k : c.keys)
            Input::Queue(InputEvent::Key(k, false));
        s.h.Step();
        EXPECT_EQ(s.joystick->Direction(), Vector2{0.0f});
    }
    Input::Queue(InputEvent::Axis(GamepadAxis::LeftX, 0.1f));
    s.h.Step();
    EXPECT_EQ(s.joystick->Direction(), Vector2{0.0f}); // within the stick's dead zone
    // Half a push on the stick still gives a full unit, as with the finger: only the direction
    // counts.
    Input::Queue(InputEvent::Axis(GamepadAxis::LeftX, -0.5f));
    s.h.Step();
    EXPECT_NEAR(s.joystick->Direction().x, -1.0f, 1e-5f);

    // A finger takes over from the pad.
    s.Press({500, 500});
    s.Drag({500, 600});
    EXPECT_NEAR(s.joystick->Direction().y, 1.0f, 1e-5f);
    EXPECT_NEAR(s.joystick->Direction().x, 0.0f, 1e-5f);
}

TEST(UiJoystick, HidingTheJoystickReleasesItAndSilencesIt) {
    JoystickScene s;
    s.Press({300, 300});
    s.Drag({300, 400});
    s.joystick->GetGameObject()->SetActive(false);
    // Nothing is stepped between hiding and this check, so the hold must end within SetActive
    // itself.
    EXPECT_FALSE(s.joystick->IsHeld());
    EXPECT_EQ(s.joystick->Direction(), Vector2{0.0f});
    Input::Queue(InputEvent::Key(KeyCode::W, true));
    s.h.Step();
    EXPECT_EQ(s.joystick->Direction(), Vector2{0.0f});
    s.Release({300, 400});
    s.joystick->GetGameObject()->SetActive(true);
    EXPECT_FALSE(s.joystick->background->GetGameObject()->IsActiveSelf());
    // W was pressed while the joystick was hidden and has not been released, so it steers as soon
    // as the joystick is back. The finger's old press does not return: the ring stays hidden.
    EXPECT_NEAR(s.joystick->Direction().y, 1.0f, 1e-5f);
}
