#include "PixelStats.h"
#include "RenderFixture.h"
#include "content/kit/MeshBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"

using PixelStats::Mean;

namespace {
const Color SKY = Colors::Hex(0x202020);
const Color GRASS = Colors::Hex(0x30a030);
const Color RED = Colors::Hex(0xe02020);

// Four red boxes of one group on a green ground, seen from straight above: 20 units up with a 60 degree
// view, the ground shown is 23.09 units wide, +X to the right and +Z up the image.
class MergedBoxes : public RenderFixture {
protected:
    bool Build() {
        if (!Open(240, 240))
            return false;
        renderer->reuseStillScene = false; // the figures counted are those of a scene drawn each frame
        AddTopCamera(20.0f, SKY);
        AddSun();
        AddGround(30.0f, GRASS);
        auto paint = std::make_shared<Material>("Paint", RED);
        MeshBuilder b;
        b.Box(Vector3{0.0f, 1.0f, 0.0f}, Vector3{2.0f}, Colors::white);
        auto mesh = b.Build();
        for (Vector3 at : {Vector3{-6, 0, -6}, Vector3{6, 0, -6}, Vector3{-6, 0, 6}, Vector3{6, 0, 6}}) {
            GameObject* go = h->Create("Box");
            go->GetTransform()->SetPosition(at);
            MeshRenderer* r = go->AddComponent<MeshRenderer>(mesh, paint);
            r->staticGroup = 0;
            boxes.push_back(r);
        }
        h->Step(3);
        return true;
    }
    // Mean colour around ground point (x, z).
    Color Around(const Texture2D& image, float x, float z) {
        float u = 0.5f + x / 23.09f, v = 0.5f - z / 23.09f;
        return Mean(image, u - 0.02f, v - 0.02f, u + 0.02f, v + 0.02f);
    }
    static bool IsRed(const Color& c) { return c.x > c.y + 0.25f && c.x > c.z + 0.25f; }
    static bool IsGrass(const Color& c) { return c.y > c.x + 0.1f && c.y > c.z + 0.1f; }
    const StaticBatches& Batches() { return renderer->Scene()->Batches(); }

    std::vector<MeshRenderer*> boxes;
};
} // namespace

