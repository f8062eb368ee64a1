/*
 * Checks what the UI puts into an overlay batch and, where it matters, that pointers agree with
 * what is drawn. Most tests build a few elements in a fresh scene, fill a batch and read its
 * vertices, six to a quad, in drawing order. Batches are filled anew after each change, so a
 * result reflects the state of the elements at that moment. The button and slider tests also send
 * pointer events and look at the control's state afterwards.
 */
#include "UiTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

namespace {
OverlayBatch Fill(UiTestScene& s) {
    OverlayBatch batch;
    s.ui->FillOverlay(batch, Screen::width, Screen::height);
    return batch;
}

// The colour of every quad drawn, in order (one plain image draws one quad).
std::vector<Vector4> QuadColours(const OverlayBatch& b) {
    // Six vertices make one quad, two triangles, so the first vertex of each group of six stands
    // for the whole quad. This holds for quads of a single colour.
    std::vector<Vector4> out;
    for (size_t i = 0; i < b.vertices.size(); i += 6)
        out.push_back(b.vertices[i].color);
    return out;
}

Image* Plain(Transform* parent, const char* name, Vector4 colour,
             UiPlace place = {AnchorPreset::Center, {0, 0}, {100, 100}}) {
    RectTransform* rt = UiFactory::CreateRect(parent, name, place);
    auto* image = rt->GetGameObject()->AddComponent<Image>();
    image->color = colour;
    return image;
}
const Vector4 RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1};
} // namespace

TEST(UiDrawing, ElementsDrawInHierarchyAndSiblingOrder) {
    UiTestScene s;
    Image* a = Plain(s.canvas, "A", RED);
    Plain(a->GetTransform(), "A child", GREEN);
    Plain(s.canvas, "B", BLUE);
    EXPECT_EQ(QuadColours(Fill(s)), (std::vector<Vector4>{RED, GREEN, BLUE}));
    // The child has to move along with its parent: A and its child now follow B, still with the
    // parent first. Switching A off then removes both.
    a->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(QuadColours(Fill(s)), (std::vector<Vector4>{BLUE, RED, GREEN}));
    a->GetGameObject()->SetActive(false);
    EXPECT_EQ(QuadColours(Fill(s)), (std::vector<Vector4>{BLUE}));
}

TEST(UiDrawing, CanvasesDrawBySortingOrder) {
    UiTestScene s;
    // This canvas is made after the scene's own. Its sorting order of 5 puts it on top.
    Transform* top = UiFactory::CreateCanvas("Top", {1080, 1920}, 0.0f, 5)->GetTransform();
    Plain(top, "Over", RED);
    Plain(s.canvas, "Under", BLUE);
    EXPECT_EQ(QuadColours(Fill(s)), (std::vector<Vector4>{BLUE, RED}));
}

