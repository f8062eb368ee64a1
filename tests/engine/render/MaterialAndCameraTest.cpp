/*
 * Checks the state that drawing relies on, without drawing a picture: which material a renderer
 * uses, which components the static lists hold, how a camera maps between world and screen, and
 * how wide a hole's opening is. Tests that need game objects make a Harness first and create the
 * objects through it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/HoleOpening.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

// Shared materials change for every user; GetMaterial gives a renderer its own copy once.
TEST(MeshRendererMaterials, SharedAndInstancedMaterials) {
    Harness h;
    auto shared = std::make_shared<Material>("Paint", Colors::Hex(0xff0000));
    shared->SetFloat(Material::ARC, 90.0f);
    MeshRenderer* a = h.Create("A")->AddComponent<MeshRenderer>(nullptr, shared);
    MeshRenderer* b = h.Create("B")->AddComponent<MeshRenderer>(nullptr, shared);
    // The first GetMaterial gives A a private copy that carries the properties over, so ARC is
    // still 90 in it. From here a colour set on the copy does not reach shared, while B, still on
    // shared, turns blue with it.
    std::shared_ptr<Material> own = a->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->GetMaterial(), own) << "the copy is made once";
    EXPECT_EQ(own->GetFloat(Material::ARC), 90.0f);
    own->SetColor(Colors::Hex(0x00ff00));
    EXPECT_EQ(shared->GetColor(), Colors::Hex(0xff0000));
    shared->SetColor(Colors::Hex(0x0000ff));
    EXPECT_EQ(b->GetSharedMaterial()->GetColor(), Colors::Hex(0x0000ff));
    a->SetSharedMaterial(shared);
    EXPECT_NE(a->GetMaterial(), own) << "a new shared material gets a new copy";
}

TEST(MeshRendererMaterials, UnsetPropertiesReadAsDefaults) {
    Material m;
    EXPECT_EQ(m.GetColor(), Colors::white);
    EXPECT_EQ(m.GetFloat("_Missing"), 0.0f);
    EXPECT_FALSE(m.HasProperty(Material::ARC));
    EXPECT_EQ(m.GetTexture(), nullptr);
    EXPECT_EQ(m.GetTextureOffset(), Vector2(0.0f));
    // Setting an offset alone is enough for MAIN_TEX to count as present, though no texture was
    // given.
    m.SetTextureOffset(Material::MAIN_TEX, {0.0f, 0.25f});
    EXPECT_EQ(m.GetTextureOffset(Material::MAIN_TEX), Vector2(0.0f, 0.25f));
    EXPECT_TRUE(m.HasProperty(Material::MAIN_TEX));
}

// Only renderers on active objects are drawn.
TEST(MeshRendererRegistry, FollowsActivationAndDestruction) {
    Harness h;
    GameObject* go = h.Create("Prop");
    MeshRenderer* r = go->AddComponent<MeshRenderer>();
    auto listed = [r] {
        const auto& all = MeshRenderer::All();
        return std::find(all.begin(), all.end(), r) != all.end();
    };
    EXPECT_TRUE(listed());
    go->SetActive(false);
    EXPECT_FALSE(listed());
    go->SetActive(true);
    EXPECT_TRUE(listed());
    Object::Destroy(go);
    // The check comes a step after Destroy, so removal is required by then and not at once. By now
    // r may point at freed memory, so it is only compared, never dereferenced.
    h.Step(1);
    EXPECT_TRUE(std::find(MeshRenderer::All().begin(), MeshRenderer::All().end(), r) == MeshRenderer::All().end());
}

// Screen points have their origin at the bottom-left; rays through them hit what projects there.
TEST(CameraProjection, WorldPointsAndRaysAgree) {
    Harness h;
    // The projection depends on this static size, so it is set before any point is projected; the
    // middle of the screen is then (200, 400).
    Screen::width = 400;
    Screen::height = 800;
    GameObject* go = h.Create("Camera");
    Camera* camera = go->AddComponent<Camera>();
    go->GetTransform()->SetPosition({0, 10, -10});
    go->GetTransform()->SetEulerAngles({45, 0, 0});
    Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 200.0f, 0.5f);
    EXPECT_NEAR(centre.y, 400.0f, 0.5f);
    // Pitched 45 degrees down from (0, 10, -10), the camera looks straight at the origin. The z of
    // a screen point is its depth along the view, here sqrt(10 * 10 + 10 * 10), about 14.14.
    EXPECT_NEAR(centre.z, std::sqrt(200.0f), 1e-3f);
    EXPECT_GT(camera->WorldToScreenPoint({3, 0, 0}).x, 200.0f) << "+X is to the right";
    EXPECT_GT(camera->WorldToScreenPoint({0, 0, 3}).y, 400.0f) << "farther along +Z is higher up";
    for (Vector3 p : {Vector3{3, 0, 2}, Vector3{-4, 1, 6}, Vector3{0, 0, 0}}) {
        Vector3 s = camera->WorldToScreenPoint(p);
        // The ray needs only x and y, so it can be checked for direction alone, to about a quarter
        // of a degree. ScreenToWorldPoint also gets the depth in s.z and must return the point
        // itself.
        Camera::Ray ray = camera->ScreenPointToRay({s.x, s.y});
        Vector3 toPoint = Vec3::Normalized(p - ray.origin);
        EXPECT_GT(glm::dot(toPoint, ray.direction), 0.99999f);
        EXPECT_LT(Vec3::Distance(camera->ScreenToWorldPoint(s), p), 1e-3f);
    }
}

TEST(CameraProjection, MainIsTheDeepestThenTheTaggedCamera) {
    Harness h;
    Camera* a = h.Create("A")->AddComponent<Camera>();
    Camera* b = h.Create("B")->AddComponent<Camera>();
    // With equal depths and no tag, A is chosen. The tag then decides between equals, a greater
    // depth beats the tag, and a disabled camera is passed over.
    EXPECT_EQ(Camera::Main(), a);
    b->GetGameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), b);
    a->depth = 1;
    EXPECT_EQ(Camera::Main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), b);
}

// An opening follows its hole: half the X scale by default, or a fixed radius.
TEST(HoleOpeningShape, RadiusFollowsScale) {
    Harness h;
    GameObject* hole = h.Create("Hole");
    HoleOpening* opening = hole->AddComponent<HoleOpening>();
    hole->GetTransform()->SetLocalScale({4, 1, 4});
    EXPECT_FLOAT_EQ(opening->GetRadius(), 2.0f);
    // A fixed radius replaces the one from the scale outright: with an X scale of 4 it stays 1.25
    // and is not multiplied.
    opening->fixedRadius = 1.25f;
    EXPECT_FLOAT_EQ(opening->GetRadius(), 1.25f);
    hole->SetActive(false);
    EXPECT_TRUE(std::find(HoleOpening::All().begin(), HoleOpening::All().end(), opening) == HoleOpening::All().end());
}
