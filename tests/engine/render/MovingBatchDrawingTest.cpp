#include "PixelStats.h"
#include "RenderFixture.h"
#include "content/kit/MeshBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"

namespace {
const Color SKY = Colors::Hex(0x202020);
const Color GRASS = Colors::Hex(0x30a030);

// Things that move (in no static group), seen at a slant: turned and scaled small meshes of one
// material, a large mesh of that material, and a box of a material of its own.
class MovingThings : public RenderFixture {
protected:
    bool Build() {
        if (!Open(240, 240))
            return false;
        renderer->reuseStillScene = false; // the figures counted are those of a scene drawn each frame
        AddCamera({0.0f, 14.0f, -14.0f}, {0.0f, 0.0f, 0.0f}, SKY);
        AddSun();
        AddGround(30.0f, GRASS);
        auto paint = std::make_shared<Material>("Paint", Colors::Hex(0xe02020));
        auto blue = std::make_shared<Material>("Blue", Colors::Hex(0x2040e0));
        auto box = MeshBuilder().Box(Vector3{0.0f, 0.5f, 0.0f}, Vector3{1.0f}, Colors::white).Build();
        auto post = MeshBuilder().Cylinder(Vector3{0.0f}, 0.5f, 2.0f, 12, Colors::Hex(0xffe0e0)).Build();
        auto ball = MeshBuilder().Sphere(Vector3{0.0f, 0.8f, 0.0f}, 0.8f, 10, 6, Colors::white).Build();
        auto dome = MeshBuilder().Sphere(Vector3{0.0f, 1.0f, 0.0f}, 1.0f, 48, 24, Colors::white).Build();
        EXPECT_GT(dome->positions.size(), 600u) << "the large mesh must be too large to join";
        struct Thing {
            std::shared_ptr<Mesh> mesh;
            std::shared_ptr<Material> material;
            Vector3 at;
            float yaw;
            float scale;
        };
        for (const Thing& t : {Thing{box, paint, {-5, 0, -3}, 30.0f, 2.0f}, Thing{box, paint, {5, 0, -3}, -15.0f, 1.5f},
                               Thing{post, paint, {-2, 0, 3}, 0.0f, 1.0f}, Thing{ball, paint, {2, 0, 3}, 45.0f, 1.2f},
                               Thing{dome, paint, {0, 0, -1}, 0.0f, 1.0f}, Thing{box, blue, {6, 0, 4}, 10.0f, 1.0f}}) {
            GameObject* go = h->Create("Thing");
            go->GetTransform()->SetPosition(t.at);
            go->GetTransform()->SetEulerAngles({0.0f, t.yaw, 0.0f});
            go->GetTransform()->SetLocalScale(Vector3{t.scale});
            go->AddComponent<MeshRenderer>(t.mesh, t.material);
        }
        h->Step(2);
        return true;
    }
    // Share of pixels where the two images differ by more than `tolerance` in any channel.
    static float DifferentShare(const Texture2D& a, const Texture2D& b, float tolerance) {
        int differ = 0;
        for (int y = 0; y < a.height; y++)
            for (int x = 0; x < a.width; x++) {
                Color d = glm::abs(PixelStats::At(a, x, y) - PixelStats::At(b, x, y));
                differ += std::max({d.x, d.y, d.z}) > tolerance;
            }
        return static_cast<float>(differ) / static_cast<float>(a.width * a.height);
    }
};
} // namespace

// The small meshes of one material are drawn in one call, their shadows in one more, and the frame
// looks as it did with a draw for each.
TEST_F(MovingThings, SmallMeshesOfOneMaterialShareADrawAndLookTheSame) {
    if (!Build())
        GTEST_SKIP() << "no GL context";
    const FrameStats& stats = renderer->Stats();
    Texture2D joined = Capture();
    int opaqueJoined = stats.Pass(RenderPass::Opaque).drawCalls;
    int shadowsJoined = stats.Pass(RenderPass::MovingShadows).drawCalls;
    int trianglesJoined = stats.triangles;
    renderer->Scene()->batchMoving = false;
    Texture2D apart = Capture();
    // Apart: the ground, the two boxes as instances, the post, the ball, the dome and the blue box.
    EXPECT_EQ(stats.Pass(RenderPass::Opaque).drawCalls, 6);
    // Joined: the ground, the red small ones together, the dome and the blue box on their own.
    EXPECT_EQ(opaqueJoined, 4);
    // The shadows of the boxes (both colours), the post and the ball together; the dome on its own.
    EXPECT_EQ(stats.Pass(RenderPass::MovingShadows).drawCalls, 4);
    EXPECT_EQ(shadowsJoined, 2);
    EXPECT_EQ(trianglesJoined, stats.triangles) << "the same triangles, in fewer calls";
    ASSERT_EQ(joined.width, apart.width);
    EXPECT_GT(PixelStats::ShareNear(apart, Colors::Hex(0xe02020), 0.35f), 0.02f) << "the red things are in view";
    EXPECT_LT(DifferentShare(joined, apart, 0.03f), 0.002f);
}