// The boxes are drawn as one merged mesh, looking as they did one by one.
TEST_F(MergedBoxes, MergedThingsLookAsTheyDidOnTheirOwn) {
    if (!Build())
        GTEST_SKIP() << "no GL context";
    Texture2D merged = Capture();
    ASSERT_EQ(Batches().Batches().size(), 1u);
    EXPECT_EQ(Batches().Batches()[0].members, 4);
    EXPECT_EQ(renderer->Stats().Pass(RenderPass::Opaque).drawCalls, 2) << "the ground and one draw for the boxes";
    renderer->SetStaticBatching(false);
    Texture2D apart = Capture();
    EXPECT_EQ(renderer->Stats().Pass(RenderPass::Opaque).drawCalls, 2) << "the ground and the boxes as instances";
    for (Vector3 at : {Vector3{-6, 0, -6}, Vector3{6, 0, -6}, Vector3{-6, 0, 6}, Vector3{6, 0, 6}}) {
        Color a = Around(merged, at.x, at.z), b = Around(apart, at.x, at.z);
        EXPECT_TRUE(IsRed(a));
        EXPECT_NEAR(a.x, b.x, 0.02f);
        EXPECT_NEAR(a.y, b.y, 0.02f);
    }
    EXPECT_LT(PixelStats::ShareNear(merged, Colors::Hex(0xff00ff), 0.1f), 0.001f);
    // Shadows of the merged boxes fall as the boxes' own did.
    Color shadeMerged = Mean(merged, 0.0f, 0.0f, 1.0f, 1.0f), shadeApart = Mean(apart, 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(PixelStats::Luminance(shadeMerged), PixelStats::Luminance(shadeApart), 0.01f);
}

// A box that leaves its batch is drawn where it is from the frame it changed: moved, it shows at its new
// place and not at its old one; hidden, it shows nowhere; the others stay merged where they were.
TEST_F(MergedBoxes, AThingTakenOutOfItsBatchIsDrawnWhereItIs) {
    struct Case {
        const char* what;
        bool moved;
    };
    for (const Case& c : {Case{"moved", true}, Case{"hidden", false}}) {
        SCOPED_TRACE(c.what);
        if (!Build())
            GTEST_SKIP() << "no GL context";
        ASSERT_TRUE(IsRed(Around(Capture(), -6, -6)));
        ASSERT_TRUE(Batches().Holds(boxes[0]));
        ASSERT_TRUE(IsGrass(Around(Capture(), 0, 0)));
        if (c.moved)
            boxes[0]->GetTransform()->SetPosition({0, 0, 0});
        else
            boxes[0]->GetGameObject()->SetActive(false);
        const Texture2D& image = Capture();
        EXPECT_FALSE(Batches().Holds(boxes[0]));
        EXPECT_EQ(Batches().Batches()[0].members, 3);
        EXPECT_TRUE(IsGrass(Around(image, -6, -6))) << "nothing left where it stood";
        EXPECT_EQ(IsRed(Around(image, 0, 0)), c.moved) << "drawn at its new place";
        for (Vector3 at : {Vector3{6, 0, -6}, Vector3{-6, 0, 6}, Vector3{6, 0, 6}})
            EXPECT_TRUE(IsRed(Around(image, at.x, at.z))) << "the others stay";
        // It keeps being drawn where it goes.
        if (c.moved) {
            boxes[0]->GetTransform()->SetPosition({0, 0, 6});
            const Texture2D& later = Capture();
            EXPECT_TRUE(IsRed(Around(later, 0, 6)));
            EXPECT_TRUE(IsGrass(Around(later, 0, 0)));
        }
        boxes.clear();
        TearDown();
    }
}

// The shadows of what stands still are drawn once and then only mended where something left; what moves
// casts into its own map each frame. The passes' counts add up to the frame's.
TEST_F(MergedBoxes, StillShadowsAreDrawnOnceAndMendedWhereSomethingLeaves) {
    if (!Build())
        GTEST_SKIP() << "no GL context";
    const FrameStats& stats = renderer->Stats();
    auto draws = [&](RenderPass pass) { return stats.Pass(pass).drawCalls; };
    Capture();
    Capture();
    EXPECT_EQ(draws(RenderPass::StillShadows), 0) << "cached";
    EXPECT_EQ(draws(RenderPass::MovingShadows), 0) << "nothing moves";
    boxes[0]->GetTransform()->SetPosition({0, 0, 0});
    const Texture2D& moved = Capture();
    EXPECT_EQ(draws(RenderPass::StillShadows), 1) << "mended where the box stood";
    EXPECT_EQ(draws(RenderPass::MovingShadows), 1) << "the box, now on its own";
    int sum = 0, triangles = 0;
    for (const PassStats& p : stats.passes) {
        sum += p.drawCalls;
        triangles += p.triangles;
    }
    EXPECT_EQ(sum, stats.drawCalls);
    EXPECT_EQ(triangles, stats.triangles);
    // No shadow is left where the box stood: the ground there is as bright as open ground.
    Color old = Around(moved, -6.0f, -4.2f), open = Around(moved, -3.0f, 3.0f);
    EXPECT_NEAR(PixelStats::Luminance(old), PixelStats::Luminance(open), 0.03f);
    // The box casts where it is now, from the moving map.
    Color shade = Around(moved, 0.5f, 1.9f);
    EXPECT_LT(PixelStats::Luminance(shade), PixelStats::Luminance(open) - 0.1f);
    Capture();
    EXPECT_EQ(draws(RenderPass::StillShadows), 0);
}

// Of a merged mesh only the things in view are drawn, still in one call.
TEST_F(MergedBoxes, OnlyTheMergedThingsInViewAreDrawn) {
    if (!Build())
        GTEST_SKIP() << "no GL context";
    Capture();
    const PassStats& opaque = renderer->Stats().Pass(RenderPass::Opaque);
    int all = opaque.triangles;
    int box = static_cast<int>(boxes[0]->mesh->TriangleCount());
    // The camera moved right: the boxes at x = -6 are out of view.
    Camera::Main()->GetTransform()->SetPosition({12.0f, 20.0f, 0.0f});
    Capture();
    EXPECT_EQ(opaque.drawCalls, 2) << "the ground and one draw for the boxes in view";
    EXPECT_EQ(opaque.triangles, all - 2 * box);
    EXPECT_EQ(renderer->Stats().objects, 3) << "two boxes and the ground";
}
