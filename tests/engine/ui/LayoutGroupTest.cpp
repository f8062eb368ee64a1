#include "engine/ui/GridLayout.h"

#include "UiTestScene.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace {
// A 400 x 600 panel centred on the screen: x 340..740, y 660..1260.
struct GroupScene : UiTestScene {
    template <class G> G* Make() {
        panel = UiFactory::CreateRect(canvas, "Panel", {AnchorPreset::Center, {0, 0}, {400, 600}});
        return panel->GetGameObject()->AddComponent<G>();
    }
    RectTransform* Child(Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        RectTransform* rt = UiFactory::CreateRect(panel->GetTransform(), "Item", {AnchorPreset::Center, {0, 0}, size});
        rt->SetPivot(pivot);
        return rt;
    }
    static Rect On(RectTransform* rt) { return rt->GetScreenRect(); }
    RectTransform* panel = nullptr;
};
void ExpectRect(const Rect& r, float x, float top, float w, float h, const char* what) {
    EXPECT_NEAR(r.x, x, 1e-3f) << what;
    EXPECT_NEAR(r.y + r.height, top, 1e-3f) << what;
    EXPECT_NEAR(r.width, w, 1e-3f) << what;
    EXPECT_NEAR(r.height, h, 1e-3f) << what;
}
} // namespace

TEST(UiLayoutGroup, AVerticalStackRunsDownFromThePaddedTop) {
    GroupScene s;
    auto* group = s.Make<LayoutGroup>();
    group->spacing = 10;
    group->padding = {20, 20, 30, 0};
    group->childAlignment = 0.0f;
    RectTransform* a = s.Child({100, 50});
    RectTransform* hidden = s.Child({100, 500});
    RectTransform* b = s.Child({200, 80}, {0, 0}); // another pivot lands the same way
    RectTransform* c = s.Child({360, 40});
    hidden->GetGameObject()->SetActive(false);
    s.h.Step();
    ExpectRect(GroupScene::On(a), 360, 1230, 100, 50, "first");
    ExpectRect(GroupScene::On(b), 360, 1170, 200, 80, "second, past the hidden one");
    ExpectRect(GroupScene::On(c), 360, 1080, 360, 40, "third");

    group->childAlignment = 0.5f;
    group->expandChildren = false;
    group->Apply();
    ExpectRect(GroupScene::On(a), 490, 1230, 100, 50, "centred");
    group->expandChildren = true;
    group->Apply();
    ExpectRect(GroupScene::On(b), 360, 1170, 360, 80, "widened to the padded width");

    // Scaling a child (a pop tween) keeps it where the stack put it.
    b->GetTransform()->SetLocalScale({1.5f, 1.5f, 1});
    s.h.Step();
    EXPECT_NEAR(GroupScene::On(b).x, 360.0f, 1e-3f); // its pivot is its lower-left corner
}

TEST(UiLayoutGroup, AHorizontalRowAndFittingItsContent) {
    GroupScene s;
    auto* group = s.Make<LayoutGroup>();
    group->axis = LayoutGroup::Axis::Horizontal;
    group->spacing = 5;
    group->childAlignment = 1.0f; // bottom
    group->fitContent = true;
    RectTransform* a = s.Child({100, 50});
    RectTransform* b = s.Child({60, 600});
    s.h.Step();
    // The panel shrinks to 165 wide about its centre: x 457.5..622.5.
    EXPECT_NEAR(s.panel->GetSize().x, 165.0f, 1e-3f);
    ExpectRect(GroupScene::On(a), 457.5f, 710, 100, 50, "first, at the bottom");
    ExpectRect(GroupScene::On(b), 457.5f + 105, 1260, 60, 600, "second");
}

TEST(UiLayoutGroup, AGridFillsRowsOfCells) {
    GroupScene s;
    auto* grid = s.Make<GridLayout>();
    grid->cellSize = {120, 100};
    grid->cellSpacing = {20, 10};
    grid->padding = {0, 0, 10, 10};
    grid->fitContent = true;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 7; i++)
        items.push_back(s.Child({10, 10}));
    s.h.Step();
    // Three cells of 120 with 20 between fill the 400 width; three rows; the panel fits them, 340 high
    // about its centre (top at 1130).
    EXPECT_NEAR(s.panel->GetSize().y, 340.0f, 1e-3f);
    ExpectRect(GroupScene::On(items[0]), 340, 1120, 120, 100, "first");
    ExpectRect(GroupScene::On(items[2]), 340 + 280, 1120, 120, 100, "end of the first row");
    ExpectRect(GroupScene::On(items[3]), 340, 1010, 120, 100, "second row");
    grid->columns = 2;
    grid->Apply(); // four rows: 450 high, top at 1185
    ExpectRect(GroupScene::On(items[2]), 340, 1185 - 10 - 110, 120, 100, "two columns");
}
