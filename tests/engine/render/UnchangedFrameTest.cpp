#include "PixelStats.h"
#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/HoleOpening.h"

namespace {
// A plain rectangle as the whole overlay, like a still menu.
class Panel : public IOverlaySource {
public:
    glm::vec4 color{1.0f, 0.5f, 0.0f, 1.0f};
    void FillOverlay(OverlayBatch& batch, int, int) override {
        uint32_t first = static_cast<uint32_t>(batch.vertices.size());
        OverlayVertex v[4] = {
            {{10, 10}, {0, 0}, color}, {{60, 10}, {0, 0}, color}, {{60, 40}, {0, 0}, color}, {{10, 40}, {0, 0}, color}};
        for (int k : {0, 1, 2, 0, 2, 3})
            batch.vertices.push_back(v[k]);
        OverlayDraw draw;
        draw.firstVertex = first;
        draw.vertexCount = 6;
        batch.draws.push_back(draw);
    }
};
} // namespace

// A still screen of nothing but the overlay is drawn once, then left as it is until something changes:
// the overlay, the scene (an opening appears), the background, or a read-back is asked for.
TEST_F(RenderFixture, AStillScreenIsNotDrawnAgain) {
    if (!Open(120, 90))
        GTEST_SKIP() << "no GL context";
    GameObject* camera = AddCamera({0, 0, -5}, {0, 0, 0}, Colors::Hex(0x204060));
    Panel panel;
    renderer->AddOverlaySource(&panel);
    h->Step(2);
    EXPECT_TRUE(renderer->SkippedLastFrame());
    panel.color = {0.0f, 1.0f, 0.0f, 1.0f};
    h->Step(1);
    EXPECT_FALSE(renderer->SkippedLastFrame()) << "the overlay changed";
    h->Step(1);
    EXPECT_TRUE(renderer->SkippedLastFrame());
    Color shown = PixelStats::At(Capture(), 30, 20);
    EXPECT_FALSE(renderer->SkippedLastFrame()) << "a read-back always draws";
    EXPECT_GT(shown.y, 0.9f) << "and shows the overlay as it is now";
    camera->GetComponent<Camera>()->backgroundColor = Colors::Hex(0x000000);
    h->Step(1);
    EXPECT_FALSE(renderer->SkippedLastFrame()) << "the background changed";
    h->Step(1);
    EXPECT_TRUE(renderer->SkippedLastFrame());
    h->Create("Hole")->AddComponent<HoleOpening>()->fixedRadius = 1.0f;
    h->Step(1);
    EXPECT_FALSE(renderer->SkippedLastFrame()) << "the scene has something to draw";
    h->Step(1);
    EXPECT_FALSE(renderer->SkippedLastFrame());
    renderer->RemoveOverlaySource(&panel);
}
