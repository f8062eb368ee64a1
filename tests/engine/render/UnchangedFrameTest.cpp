/*
 * Checks when the renderer may leave the last frame on screen instead of drawing it again. Each
 * test builds a small scene, steps until a frame is skipped, then makes one change at a time and
 * reads SkippedLastFrame after single steps. That flag describes only the latest frame, so it has
 * to be read before the next step or capture. The first test covers a screen with nothing but an
 * overlay, the second a lit scene with a box, an opening and finally particles.
 */
#include "OverlayPanel.h"
#include "PixelStats.h"
#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/HoleOpening.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <functional>

// A still screen of nothing but the overlay is drawn once, then left as it is until something changes:
// the overlay, the scene (an opening appears), the background, or a read-back is asked for.
TEST_F(RenderFixture, AStillScreenIsNotDrawnAgain) {
    if (!Open(120, 90))
        GTEST_SKIP() << "no GL context";
    GameObject* camera = AddCamera({0, 0, -5}, {0, 0, 0}, Colors::Hex(0x204060));
    OverlayPanel panel;
    renderer->AddOverlaySource(&panel);
    // Two steps are needed: the first frame has to be drawn, and only the second can find nothing
    // changed.
    h->Step(2);
    EXPECT_TRUE(renderer->SkippedLastFrame());
    panel.color = {0.0f, 1.0f, 0.0f, 1.0f};
    h->Step(1);
    EXPECT_FALSE(renderer->SkippedLastFrame()) << "the overlay changed";
    h->Step(1);
    EXPECT_TRUE(renderer->SkippedLastFrame());
    // The frame before this was skipped, so a drawn frame here comes from the read-back alone, as
    // nothing in the scene or overlay changed.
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
    EXPECT_FALSE(renderer->SkippedLastFrame()) << "the scene has something new to draw";
    h->Step(1);
    EXPECT_TRUE(renderer->SkippedLastFrame()) << "and then stands still";
    // The panel is a local whose address the renderer was given, so it is taken out before it goes
    // out of scope.
    renderer->RemoveOverlaySource(&panel);
}

// A still 3D scene is drawn once too, and again the frame anything in it changes: where a thing is,
// its material, its mesh, the camera, the sun, an opening, or live particles.
TEST_F(RenderFixture, AStill3DSceneIsDrawnAgainWhenAnythingInItChanges) {
    if (!Open(120, 90))
        GTEST_SKIP() << "no GL context";
    GameObject* camera = AddCamera({0, 6, -8}, {0, 0, 0}, Colors::Hex(0x204060));
    AddSun();
    GameObject* box = AddBox({0, 0.5f, 0}, Vector3{1.0f}, Colors::Hex(0xe02020));
    HoleOpening* opening = h->Create("Hole")->AddComponent<HoleOpening>();
    opening->fixedRadius = 1.0f;
    opening->GetTransform()->SetPosition({3, 0, 0});
    MeshRenderer* renderer3d = box->GetComponent<MeshRenderer>();
    // The cases share one scene and their changes add up, so order matters: the box must be hidden
    // before showing it counts as a change.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a thing moved",
         [&] {
             box->GetTransform()->SetPosition({0.5f, 0.5f, 0});
         }},
        {"a thing turned",
         [&] {
             box->GetTransform()->SetEulerAngles({0, 20, 0});
         }},
        {"its material's colour", [&] { renderer3d->GetSharedMaterial()->SetColor(Colors::Hex(0x20e020)); }},
        {"another material", [&] { renderer3d->SetSharedMaterial(std::make_shared<Material>("Other")); }},
        {"its mesh edited", [&] { renderer3d->mesh->MarkChanged(); }},
        {"the thing hidden", [&] { box->SetActive(false); }},
        {"the thing shown", [&] { box->SetActive(true); }},
        {"the camera moved",
         [&] {
             camera->GetTransform()->SetPosition({0, 7, -8});
         }},
        {"the view widened", [&] { camera->GetComponent<Camera>()->fieldOfView = 70.0f; }},
        {"the sun dimmed", [&] { Light::Sun()->intensity = 0.5f; }},
        {"the opening grew", [&] { opening->fixedRadius = 1.5f; }},
    };
    h->Step(2);
    ASSERT_TRUE(renderer->SkippedLastFrame()) << "nothing moves";
    for (const auto& c : cases) {
        c.change();
        h->Step(1);
        EXPECT_FALSE(renderer->SkippedLastFrame()) << c.what;
        // This second step proves the change cost one drawn frame, and leaves a still screen for
        // the next case to start from.
        h->Step(1);
        EXPECT_TRUE(renderer->SkippedLastFrame()) << "still again after: " << c.what;
    }
    // Particles come last because, while alive, they would break the stillness each case above
    // ends on.
    auto* sparks = h->Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->Emit(4);
    // The second pass matters: by then the emission is a frame old, so only the particles' own
    // motion can cause the drawing.
    for (int i = 0; i < 2; i++) {
        h->Step(1);
        EXPECT_FALSE(renderer->SkippedLastFrame()) << "live particles change every frame";
    }
}
