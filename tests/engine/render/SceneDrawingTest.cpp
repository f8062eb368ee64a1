#include "PixelStats.h"
#include "RenderFixture.h"
#include "content/kit/MeshBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/HoleOpening.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

using PixelStats::Mean;

namespace {
const Color SKY = Colors::Hex(0x202020);
// Horizontal image position (0..1) of ground point x under the top camera: 20 units up with a 60 degree
// view, the ground shown is 23.09 units wide.
float U(float x) {
    return 0.5f + x / 23.09f;
}
} // namespace

// The world is left-handed (+X right, +Y up, +Z forward): looking along +Z, +X must land on the right.
TEST_F(RenderFixture, WorldAxesLandWhereTheCameraLooks) {
    if (!Open())
        GTEST_SKIP() << "no GL context";
    AddCamera({0, 0, -12}, {0, 0, 0}, SKY);
    AddBox({3, 0, 0}, {2, 2, 2}, Colors::Hex(0xff0000));
    AddBox({-3, 0, 0}, {2, 2, 2}, Colors::Hex(0x0000ff));
    AddBox({0, 3.5f, 0}, {2, 2, 2}, Colors::Hex(0x00ff00));
    const Texture2D& image = Capture();
    Color right = Mean(image, 0.55f, 0.35f, 1.0f, 0.65f);
    Color left = Mean(image, 0.0f, 0.35f, 0.45f, 0.65f);
    Color top = Mean(image, 0.3f, 0.0f, 0.7f, 0.35f);
    EXPECT_GT(right.x, right.z + 0.1f);
    EXPECT_GT(left.z, left.x + 0.1f);
    EXPECT_GT(top.y, top.x + 0.1f);
}

// Outward faces are drawn and inward ones culled: from outside a box shows, from inside it does not.
TEST_F(RenderFixture, OnlyFacesTurnedTowardsTheCameraAreDrawn) {
    struct Case {
        Vector3 eye;
        bool boxVisible;
    };
    for (const Case& c : {Case{{0, 0, -8}, true}, Case{{0, 0, 0}, false}}) {
        SCOPED_TRACE(c.boxVisible ? "outside" : "inside");
        if (!Open())
            GTEST_SKIP() << "no GL context";
        AddCamera(c.eye, c.eye + Vector3{0, 0, 1}, SKY);
        AddBox({0, 0, 0}, {4, 4, 4}, Colors::Hex(0xffcc00));
        Color centre = Mean(Capture(), 0.4f, 0.4f, 0.6f, 0.6f);
        EXPECT_EQ(centre.x > 0.3f, c.boxVisible);
        TearDown();
    }
}

// The ground is left out inside an opening: the pit below shows dark, the rim takes the hole's colour,
// and the ground further out keeps its own.
TEST_F(RenderFixture, GroundIsNotDrawnInsideAHoleOpening) {
    if (!Open(240, 240))
        GTEST_SKIP() << "no GL context";
    AddTopCamera(20.0f, SKY);
    AddGround(30, Colors::Hex(0x40c040));
    GameObject* hole = h->Create("Hole");
    HoleOpening* opening = hole->AddComponent<HoleOpening>();
    opening->fixedRadius = 3.0f;
    opening->rimColor = Colors::Hex(0xff2020);
    opening->rimWidth = 0.25f;
    const Texture2D& image = Capture();
    Color centre = Mean(image, 0.47f, 0.47f, 0.53f, 0.53f);
    Color far = Mean(image, 0.02f, 0.02f, 0.1f, 0.1f);
    EXPECT_LT(PixelStats::Luminance(centre), 0.2f);
    EXPECT_GT(far.y, 0.4f);
    EXPECT_GT(far.y, far.x + 0.2f);
    // The rim band lies just outside the radius, from 3 to 3.75.
    Color rim = Mean(image, U(3.2f), 0.495f, U(3.4f), 0.505f);
    EXPECT_GT(rim.x, rim.y + 0.3f);

    opening->SetEnabled(false);
    Color closed = Mean(Capture(), 0.47f, 0.47f, 0.53f, 0.53f);
    EXPECT_GT(closed.y, closed.x + 0.2f);
}

// Whatever is below the ground shows only where an opening lets the eye through.
TEST_F(RenderFixture, ObjectsBelowTheGroundShowOnlyThroughTheOpening) {
    struct Case {
        const char* name;
        Vector3 boxAt;
        bool seen;
    };
    for (const Case& c :
         {Case{"falling into the hole", {0, -1.5f, 0}, true}, Case{"under solid ground", {8, -1.5f, 0}, false}}) {
        SCOPED_TRACE(c.name);
        if (!Open(240, 240))
            GTEST_SKIP() << "no GL context";
        AddTopCamera(20.0f, SKY);
        AddSun();
        AddGround(30, Colors::Hex(0x40c040));
        h->Create("Hole")->AddComponent<HoleOpening>()->fixedRadius = 3.0f;
        AddBox(c.boxAt, {2, 2, 2}, Colors::Hex(0xffe000));
        const Texture2D& image = Capture();
        float u = U(c.boxAt.x);
        Color spot = Mean(image, u - 0.02f, 0.48f, u + 0.02f, 0.52f);
        bool yellow = spot.x > 0.4f && spot.y > 0.4f && spot.z < 0.3f;
        EXPECT_EQ(yellow, c.seen);
        TearDown();
    }
}

