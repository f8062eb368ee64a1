/*
 * Checks which element receives a press when buttons, panels, images, groups and a joystick
 * overlap, and what follows from that press until its release. The tests share one scene with two
 * stacked buttons over a joystick; each button writes its name into a common click list, so the
 * list shows both who was clicked and in what order. Presses, drags and releases go in at fixed
 * screen points, and the joystick serves as the receiver of whatever the elements above it let
 * through.
 */
#include "UiTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {
// A joystick under the whole screen, a big "Back" button and a smaller "Front" button drawn over
// its middle (centre of the screen: 540, 960).
struct RoutingScene : UiTestScene {
    // Creation order is stacking order, as later siblings lie on top: the joystick must come first
    // and the front button last, or the points below would hit other elements.
    RoutingScene() {
        joystick = UiFactory::CreateJoystick(canvas);
        back = UiFactory::CreateButton(canvas, "Back", "", {AnchorPreset::Center, {0, 0}, {400, 400}}, Vector4{1});
        front = UiFactory::CreateButton(canvas, "Front", "", {AnchorPreset::Center, {0, 0}, {200, 200}}, Vector4{1});
        // The listeners hold the scene's address, so a scene must stay where it was built; copying
        // one would leave the copied buttons' clicks pointing at the first scene.
        back->onClick.AddListener([this] { clicks.push_back("back"); });
        front->onClick.AddListener([this] { clicks.push_back("front"); });
    }
    FloatingJoystick* joystick;
    Button* back;
    Button* front;
    std::vector<std::string> clicks;
};
const Vector2 MIDDLE{540, 960};
// The back button spans x 340..740 and the front one 440..640, so x = 690 lies on the back button
// alone.
const Vector2 BACK_ONLY{540 + 150, 960};
// Left of and below both buttons, so only the joystick is under this point.
const Vector2 NOTHING{100, 300};
} // namespace

// Each press has a single receiver: the joystick covers the same point, yet it is neither held nor
// deflected by a tap on a button.
TEST(UiPointerRouting, ATapGoesToTheTopmostButtonOnlyAndNotToTheJoystick) {
    RoutingScene s;
    s.Press(MIDDLE);
    EXPECT_TRUE(s.front->IsPressed());
    EXPECT_FALSE(s.back->IsPressed());
    EXPECT_FALSE(s.joystick->IsHeld());
    s.Release(MIDDLE);
    s.Tap(BACK_ONLY);
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"front", "back"}));
    EXPECT_FALSE(s.joystick->IsHeld());
    EXPECT_EQ(s.joystick->Direction(), Vector2{0.0f});
}

TEST(UiPointerRouting, SiblingOrderDecidesWhichButtonIsOnTop) {
    RoutingScene s;
    s.back->GetTransform()->SetAsLastSibling(); // moved to the top of its siblings
    s.Tap(MIDDLE);
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"back"}));
}

// A click needs the release to land on the button that was pressed. Leaving it must still clear
// the pressed state, or the button would stay down.
TEST(UiPointerRouting, ReleasingAwayFromTheButtonIsNoClick) {
    RoutingScene s;
    s.Press(MIDDLE);
    s.Drag(NOTHING);
    s.Release(NOTHING);
    EXPECT_TRUE(s.clicks.empty());
    EXPECT_FALSE(s.front->IsPressed());
    EXPECT_FALSE(s.joystick->IsHeld()); // a press that started on a button never becomes a drag of the stick
}