// A thing that stops being drawn leaves the joined draw the next frame, and one that moves is drawn
// where it went.
TEST_F(MovingThings, TheJoinedDrawFollowsWhatMovesAndWhatGoes) {
    if (!Build())
        GTEST_SKIP() << "no GL context";
    std::vector<MeshRenderer*> renderers(MeshRenderer::All().begin(), MeshRenderer::All().end());
    MeshRenderer* ball = nullptr;
    MeshRenderer* post = nullptr;
    for (MeshRenderer* r : renderers) {
        Vector3 at = r->GetTransform()->GetPosition();
        if (at == Vector3{2, 0, 3})
            ball = r;
        if (at == Vector3{-2, 0, 3})
            post = r;
    }
    ASSERT_TRUE(ball && post);
    post->GetGameObject()->SetActive(false);
    ball->GetTransform()->SetPosition({-2, 0, 3});
    Texture2D joined = Capture();
    int triangles = renderer->Stats().Pass(RenderPass::Opaque).triangles;
    renderer->Scene()->batchMoving = false;
    Texture2D apart = Capture();
    EXPECT_EQ(renderer->Stats().Pass(RenderPass::Opaque).triangles, triangles);
    EXPECT_LT(DifferentShare(joined, apart, 0.03f), 0.002f);
}

// A moving thing out of view casts only where its shadow can reach the view: a tall one beside the
// view shades the ground in it, a low one there is left out of the shadow pass.
TEST_F(MovingThings, OnlyCastersWhoseShadowsReachTheViewAreDrawn) {
    struct Case {
        const char* what;
        float height;
        float z;
        int shadowDraws;
    };
    for (const Case& c : {Case{"tall", 8.0f, -13.5f, 1}, Case{"low", 1.0f, -17.0f, 0}}) {
        SCOPED_TRACE(c.what);
        // Straight down from 20 units: the ground in view spans 23.09 units, +Z up the image. The sun
        // comes from behind and to the left, so shadows fall towards +X and +Z.
        if (!Open(240, 240))
            GTEST_SKIP() << "no GL context";
        renderer->reuseStillScene = false; // the figures counted are those of a scene drawn each frame
        AddTopCamera(20.0f, SKY);
        AddSun();
        AddGround(40.0f, GRASS);
        GameObject* pole = AddBox({-4.0f, c.height * 0.5f, c.z}, {1.0f, c.height, 1.0f}, Colors::Hex(0xe02020));
        ASSERT_TRUE(pole->GetComponent<MeshRenderer>()->staticGroup < 0) << "a moving thing";
        h->Step(2);
        const Texture2D& image = Capture();
        EXPECT_EQ(renderer->Stats().Pass(RenderPass::MovingShadows).drawCalls, c.shadowDraws);
        EXPECT_LT(PixelStats::ShareNear(image, Colors::Hex(0xe02020), 0.2f), 0.001f) << "the pole is out of view";
        // Where the tall pole's shadow falls, against open ground.
        auto around = [&](float x, float z) {
            float u = 0.5f + x / 23.09f, v = 0.5f - z / 23.09f;
            return PixelStats::Luminance(PixelStats::Mean(image, u - 0.02f, v - 0.02f, u + 0.02f, v + 0.02f));
        };
        float shade = around(-2.3f, -10.5f), open = around(4.0f, 4.0f);
        if (c.shadowDraws)
            EXPECT_LT(shade, open - 0.08f) << "the shadow falls in view";
        else
            EXPECT_NEAR(shade, open, 0.02f);
        TearDown();
    }
}