// A see-through material mixes its colour with what lies behind in proportion to its alpha.
TEST_F(RenderFixture, SeeThroughMaterialBlendsWithWhatIsBehind) {
    for (float alpha : {0.25f, 0.5f, 0.8f}) {
        SCOPED_TRACE(alpha);
        if (!Open())
            GTEST_SKIP() << "no GL context";
        AddCamera({0, 0, -10}, {0, 0, 0}, SKY);
        GameObject* wall = AddBox({0, 0, 4}, {20, 20, 1}, Colors::Hex(0xff0000));
        wall->GetComponent<MeshRenderer>()->GetSharedMaterial()->shader = ShaderKind::Unlit;
        GameObject* glass = AddBox({0, 0, 0}, {3, 3, 0.2f}, Color{0, 0, 1, alpha}, RenderMode::Transparent);
        glass->GetComponent<MeshRenderer>()->GetSharedMaterial()->shader = ShaderKind::Unlit;
        Color centre = Mean(Capture(), 0.45f, 0.45f, 0.55f, 0.55f);
        EXPECT_NEAR(centre.x, 1.0f - alpha, 0.05f);
        EXPECT_NEAR(centre.z, alpha, 0.05f);
        TearDown();
    }
}

// A single-layer veil blends once per pixel, however many of its surfaces stand in a row: three panes
// one behind the other veil the wall as much as one does, while plain see-through panes add up.
TEST_F(RenderFixture, ASingleLayerVeilBlendsOnceWhateverStandsInARow) {
    for (bool single : {false, true}) {
        SCOPED_TRACE(single);
        if (!Open())
            GTEST_SKIP() << "no GL context";
        AddCamera({0, 0, -10}, {0, 0, 0}, SKY);
        GameObject* wall = AddBox({0, 0, 4}, {20, 20, 1}, Colors::Hex(0xff0000));
        wall->GetComponent<MeshRenderer>()->GetSharedMaterial()->shader = ShaderKind::Unlit;
        auto veil = std::make_shared<Material>("Veil", Color{0, 0, 1, 0.3f}, RenderMode::Transparent);
        veil->shader = ShaderKind::Unlit;
        veil->singleLayer = single;
        for (float z : {-1.0f, 0.0f, 1.0f}) {
            GameObject* pane = AddBox({0, 0, z}, {3, 3, 0.2f}, Colors::white, RenderMode::Transparent);
            pane->GetComponent<MeshRenderer>()->SetSharedMaterial(veil);
        }
        Color centre = Mean(Capture(), 0.45f, 0.45f, 0.55f, 0.55f);
        float once = 1.0f - 0.3f, thrice = 0.7f * 0.7f * 0.7f;
        EXPECT_NEAR(centre.x, single ? once : thrice, 0.05f);
        TearDown();
    }
}

// "_MainTex" and its offset: a two-texel texture shifted by half its width swaps its halves.
TEST_F(RenderFixture, MainTextureOffsetScrollsTheTexture) {
    if (!Open(200, 200))
        GTEST_SKIP() << "no GL context";
    AddCamera({0.5f, 0.5f, -2}, {0.5f, 0.5f, 0}, SKY);
    MeshBuilder b;
    b.Quad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, Colors::white);
    auto texture = std::make_shared<Texture2D>();
    texture->width = 2;
    texture->height = 1;
    texture->smooth = false;
    texture->rgba = {255, 0, 0, 255, 0, 255, 0, 255};
    auto material = std::make_shared<Material>("Scroll");
    material->shader = ShaderKind::Unlit;
    material->SetTexture(Material::MAIN_TEX, texture);
    h->Create("Quad")->AddComponent<MeshRenderer>(b.Build(), material);
    struct Case {
        float offset;
        bool redOnLeft;
    };
    for (const Case& c : {Case{0.0f, true}, Case{0.5f, false}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.offset);
        material->SetTextureOffset(Material::MAIN_TEX, {c.offset, 0.0f});
        const Texture2D& image = Capture();
        Color left = Mean(image, 0.35f, 0.45f, 0.45f, 0.55f);
        Color right = Mean(image, 0.55f, 0.45f, 0.65f, 0.55f);
        EXPECT_EQ(left.x > left.y, c.redOnLeft);
        EXPECT_EQ(right.x > right.y, !c.redOnLeft);
    }
}

