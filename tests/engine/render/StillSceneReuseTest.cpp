#include "OverlayPanel.h"
#include "PixelStats.h"
#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "support/ImageDiff.h"

namespace {
struct StillScene : RenderFixture {
    OverlayPanel badge; // a dialog's button over a frozen match
    GameObject* box = nullptr;
    bool OpenScaled() {
        if (!Open(160, 120))
            return false;
        renderer->msaaSamples = 0;
        renderer->sceneScale = 0.75f; // the software quality's scene, kept apart from the overlay
        AddCamera({0, 6, -8}, {0, 0, 0}, Colors::Hex(0x204060));
        AddSun();
        box = AddBox({0, 0.5f, 0}, Vector3{2.0f}, Colors::Hex(0xe02020));
        badge.from = {4, 4};
        badge.to = {24, 20};
        renderer->AddOverlaySource(&badge);
        return true;
    }
    void TearDown() override {
        if (renderer)
            renderer->RemoveOverlaySource(&badge);
        RenderFixture::TearDown();
    }
    // A frame with the badge in another colour, read back.
    const Texture2D& Next(float green) {
        badge.color = {1.0f, green, 0.0f, 1.0f};
        return Capture();
    }
};
} // namespace

// Under a changing overlay a still scene is shown from the image already drawn, and the frame looks
// exactly as if the scene had been drawn again.
TEST_F(StillScene, AStillSceneUnderAChangingOverlayIsShownWithoutBeingDrawnAgain) {
    if (!OpenScaled())
        GTEST_SKIP() << "no GL context";
    Next(0.1f);
    EXPECT_FALSE(renderer->ReusedLastScene()) << "the first frame draws its scene";
    Texture2D reused = Next(0.9f);
    EXPECT_TRUE(renderer->ReusedLastScene());
    EXPECT_EQ(renderer->Stats().Pass(RenderPass::Opaque).drawCalls, 0);
    EXPECT_GT(renderer->Stats().Pass(RenderPass::Overlay).drawCalls, 0) << "the overlay is drawn as it is now";
    EXPECT_GT(PixelStats::At(reused, 10, 10).y, 0.8f) << "the badge shows its new colour";

    renderer->reuseStillScene = false;
    Texture2D drawn = Next(0.9f);
    EXPECT_FALSE(renderer->ReusedLastScene());
    EXPECT_GT(renderer->Stats().Pass(RenderPass::Opaque).drawCalls, 0);
    EXPECT_EQ(MeanDifference(reused, drawn), 0.0f) << "the held scene is the scene";
}

// Anything in the scene that changes has it drawn again; a software target that does not keep the
// scene apart from the overlay (the scene at the frame's full size) always draws it.
TEST_F(StillScene, TheSceneIsDrawnAgainWhenItChangesOrIsNotKeptApart) {
    if (!OpenScaled())
        GTEST_SKIP() << "no GL context";
    Texture2D before = Next(0.1f);
    Next(0.2f);
    ASSERT_TRUE(renderer->ReusedLastScene());
    box->GetTransform()->SetPosition({1.5f, 0.5f, 0});
    Texture2D moved = Next(0.1f);
    EXPECT_FALSE(renderer->ReusedLastScene()) << "the box moved";
    EXPECT_GT(MeanDifference(before, moved), 0.5f) << "and is seen where it went";
    Next(0.3f);
    EXPECT_TRUE(renderer->ReusedLastScene());

    renderer->sceneScale = 1.0f;
    Next(0.4f);
    Next(0.5f);
    EXPECT_FALSE(renderer->ReusedLastScene()) << "the overlay is drawn into the scene's own buffer";
}

// Particles in flight keep the scene drawn each frame; frozen by a paused clock they hold still, and so
// does the scene's image.
TEST_F(StillScene, LiveParticlesAreDrawnWhileTheyMoveAndHeldWhileTimeStands) {
    if (!OpenScaled())
        GTEST_SKIP() << "no GL context";
    auto* sparks = h->Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->startLifetime = {100.0f, 100.0f};
    sparks->Emit(8);
    Next(0.1f);
    Next(0.2f);
    EXPECT_FALSE(renderer->ReusedLastScene()) << "the sparks moved";
    float scale = Time::timeScale;
    Time::timeScale = 0.0f;
    Next(0.3f);
    Texture2D frozen = Next(0.4f);
    EXPECT_TRUE(renderer->ReusedLastScene()) << "paused sparks stand still";
    renderer->reuseStillScene = false;
    EXPECT_EQ(MeanDifference(frozen, Next(0.4f)), 0.0f);
    Time::timeScale = scale;
}
