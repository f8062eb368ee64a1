#include "engine/ui/ScrollRect.h"

#include "UiTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

namespace {
// A 400 x 400 view centred on the screen (y 760..1160) over a 1000-high list of ten buttons,
// its top aligned with the view's top.
struct ListScene : UiTestScene {
    ListScene() {
        Image* view = UiFactory::CreatePanel(canvas, "View", {AnchorPreset::Center, {0, 0}, {400, 400}}, Vector4{0.2f});
        view->GetGameObject()->AddComponent<RectMask>();
        scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        content = UiFactory::CreateRect(view->GetTransform(), "Content", {AnchorPreset::Top, {0, 0}, {400, 1000}});
        scroll->content = content;
        for (int i = 0; i < 10; i++) {
            Button* b = UiFactory::CreateButton(content->GetTransform(), "Item", "",
                                                {AnchorPreset::Top, {0, -100.0f * i}, {380, 90}}, Vector4{1});
            b->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
    }
    float ContentTop() const { return content->GetScreenRect().Max().y; }
    ScrollRect* scroll;
    RectTransform* content;
    std::vector<int> clicked;
};
} // namespace

TEST(UiScrollRect, DraggingOverAButtonScrollsInsteadOfClicking) {
    ListScene s;
    EXPECT_FLOAT_EQ(s.ContentTop(), 1160.0f);
    s.Press({540, 1120});
    s.Drag({540, 1125}); // a wobble is still a press
    s.Drag({540, 1270});
    s.Release({540, 1270});
    EXPECT_TRUE(s.clicked.empty());
    EXPECT_FLOAT_EQ(s.ContentTop(), 1160.0f + 150.0f);
    s.Tap({540, 1140}); // the list moved: item 1 (1120..1210) is there now
    EXPECT_EQ(s.clicked, std::vector<int>{1});
}

TEST(UiScrollRect, TheContentStaysOverTheView) {
    ListScene s;
    struct Case {
        float drag;
        float top;
    };
    // Down past the start stops at the start; up past the end stops with the last item at the bottom.
    for (Case c : {Case{-200, 1160}, Case{300, 1460}, Case{1000, 1760}, Case{-50, 1710}}) {
        s.Press({540, 900});
        s.Drag({540, 900 + c.drag});
        s.Release({540, 900 + c.drag});
        EXPECT_FLOAT_EQ(s.ContentTop(), c.top) << c.drag;
    }
}

TEST(UiScrollRect, ASliderInsideKeepsItsOwnDrag) {
    ListScene s;
    Slider* slider =
        UiFactory::CreateSlider(s.content->GetTransform(), "Volume", {AnchorPreset::Top, {0, -45}, {380, 60}},
                                Vector4{0.3f}, Vector4{0, 1, 0, 1});
    Rect track =
        slider->fillRect->GetTransform()->GetParent()->GetGameObject()->GetComponent<RectTransform>()->GetScreenRect();
    float y = track.Center().y;
    s.Press({track.x + 10, y});
    s.Drag({track.x + track.width * 0.5f, y + 40});
    EXPECT_NEAR(slider->GetValue(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(s.ContentTop(), 1160.0f);
    s.Release({track.x + track.width * 0.5f, y + 40});
}