// The arc shader draws the ring from twelve o'clock clockwise up to "_Arc2" degrees.
TEST_F(RenderFixture, ArcMaterialFillsUpToItsAngle) {
    if (!Open(200, 200))
        GTEST_SKIP() << "no GL context";
    AddCamera({0, 0, -2.2f}, {0, 0, 0}, SKY);
    MeshBuilder b;
    b.Quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, Colors::white);
    Mesh quad = *b.Build();
    for (Vector2& uv : quad.uvs)
        uv = uv * 0.5f + 0.5f;
    auto material = std::make_shared<Material>("Arc", Colors::Hex(0xffffff));
    material->shader = ShaderKind::Arc;
    h->Create("Ring")->AddComponent<MeshRenderer>(std::make_shared<Mesh>(quad), material);
    auto ringAt = [&](const Texture2D& image, float degrees) {
        float a = glm::radians(degrees);
        int x = static_cast<int>(100 + std::sin(a) * 0.86f * 100 / 1.19f);
        int y = static_cast<int>(100 - std::cos(a) * 0.86f * 100 / 1.19f);
        return PixelStats::Luminance(PixelStats::At(image, x, y)) > 0.6f;
    };
    struct Case {
        float arc;
        std::vector<std::pair<float, bool>> probes;
    };
    for (const Case& c : {Case{90.0f, {{45, true}, {135, false}, {315, false}}},
                          Case{270.0f, {{45, true}, {135, true}, {225, true}, {315, false}}},
                          Case{0.0f, {{45, false}, {180, false}}}}) {
        material->SetFloat(Material::ARC, c.arc);
        const Texture2D& image = Capture();
        for (auto [degrees, lit] : c.probes)
            EXPECT_EQ(ringAt(image, degrees), lit) << "arc " << c.arc << " at " << degrees;
    }
}

// A mesh whose arrays change is uploaded again once it says so.
TEST_F(RenderFixture, ChangedMeshesAreUploadedAgain) {
    if (!Open())
        GTEST_SKIP() << "no GL context";
    AddCamera({0, 0, -8}, {0, 0, 0}, SKY);
    GameObject* box = AddBox({0, 0, 0}, {3, 3, 3}, Colors::white);
    box->GetComponent<MeshRenderer>()->GetSharedMaterial()->shader = ShaderKind::Unlit;
    EXPECT_GT(Mean(Capture(), 0.45f, 0.45f, 0.55f, 0.55f).y, 0.9f);
    auto& mesh = *box->GetComponent<MeshRenderer>()->mesh;
    for (Color& c : mesh.colors)
        c = Colors::Hex(0xff0000);
    mesh.MarkChanged();
    Color after = Mean(Capture(), 0.45f, 0.45f, 0.55f, 0.55f);
    EXPECT_GT(after.x, 0.9f);
    EXPECT_LT(after.y, 0.1f);
}

// Equal meshes with one material are drawn in one call however many there are.
TEST_F(RenderFixture, EqualMeshesAreBatchedIntoOneDraw) {
    if (!Open())
        GTEST_SKIP() << "no GL context";
    AddCamera({0, 30, -30}, {0, 0, 0}, SKY);
    MeshBuilder b;
    b.Box(Vector3{0.0f}, Vector3{1.0f}, Colors::white);
    auto mesh = b.Build();
    auto material = std::make_shared<Material>("Shared");
    for (int i = 0; i < 100; i++)
        h->Create("Box")
            ->AddComponent<MeshRenderer>(mesh, material)
            ->GetTransform()
            ->SetPosition({(i % 10) * 2.0f - 9.0f, 0.0f, (i / 10) * 2.0f - 9.0f});
    Capture();
    // One draw for the boxes and one for their shadows.
    EXPECT_EQ(renderer->Stats().drawCalls, 2);
    EXPECT_EQ(renderer->Stats().objects, 100);
}

// Particles are drawn as soft sprites: glowing ones add light, the others cover what is behind.
TEST_F(RenderFixture, ParticlesShowAsSoftSprites) {
    struct Case {
        bool additive;
        Color color;
    };
    for (const Case& c : {Case{true, Colors::Hex(0xff8000)}, Case{false, Colors::Hex(0x00ff40)}}) {
        SCOPED_TRACE(c.additive ? "additive" : "blended");
        if (!Open(160, 160))
            GTEST_SKIP() << "no GL context";
        AddCamera({0, 0, -6}, {0, 0, 0}, SKY);
        ParticleSystem* p = nullptr;
        {
            BuildScope build;
            p = h->Create("Effect")->AddComponent<ParticleSystem>();
            p->playOnAwake = false;
            p->startSpeed = {0.0f, 0.0f};
            p->startLifetime = {10.0f, 10.0f};
            p->startSize = {2.5f, 2.5f};
            p->shapeRadius = 0.0f;
            p->startColor = c.color;
            p->additive = c.additive;
        }
        EXPECT_LT(PixelStats::ShareNear(Capture(), c.color, 0.2f), 0.01f);
        p->Emit(1);
        const Texture2D& image = Capture();
        Color centre = Mean(image, 0.47f, 0.47f, 0.53f, 0.53f);
        EXPECT_GT(centre.x + centre.y, 0.8f) << "the sprite's middle is bright";
        Color edge = Mean(image, 0.0f, 0.0f, 0.05f, 0.05f);
        EXPECT_NEAR(edge.x, SKY.x, 0.03f) << "the corner stays clear";
        TearDown();
    }
}