TEST(UiDrawing, QuadsLandOnTheirScreenPixelsWithTheOriginAtTheTop) {
    UiTestScene s;
    Plain(s.canvas, "Corner", RED, {AnchorPreset::BottomLeft, {10, 20}, {100, 50}});
    OverlayBatch b = Fill(s);
    ASSERT_EQ(b.vertices.size(), 6u);
    // Start with inverted extremes so that the first vertex replaces both bounds.
    Vector2 lo{1e9f}, hi{-1e9f};
    for (const auto& v : b.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    // Canvas y runs up and overlay y runs down. The rectangle covers y 20 to 70 from the bottom,
    // which becomes 1920 - 70 = 1850 to 1920 - 20 = 1900 from the top.
    EXPECT_EQ(lo, (Vector2{10, 1920 - 70}));
    EXPECT_EQ(hi, (Vector2{110, 1920 - 20}));
    // A renderer with twice the pixels gets the same picture, twice as big.
    OverlayBatch big;
    s.ui->FillOverlay(big, 2160, 3840);
    EXPECT_EQ(big.vertices[0].position, b.vertices[0].position * 2.0f);
}

TEST(UiDrawing, GroupAlphaMultipliesAndZeroSkipsTheBranch) {
    UiTestScene s;
    Image* panel = Plain(s.canvas, "Panel", Vector4{1, 1, 1, 0.8f});
    Plain(panel->GetTransform(), "Icon", RED);
    auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    auto colours = QuadColours(Fill(s));
    ASSERT_EQ(colours.size(), 2u);
    // The group's 0.5 multiplies each element's own alpha: 0.8 * 0.5 = 0.4 for the panel and 1 *
    // 0.5 = 0.5 for the icon.
    EXPECT_FLOAT_EQ(colours[0].w, 0.4f);
    EXPECT_FLOAT_EQ(colours[1].w, 0.5f);
    group->alpha = 0.0f;
    EXPECT_TRUE(Fill(s).vertices.empty());
}

TEST(UiDrawing, ButtonsShowNormalPressedAndDisabledLooks) {
    UiTestScene s;
    Button* b = UiFactory::CreateButton(s.canvas, "Play", "", {AnchorPreset::Center, {0, 0}, {300, 120}}, Vector4{1});
    // Fills a batch before reading the tint, so the value is the one in force after drawing.
    // CurrentLook is asked without a fill.
    auto tintNow = [&] {
        Fill(s);
        return b->targetGraphic->tint;
    };
    EXPECT_EQ(b->CurrentLook(), SelectableLook::Normal);
    EXPECT_EQ(tintNow(), b->colors.normalColor);
    s.Press({540, 960});
    EXPECT_EQ(b->CurrentLook(), SelectableLook::Pressed);
    EXPECT_EQ(tintNow(), b->colors.pressedColor);
    s.Release({540, 960});
    b->interactable = false;
    EXPECT_EQ(b->CurrentLook(), SelectableLook::Disabled);
    EXPECT_EQ(tintNow(), b->colors.disabledColor);
}

TEST(UiDrawing, SlicedImagesKeepTheirCornersAndFilledImagesShowTheirShare) {
    UiTestScene s;
    Image* panel = UiFactory::CreatePanel(s.canvas, "Panel", {AnchorPreset::Center, {0, 0}, {600, 300}}, Vector4{1});
    // A sliced panel is a grid of three by three quads. Once filled, it is a single quad, cut to
    // 0.25 * 600 = 150 pixels wide.
    EXPECT_EQ(Fill(s).vertices.size(), 9u * 6u);
    panel->type = Image::Type::Filled;
    panel->fillAmount = 0.25f;
    OverlayBatch b = Fill(s);
    ASSERT_EQ(b.vertices.size(), 6u);
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& v : b.vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    EXPECT_FLOAT_EQ(maxX - minX, 150.0f);
}

TEST(UiDrawing, AMaskClipsItsChildrenAndTheirPointers) {
    UiTestScene s;
    RectTransform* view = UiFactory::CreateRect(s.canvas, "View", {AnchorPreset::Center, {0, 0}, {200, 200}});
    view->GetGameObject()->AddComponent<RectMask>();
    Button* b = UiFactory::CreateButton(view->GetTransform(), "Item", "", {AnchorPreset::Center, {150, 0}, {200, 100}},
                                        Vector4{1});
    OverlayBatch batch = Fill(s);
    ASSERT_FALSE(batch.draws.empty());
    // The clip is x, y, width and height. The view is centred on (540, 960), so it starts at (440,
    // 860), whichever way y runs.
    EXPECT_EQ(batch.draws[0].clip, (glm::vec4{440, 860, 200, 200}));
    // The button spans x 590 to 790 and the view ends at 640, so 620 lies in both and 700 only in
    // the button.
    EXPECT_EQ(s.ui->HandlerAt({620, 960}), b->GetGameObject()); // inside both
    EXPECT_EQ(s.ui->HandlerAt({700, 960}), nullptr);            // on the button, outside the view
}

TEST(UiDrawing, SliderValueIsClampedAndMovesTheFill) {
    UiTestScene s;
    Slider* bar = UiFactory::CreateSlider(s.canvas, "Bar", {AnchorPreset::Center, {0, 0}, {500, 60}}, Vector4{0.2f},
                                          Vector4{0, 1, 0, 1}, 0.0f, 100.0f);
    std::vector<float> heard;
    bar->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    struct Case {
        float set, value;
    };
    // NaN is in the list because it passes through ordinary comparisons as false; it must end up
    // at the minimum.
    for (Case c : {Case{50, 50}, Case{150, 100}, Case{-3, 0}, Case{std::nanf(""), 0}}) {
        bar->SetValue(c.set);
        EXPECT_FLOAT_EQ(bar->GetValue(), c.value);
        EXPECT_FLOAT_EQ(bar->fillRect->GetAnchorMax().x, c.value / 100.0f);
    }
    // Four calls give three notifications: NaN lands on 0, where -3 had already left the value,
    // and an unchanged value is not announced.
    EXPECT_EQ(heard, (std::vector<float>{50, 100, 0}));
    bar->wholeNumbers = true;
    bar->SetValue(33.6f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 34.0f);

    // Dragging along the track sets the value; the fill area is inset from the bar's ends.
    Rect track =
        bar->fillRect->GetTransform()->GetParent()->GetGameObject()->GetComponent<RectTransform>()->GetScreenRect();
    s.Press({track.x + track.width * 0.75f, 960});
    EXPECT_FLOAT_EQ(bar->GetValue(), 75.0f);
    // Dragging 50 pixels past the left end holds the value at the minimum.
    s.Drag({track.x - 50, 960});
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f);
    s.Release({track.x - 50, 960});
    bar->interactable = false;
    // The value is 0 from the drag, so a tap at the middle would show as 50 if the disabled slider
    // still listened.
    s.Tap({track.x + track.width * 0.5f, 960});
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f);
}