// Each row changes a fresh scene and then taps the middle, where front, back and joystick all
// overlap. The click list tells which button got the tap, and joystickHeld whether the press fell
// through to the bottom. An empty list with joystickHeld false means that something swallowed the
// press.
TEST(UiPointerRouting, WhatBlocksAndWhatLetsThrough) {
    struct Case {
        const char* name;
        std::function<void(RoutingScene&)> setup;
        std::vector<std::string> clicks;
        bool joystickHeld;
    };
    const Case cases[] = {
        {"disabled front button swallows the tap", [](RoutingScene& s) { s.front->interactable = false; }, {}, false},
        {"a group that is not interactable disables its buttons",
         [](RoutingScene& s) { s.front->GetGameObject()->AddComponent<CanvasGroup>()->interactable = false; },
         {},
         false},
        {"a group that does not block lets the tap reach the button below",
         [](RoutingScene& s) { s.front->GetGameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         {"back"},
         false},
        {"a faded-out group lets the tap through",
         [](RoutingScene& s) { s.front->GetGameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f; },
         {"back"},
         false},
        {"an image that is not a raycast target lets it through",
         [](RoutingScene& s) { s.front->GetComponent<Image>()->raycastTarget = false; },
         {"back"},
         false},
        {"a hidden button is not there",
         [](RoutingScene& s) {
             // Both buttons have to go: with only the front one hidden, the back button would take
             // the press and the joystick would not be reached.
             s.front->GetGameObject()->SetActive(false);
             s.back->GetGameObject()->SetActive(false);
         },
         {},
         true},
        {"a modal layer on top catches the press for nobody",
         [](RoutingScene& s) {
             // Created last, so it lies over both buttons, and stretched with no margins, so it
             // covers the whole screen. It holds no button; blocksTouches is what makes it catch
             // the press.
             UiFactory::CreatePanel(s.canvas, "Dim", {AnchorPreset::Stretch, {0, 0}, {0, 0}}, Vector4{1})
                 ->blocksTouches = true;
         },
         {},
         false},
        {"a decoration drawn over a button lets the press reach the button",
         [](RoutingScene& s) {
             // At 300 x 300 the image covers the whole 200 x 200 front button, so the press can
             // only arrive by passing through the image and its text.
             Image* hand =
                 UiFactory::CreateImage(s.canvas, "Hand", SpriteId::Hand, {AnchorPreset::Center, {0, 0}, {300, 300}});
             UiFactory::CreateText(hand->GetTransform(), "Hint", "Tap!", 40, {AnchorPreset::Stretch, {0, 0}, {0, 0}});
         },
         {"front"},
         false},
        {"a panel holding a button catches a press beside the button",
         [](RoutingScene& s) {
             // The Ok button sits at the top edge, far from the pressed middle. The card catches
             // the press without blocksTouches being set here, unlike a bare panel such as the
             // hint's backing further down.
             Image* card =
                 UiFactory::CreatePanel(s.canvas, "Card", {AnchorPreset::Stretch, {0, 0}, {0, 0}}, Vector4{1});
             UiFactory::CreateButton(card->GetTransform(), "Ok", "OK", {AnchorPreset::Top, {0, -50}, {200, 100}},
                                     Vector4{1});
         },
         {},
         false},
        {"an icon on a button presses that button",
         [](RoutingScene& s) {
             UiFactory::CreateImage(s.back->GetTransform(), "Icon", SpriteId::Star,
                                    {AnchorPreset::Center, {0, 0}, {300, 300}});
             // The icon is a child of the back button and moves with it, so both now lie over the
             // front button and the press lands on the icon first.
             s.back->GetTransform()->SetAsLastSibling();
         },
         {"back"},
         false},
    };
    for (const Case& c : cases) {
        RoutingScene s;
        c.setup(s);
        s.Press(MIDDLE);
        // Read before the release, because letting go also frees the joystick.
        EXPECT_EQ(s.joystick->IsHeld(), c.joystickHeld) << c.name;
        s.Release(MIDDLE);
        EXPECT_EQ(s.clicks, c.clicks) << c.name;
    }
}

// A hint over the empty part of the screen is for reading: a drag begun on it steers.
TEST(UiPointerRouting, ADragBegunOnAHintOverTheJoystickSteers) {
    RoutingScene s;
    // It covers y 300..500, below the back button's lower edge at 760, so only the joystick lies
    // under the hint.
    Image* backing =
        UiFactory::CreatePanel(s.canvas, "Backing", {AnchorPreset::Bottom, {0, 300}, {600, 200}}, Vector4{1});
    UiFactory::CreateText(backing->GetTransform(), "Text", "Drag to move", 50, {AnchorPreset::Stretch, {0, 0}, {0, 0}});
    UiFactory::CreateImage(backing->GetTransform(), "Hand", SpriteId::Hand, {AnchorPreset::Center, {0, 0}, {150, 150}});
    Vector2 onHint = backing->GetRectTransform()->GetScreenRect().Center();
    // A null result means no element claims the point, neither the panel nor the text and image on
    // it, which leaves the press to the joystick.
    EXPECT_EQ(s.ui->Raycast(onHint), nullptr);
    s.Press(onHint);
    s.Drag(onHint + Vector2{0, 120});
    EXPECT_TRUE(s.joystick->IsHeld());
    EXPECT_NEAR(s.joystick->Direction().y, 1.0f, 1e-5f);
    s.Release(onHint + Vector2{0, 120});
}

TEST(UiPointerRouting, ClickListenersRunInTheOrderAddedAndAFailingOneDoesNotStopTheRest) {
    RoutingScene s;
    // The scene's own listener was added first and has already recorded "front" when this one
    // throws. The exception is caught for each listener and its text logged, so the next one still
    // runs.
    s.front->onClick.AddListener([] { throw std::runtime_error("boom"); });
    s.front->onClick.AddListener([&] { s.clicks.push_back("third"); });
    s.Tap(MIDDLE);
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"front", "third"}));
    EXPECT_TRUE(s.h.log.Contains("UI callback failed: boom"));
}

