/*
 * Checks how anchors, pivot, size and position place a rectangle, and that the placement holds
 * when the parent is resized or the Transform is moved directly. Each test puts children into a
 * centred parent with known edges and compares their world corners with hand-worked pixels. In the
 * corner array, index 0 is the lower left and index 2 the upper right. Most tests then change
 * something and read the corners again.
 */
#include "engine/ui/RectTransform.h"

#include "UiTestScene.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace {
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A 400 x 200 parent centred on the 1080 x 1920 screen: it spans x 340..740, y 860..1060.
struct ParentScene : UiTestScene {
    ParentScene() { parent = UiFactory::CreateRect(canvas, "Parent", {AnchorPreset::Center, {0, 0}, {400, 200}}); }
    // Returns a rectangle with nothing set, so each test chooses the anchors, pivot and size
    // itself.
    RectTransform* Child() {
        return GameObject::Create("Child", parent->GetTransform())->AddComponent<RectTransform>();
    }
    RectTransform* parent = nullptr;
};
} // namespace

TEST(UiRectTransform, AnchorsPivotsSizesAndPositionsPlaceTheRectangle) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Vector2 lowerLeft, upperRight;
    };
    // The size is the anchor span plus sizeDelta, and the pivot is placed relative to the anchors.
    // In the last case the anchors span 0.5 * 400 = 200 by 0.5 * 200 = 100 from (440, 860), and
    // the shift of 5 gives (445, 865) to (645, 965). In the stretched case a sizeDelta of (-20,
    // -40) leaves 380 by 160.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {490, 935}, {590, 985}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {350, 880}, {450, 930}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {630, 990}, {730, 1040}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {350, 880}, {730, 1040}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {340, 1030}, {740, 1060}},
        {"pivot at its upper-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {100, 50}, {0, 0}, {540, 910}, {640, 960}},
        {"half-stretched, shifted", {0.25f, 0}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {5, 5}, {445, 865}, {645, 965}},
    };
    for (const Case& c : cases) {
        ParentScene s;
        RectTransform* rt = s.Child();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        auto corners = rt->GetWorldCorners();
        ExpectNear(Vector2{corners[0]}, c.lowerLeft, c.name);
        ExpectNear(Vector2{corners[2]}, c.upperRight, c.name);
        // Reading the position back must give the value that was set, whatever the anchors and
        // pivot are.
        ExpectNear(rt->GetAnchoredPosition(), c.anchoredPosition, c.name);
    }
}

TEST(UiRectTransform, ChildrenFollowWhenTheParentIsResized) {
    ParentScene s;
    RectTransform* stretched = s.Child();
    stretched->SetPreset(AnchorPreset::Stretch, 10.0f);
    RectTransform* corner = s.Child();
    corner->Place(AnchorPreset::TopRight, {-5, -5}, {40, 40});

    s.parent->SetSize({600, 300}); // now x 240..840, y 810..1110
    auto inner = stretched->GetWorldCorners();
    // Ten pixels of inset from the new edges: 240 + 10 and 810 + 10 here, 840 - 10 and 1110 - 10
    // for the opposite corner.
    ExpectNear(Vector2{inner[0]}, {250, 820}, "stretched lower-left");
    ExpectNear(Vector2{inner[2]}, {830, 1100}, "stretched upper-right");
    ExpectNear(Vector2{corner->GetWorldCorners()[2]}, {835, 1105}, "corner keeps its offset");
    ExpectNear(corner->GetAnchoredPosition(), {-5, -5}, "anchored position kept");
}

TEST(UiRectTransform, MovingTheTransformIsAnAnchoredMoveThatSurvivesRelayout) {
    ParentScene s;
    RectTransform* rt = s.Child();
    rt->Place(AnchorPreset::BottomLeft, {0, 0}, {50, 50});
    // A tween moves the Transform directly.
    Vector3 p = rt->GetTransform()->GetLocalPosition();
    // The move is added to the local position, which already holds the anchor's offset, so the
    // same (30, 15) shows up as the anchored position.
    rt->GetTransform()->SetLocalPosition(p + Vector3{30, 15, 0});
    ExpectNear(rt->GetAnchoredPosition(), {30, 15}, "moved by the transform");
    s.parent->SetSize({500, 300});
    ExpectNear(rt->GetAnchoredPosition(), {30, 15}, "after the parent grew");
    // The parent of 500 x 300 now starts at (290, 810). A position kept only in the Transform
    // would not have followed that corner.
    ExpectNear(Vector2{rt->GetWorldCorners()[0]}, {290 + 30, 810 + 15}, "placed from the new corner");

    // Scaling the Transform (a pop tween) scales the drawn rectangle about the pivot.
    rt->GetTransform()->SetLocalScale({2, 2, 1});
    auto corners = rt->GetWorldCorners();
    ExpectNear(Vector2{corners[2]} - Vector2{corners[0]}, {100, 100}, "scaled size");
    // Doubled, the rectangle is 100 pixels wide, so 90 is inside and 110 outside. The unscaled 50
    // would have left out both points.
    EXPECT_TRUE(rt->ContainsScreenPoint(Vector2{corners[0]} + Vector2{90, 90}));
    EXPECT_FALSE(rt->ContainsScreenPoint(Vector2{corners[0]} + Vector2{110, 50}));
}

TEST(UiRectTransform, ScaledToNothingContainsNoPoint) {
    ParentScene s;
    s.parent->GetTransform()->SetLocalScale({0, 0, 1});
    // The point is the centre, where the collapsed rectangle still sits. A scale of zero cannot be
    // inverted to find a local point, so the answer has to be no.
    EXPECT_FALSE(s.parent->ContainsScreenPoint({540, 960}));
}
