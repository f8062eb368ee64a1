// What a finger on the match HUD reaches: the hints and hands drawn over the joystick and the
// weapon buttons point at them and must not take the touch themselves.
#include "../../play/CityMatch.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/BossFixture.h"

#include <gtest/gtest.h>

namespace {
Vector2 CentreOf(GameObject* go) {
    return go->GetComponent<RectTransform>()->GetScreenRect().Center();
}
void Finger(Harness& h, InputEvent::Type type, Vector2 at) {
    Input::Queue(InputEvent::Pointer(type, 3, at));
    h.Step();
}
} // namespace

TEST(HudTouches, ADragBegunOnTheMoveHintSteersTheHole) {
    CityMatch m(GameMode::Single);
    UiSystem::Install(m.h.engine);
    ASSERT_TRUE(m.h.RunUntil([&] { return m.canvas->tutorials.tutorMove->IsActiveInHierarchy(); }, 5.0f));
    m.h.RunFor(0.5f);
    // The words under the hand, where a finger reads "Drag to move".
    Transform* words = m.canvas->tutorials.tutorMove->GetTransform()->Find("Backing");
    ASSERT_NE(words, nullptr);
    for (Vector2 at : {CentreOf(words->GetGameObject()), CentreOf(m.canvas->tutorials.tutorMove.Get())}) {
        Finger(m.h, InputEvent::Type::PointerDown, at);
        Finger(m.h, InputEvent::Type::PointerMove, at + Vector2{0.0f, 300.0f});
        EXPECT_TRUE(m.canvas->status.joystick->IsHeld()) << at.x << "," << at.y;
        m.h.Step(5);
        EXPECT_TRUE(m.gm->startTimeCountIE.IsRunning()) << "the push starts the clock";
        Finger(m.h, InputEvent::Type::PointerUp, at + Vector2{0.0f, 300.0f});
        EXPECT_FALSE(m.canvas->status.joystick->IsHeld());
    }
    Input::Reset();
}

TEST(HudTouches, APressOnTheWeaponButtonUnderTheTapHandFires) {
    Screen::width = 1080;
    Screen::height = 1920;
    BossFixture f;
    UiSystem::Install(f.h.engine);
    ASSERT_TRUE(f.ToFinalFight(0));
    ASSERT_TRUE(BossFixture::Shown(f.canvas->weapons.tutorClick));
    f.h.Step(60); // the hand glides onto its button
    // Where the hand covers the button: the finger presses the button through the drawn fingertip.
    Rect drawn = f.canvas->weapons.tutorClick->GetComponent<RectTransform>()->GetScreenRect();
    Rect button = f.WeaponButton(0)->GetComponent<RectTransform>()->GetScreenRect();
    Vector2 lo = glm::max(drawn.Min(), button.Min()), hi = glm::min(drawn.Max(), button.Max());
    ASSERT_TRUE(lo.x < hi.x && lo.y < hi.y) << "the hand lies over its button";
    Vector2 hand = (lo + hi) * 0.5f;
    int before = f.ShotsLeft(0);
    Finger(f.h, InputEvent::Type::PointerDown, hand);
    f.h.Step(30);
    EXPECT_LT(f.ShotsLeft(0), before) << "holding the button fires";
    Finger(f.h, InputEvent::Type::PointerUp, hand);
    Input::Reset();
}
