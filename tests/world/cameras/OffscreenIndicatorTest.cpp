/*
 * Checks the arrow that points at a target: where it lands on the border, when it shows, and how
 * several arrows share an edge. The geometry tests call static functions with screen coordinates
 * and need no scene. The others use IndicatorScene, which wires camera, match flags, widget and
 * target together, and they step it so that the offscreen component moves the widget and sets its
 * alpha from the match state.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "match/flow/GameManager.h"
#include "support/Harness.h"
#include "world/cameras/CustomIndicator.h"
#include "world/cameras/CustomOffscreenIndicator.h"
#include "world/cameras/CustomTarget.h"

#include <gtest/gtest.h>

namespace {
constexpr float W = 1080.0f, H = 1920.0f;
const Vector3 CENTRE{W / 2, H / 2, 0};
// Half extents of the rectangle the arrows sit on, 90 percent of the half screen: 486 by 864
// around (540, 960). Its edges are therefore x = 54 and 1026, y = 96 and 1824.
const Vector3 BOUNDS{W / 2 * 0.9f, H / 2 * 0.9f, 0};

// A camera high above the origin looking straight down (+X right, +Z up the screen), a match
// controller that lets the holes move, the arrow widget and its target.
struct IndicatorScene {
    IndicatorScene() {
        // The screen size is static and shared by all tests in the program, so the scene sets it
        // itself and does not rely on what ran before.
        Screen::width = static_cast<int>(W);
        Screen::height = static_cast<int>(H);
        GameObject* camera = h.Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<Camera>();
        camera->GetTransform()->SetPosition({0, 50, 0});
        camera->GetTransform()->SetEulerAngles({90, 0, 0});

        match = h.Create("GameManager")->AddComponent<GameManager>();
        match->SetEnabled(false); // only its flags are needed here
        // The flag has to be on for the arrow to show at all; tests turn it off to freeze the
        // holes.
        match->isMove = true;

        Transform* canvas = UiFactory::CreateCanvas("Canvas")->GetTransform();
        RectTransform* widgetRect =
            UiFactory::CreateRect(canvas, "Indicator", {AnchorPreset::Center, {0, 0}, {120, 120}});
        GameObject* widget = widgetRect->GetGameObject();
        // Has to be on the widget before CustomIndicator is added: nothing here assigns
        // `canvasGroup`, and the indicator finds it on its own object.
        widget->AddComponent<CanvasGroup>();
        Image* arrow = UiFactory::CreateImage(widget->GetTransform(), "Arrow", SpriteId::ArrowRight,
                                              {AnchorPreset::Center, {0, 0}, {100, 100}});
        Text* label = UiFactory::CreateText(widget->GetTransform(), "Label", "Fortress", 30,
                                            {AnchorPreset::Center, {0, -70}, {200, 40}});
        indicator = widget->AddComponent<CustomIndicator>();
        indicator->arrow = arrow;
        indicator->text = label;

        target = h.Create("Fortress")->AddComponent<CustomTarget>();
        offscreen = h.Create("Offscreen")->AddComponent<CustomOffscreenIndicator>();
        offscreen->target = target;
        offscreen->indicator = indicator;
    }
    // The instance is static and would otherwise outlast the scene it belongs to and reach the
    // next test.
    ~IndicatorScene() { GameManager::instance.Reset(); }
    Vector3 WidgetPosition() const { return indicator->GetTransform()->GetPosition(); }
    // The sprite points right when unrotated, so turning the right vector by its rotation and
    // taking atan2 gives the direction on screen, counterclockwise from the right.
    float ArrowDegrees() const {
        Vector3 r = indicator->arrow->GetTransform()->GetRotation() * Vec3::right;
        return std::atan2(r.y, r.x) * Mathf::Rad2Deg;
    }
    float Alpha() const { return indicator->canvasGroup->alpha; }

    Harness h;
    GameManager* match;
    CustomIndicator* indicator;
    CustomTarget* target;
    CustomOffscreenIndicator* offscreen;
};
} // namespace

// The arrow lies where the line from the centre through the target meets the rectangle. For an
// offset of (900, 600) the side edge is met first: x moves by 486 and y by 486 * 600 / 900 = 324,
// giving (1026, 1284).
TEST(OffscreenIndicator, TheArrowSitsOnTheBorderOfTheCentredRectangle) {
    struct Case {
        const char* name;
        Vector3 screen;
        Vector2 expected;
        float degrees;
    };
    // A target behind the camera projects mirrored, so its offset is negated first: (-100, -100)
    // with z = -5 becomes (100, 100). An on-screen target is pushed out to the border as well, so
    // (-200, 100) ends at (54, 1203).
    const Case cases[] = {
        {"straight to the right", CENTRE + Vector3{300, 0, 10}, {CENTRE.x + 0.45f * W, CENTRE.y}, 0.0f},
        {"far above, slightly right",
         CENTRE + Vector3{10, 5000, 10},
         {CENTRE.x + BOUNDS.y / 500.0f, CENTRE.y + 0.45f * H},
         Mathf::Rad2Deg * std::atan2(5000.0f, 10.0f)},
        {"behind, lower left, mirrored to the upper right",
         CENTRE + Vector3{-100, -100, -5},
         {CENTRE.x + BOUNDS.x, CENTRE.y + BOUNDS.x},
         45.0f},
        {"on screen, upper left",
         CENTRE + Vector3{-200, 100, 8},
         {CENTRE.x - BOUNDS.x, CENTRE.y + BOUNDS.x / 2},
         153.43495f},
        {"straight below", CENTRE + Vector3{0, -3000, 4}, {CENTRE.x, CENTRE.y - BOUNDS.y}, -90.0f},
        {"far right and up, clipped at the side",
         CENTRE + Vector3{900, 600, 3},
         {CENTRE.x + BOUNDS.x, CENTRE.y + BOUNDS.x * 600 / 900},
         Mathf::Rad2Deg * std::atan2(600.0f, 900.0f)},
    };
    for (const Case& c : cases) {
        // The position is passed by reference and overwritten with the result, so each case works
        // on its own copy.
        Vector3 p = c.screen;
        float angle = 0.0f;
        CustomOffscreenIndicator::GetArrowIndicatorPositionAndAngle(p, angle, CENTRE, BOUNDS);
        EXPECT_NEAR(p.x, c.expected.x, 1e-2f) << c.name;
        EXPECT_NEAR(p.y, c.expected.y, 1e-2f) << c.name;
        // Every case starts with a depth other than 0, which shows that the function clears it.
        EXPECT_EQ(p.z, 0.0f) << c.name;
        // The function gives radians while the table holds degrees.
        EXPECT_NEAR(angle * Mathf::Rad2Deg, c.degrees, 1e-3f) << c.name;
    }
}

// Being exactly on the border does not count as inside: x = 0 and x = 1080 both fail, while y =
// 1919 of 1920 passes. A depth of 0 is not in front either.
TEST(OffscreenIndicator, VisibilityNeedsTheTargetInFrontAndInsideTheScreen) {
    Screen::width = 1080;
    Screen::height = 1920;
    struct Case {
        Vector3 p;
        bool visible;
    };
    for (Case c : {Case{{540, 960, 5}, true}, Case{{540, 960, -5}, false}, Case{{0, 960, 5}, false},
                   Case{{1080, 960, 5}, false}, Case{{540, 1919, 5}, true}, Case{{540, 960, 0}, false}})
        EXPECT_EQ(CustomOffscreenIndicator::IsTargetVisible(c.p), c.visible) << c.p.x << "," << c.p.y << "," << c.p.z;
}

TEST(OffscreenIndicator, EachFrameTheWidgetFollowsTheTargetAndHidesWhileTheHolesAreFrozen) {
    IndicatorScene s;
    s.target->GetTransform()->SetPosition({10, 0, 0}); // right of the view's centre, on screen
    s.h.Step();
    EXPECT_FLOAT_EQ(s.Alpha(), 1.0f);
    // The widget goes to the right edge, x = 1026, even though the target itself is in view.
    EXPECT_NEAR(s.WidgetPosition().x, CENTRE.x + 0.45f * W, 0.5f);
    EXPECT_NEAR(s.WidgetPosition().y, CENTRE.y, 0.5f);
    EXPECT_NEAR(s.ArrowDegrees(), 0.0f, 1e-3f);
    // Only the arrow image turns; rotating the whole widget would tilt the label with it.
    EXPECT_EQ(s.indicator->text->GetTransform()->GetRotation(), Quat::Identity()); // the label stays upright

    s.match->isMove = false;                            // robot arrival: frozen
    s.target->GetTransform()->SetPosition({0, 0, 400}); // far up the screen
    s.h.Step();
    EXPECT_FLOAT_EQ(s.Alpha(), 0.0f);
    // The position is checked while alpha is 0: it must keep up when hidden, or the arrow would
    // reappear at an old place once the holes move again.
    EXPECT_NEAR(s.WidgetPosition().y, CENTRE.y + 0.45f * H, 0.5f); // invisible, still moving
    EXPECT_NEAR(s.ArrowDegrees(), 90.0f, 1e-2f);

    s.match->isMove = true;
    s.h.Step();
    EXPECT_FLOAT_EQ(s.Alpha(), 1.0f);
}

TEST(OffscreenIndicator, WithoutAMatchControllerTheArrowStaysHidden) {
    IndicatorScene s;
    // Clears only the static handle; the controller object is still in the scene with `isMove` on,
    // so the hidden arrow is due to the missing instance alone.
    MatchState::instance.Reset();
    s.h.Step();
    EXPECT_FLOAT_EQ(s.Alpha(), 0.0f);
}

TEST(OffscreenIndicator, AMissingTargetIsReportedOnceAndNothingMoves) {
    IndicatorScene s;
    // Taken before any frame has run, so it is the place the widget was created at.
    Vector3 before = s.WidgetPosition();
    s.offscreen->target = nullptr;
    s.h.Step(3);
    EXPECT_EQ(s.WidgetPosition(), before);
    // Three frames without a target give one line, so the report must not repeat each frame.
    EXPECT_EQ(s.h.log.Count("CustomOffscreenIndicator: target null!!!"), 1);
}

TEST(OffscreenIndicator, TheWidgetGroupTakesOnlyNewAlphas) {
    IndicatorScene s;
    s.indicator->SetCanvas(0.25f);
    EXPECT_FLOAT_EQ(s.Alpha(), 0.25f);
    // The component stays on the widget and only the reference is dropped, which lets the last
    // line read the alpha directly and find it still at 0.25.
    s.indicator->canvasGroup = nullptr;
    s.indicator->SetCanvas(1.0f); // no group: nothing to set
    EXPECT_FLOAT_EQ(s.indicator->GetComponent<CanvasGroup>()->alpha, 0.25f);
}

// The first distance is a 3-4-5 triangle; the second differs only in z, by 12, so all three axes
// are covered.
TEST(OffscreenIndicator, TheTargetMeasuresItsDistanceFromACameraPosition) {
    Harness h;
    auto* t = h.Create("Target")->AddComponent<CustomTarget>();
    t->GetTransform()->SetPosition({3, 4, 0});
    EXPECT_FLOAT_EQ(t->GetDistanceFromCamera({0, 0, 0}), 5.0f);
    EXPECT_FLOAT_EQ(t->GetDistanceFromCamera({3, 4, 12}), 12.0f);
}

// Arrows for several targets off the same side each find their own place along that edge.
TEST(OffscreenIndicator, ArrowsOnOneEdgeAreSpreadAlongIt) {
    const float gap = 250.0f;
    struct Case {
        const char* what;
        Vector3 at;   // where every arrow would stand on its own
        bool acrossY; // a side edge: spread up and down it
    };
    // The starting places leave uneven room. On the top edge the first arrow is at x = 590, and
    // only one more fits to its right, since two gaps would reach 1090, past the edge at 1026. The
    // corner case starts at 1021, so the other three must all go left.
    for (Case c : {Case{"left edge", {CENTRE.x - BOUNDS.x, CENTRE.y + 100, 0}, true},
                   Case{"top edge", {CENTRE.x + 50, CENTRE.y + BOUNDS.y, 0}, false},
                   Case{"bottom corner", {CENTRE.x + BOUNDS.x - 5, CENTRE.y - BOUNDS.y, 0}, false}}) {
        SCOPED_TRACE(c.what);
        std::vector<Vector3> placed;
        // The function sees only the arrows placed so far, because each result joins the list
        // after the call. The list therefore has to be filled in order, starting empty.
        for (int i = 0; i < 4; i++)
            placed.push_back(CustomOffscreenIndicator::SpreadAlongEdge(c.at, placed, gap, CENTRE, BOUNDS));
        EXPECT_EQ(placed[0], c.at) << "the first keeps its own place";
        for (size_t i = 0; i < placed.size(); i++) {
            // Still on the same edge, inside the rectangle.
            EXPECT_FLOAT_EQ(c.acrossY ? placed[i].x : placed[i].y, c.acrossY ? c.at.x : c.at.y);
            EXPECT_LE(std::abs(placed[i].x - CENTRE.x), BOUNDS.x + 0.01f);
            EXPECT_LE(std::abs(placed[i].y - CENTRE.y), BOUNDS.y + 0.01f);
            // Compares each arrow with every earlier one, not just its neighbour, because arrows
            // may be placed on either side of the first. Four arrows need 3 * 250 = 750, which
            // fits even the shorter edge of 972.
            for (size_t j = 0; j < i; j++)
                EXPECT_GE(std::abs(c.acrossY ? placed[i].y - placed[j].y : placed[i].x - placed[j].x), gap - 0.01f)
                    << i << " and " << j << " overlap";
        }
    }
    // Without a gap nothing moves.
    std::vector<Vector3> taken{CENTRE};
    // The wanted place is already in the list, so with a positive gap it would have to move; a gap
    // of 0 hands it back unchanged.
    EXPECT_EQ(CustomOffscreenIndicator::SpreadAlongEdge(CENTRE, taken, 0.0f, CENTRE, BOUNDS), CENTRE);
}