TEST(UiPointerRouting, EventTriggersHearPressAndReleaseBesideTheButton) {
    RoutingScene s;
    std::vector<std::string> heard;
    auto* trigger = s.front->GetGameObject()->AddComponent<EventTrigger>();
    trigger->Add(EventTriggerType::PointerDown, [&](PointerEventData&) { heard.push_back("down"); });
    trigger->Add(EventTriggerType::PointerUp, [&](PointerEventData&) { heard.push_back("up"); });
    s.Press(MIDDLE);
    EXPECT_EQ(heard, (std::vector<std::string>{"down"}));
    EXPECT_TRUE(s.front->IsPressed());
    s.Drag(NOTHING);
    s.Release(NOTHING); // released elsewhere: the press still ends where it began
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(s.clicks.empty());
}

// Each pointer id keeps its own press target: finger 0 holds the joystick while finger 1 presses
// and releases a button, and neither the hold nor the direction changes.
TEST(UiPointerRouting, TwoFingersSteerAndTapAtOnce) {
    RoutingScene s;
    s.Press(NOTHING, 0);
    s.Drag(NOTHING + Vector2{0, 120}, 0);
    EXPECT_TRUE(s.joystick->IsHeld());
    s.Tap(MIDDLE, 1);
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"front"}));
    EXPECT_TRUE(s.joystick->IsHeld());
    EXPECT_NEAR(s.joystick->Direction().y, 1.0f, 1e-5f);
    s.Release(NOTHING, 0);
    EXPECT_FALSE(s.joystick->IsHeld());
}

TEST(UiPointerRouting, TheMouseClicksLikeAFinger) {
    RoutingScene s;
    // These events go through the input queue rather than the scene's helpers, so nothing is
    // handled until the step.
    InputEvent down = InputEvent::Pointer(InputEvent::Type::PointerDown, InputEvent::MOUSE_POINTER, MIDDLE);
    InputEvent up = InputEvent::Pointer(InputEvent::Type::PointerUp, InputEvent::MOUSE_POINTER, MIDDLE);
    Input::Queue(down);
    // Events are worked through in order. If only the state at the end of the frame counted, this
    // press and release would cancel out and the click would be lost.
    Input::Queue(up); // both in one frame
    s.h.Step();
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"front"}));
    InputEvent right = down;
    right.mouseButton = 1;
    Input::Queue(right);
    s.h.Step();
    EXPECT_FALSE(s.front->IsPressed()); // only the left button presses UI
}

TEST(UiPointerRouting, AButtonThatDestroysItselfOnClickIsSafe) {
    RoutingScene s;
    // This destroys the button while its own click listeners are still being run. The scene's
    // listener came first, so "front" is already in the list, and s.front must not be used
    // afterwards.
    s.front->onClick.AddListener([&] { Object::DestroyImmediate(s.front->GetGameObject()); });
    auto* trigger = s.back->GetGameObject()->AddComponent<EventTrigger>();
    // PointerUp is delivered before the click, so the back button is gone by the time its click
    // would fire and "back" is never recorded.
    trigger->Add(EventTriggerType::PointerUp,
                 [&](PointerEventData&) { Object::DestroyImmediate(s.back->GetGameObject()); });
    s.Tap(MIDDLE);
    s.Tap(BACK_ONLY); // released: the button is gone before its click
    EXPECT_EQ(s.clicks, std::vector<std::string>{"front"});
    s.Press(MIDDLE);
    EXPECT_TRUE(s.joystick->IsHeld()); // nothing is left over the joystick
}
