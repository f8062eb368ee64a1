// The development aid that bakes a group of meshes into one: the baked mesh draws what its parts drew.
#include "PixelStats.h"
#include "RenderFixture.h"
#include "engine/core/DeveloperMode.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "support/ImageDiff.h"
#include "world/ambience/CombineMeshes.h"

#include <cmath>

namespace {
class CombineShot : public RenderFixture {};
} // namespace

TEST_F(CombineShot, KeyCBakesThePartsIntoOneMeshThatDrawsTheSamePicture) {
    if (!Open(240, 320))
        GTEST_SKIP() << "no GL context";
    InputSystem::Install(h->engine);
    AddSun();
    AddTopCamera(16.0f, Colors::Hex(0x202840));
    AddGround(20.0f, Colors::Hex(0x7a9a6a));
    // A turned, raised group of three boxes: its own, and two children of it.
    GameObject* group = AddBox({-3.0f, 1.0f, 2.0f}, {2, 2, 2}, Colors::white);
    group->GetTransform()->SetEulerAngles({0.0f, 30.0f, 0.0f});
    GameObject* a = AddBox({4.0f, 1.5f, -3.0f}, {1.5f, 3, 1.5f}, Colors::white);
    GameObject* b = AddBox({0.0f, 0.5f, 6.0f}, {4, 1, 1}, Colors::white);
    a->GetTransform()->SetParent(group->GetTransform());
    b->GetTransform()->SetParent(group->GetTransform());
    b->GetTransform()->SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
    auto* combiner = group->AddComponent<CombineMeshes>();
    Ref<CombineMeshes> ref(combiner);
    Texture2D before = Capture();
    size_t triangles = 0;
    for (MeshRenderer* r : group->GetComponentsInChildren<MeshRenderer>())
        triangles += r->mesh->TriangleCount();
    // The running sum starts at the object's own position and takes every part's, its own included.
    Vector3 expectedCentre = (2.0f * group->GetTransform()->GetPosition() + a->GetTransform()->GetPosition() +
                              b->GetTransform()->GetPosition()) /
                             3.0f;

    DeveloperMode::Set(true);
    Input::Queue(InputEvent::Key(KeyCode::C, true));
    h->Step(1);
    Input::Queue(InputEvent::Key(KeyCode::C, false));
    Texture2D after = Capture();

    EXPECT_EQ(h->log.Count("Combine"), 1);
    EXPECT_FALSE(ref) << "the component removes itself";
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_FALSE(b->IsActiveSelf());
    EXPECT_TRUE(group->IsActiveSelf());
    auto* own = group->GetComponent<MeshRenderer>();
    EXPECT_EQ(own->mesh->TriangleCount(), triangles);
    EXPECT_LT(glm::length(group->GetTransform()->GetPosition() - expectedCentre), 1e-3f)
        << "moved to the mean of its own and its parts' positions";
    EXPECT_NE(group->GetComponent<BoxCollider>(), nullptr);
    // All three share one look, so any change in the picture is a change of shape or place.
    group->SetActive(false);
    Texture2D empty = Capture();
    EXPECT_TRUE(WritePng(after, "combined_meshes.png"));
    float shown = MeanDifference(empty, after);
    EXPECT_GT(shown, 2.0f) << "the boxes are in the picture";
    EXPECT_LT(MeanDifference(before, after), shown * 0.05f) << "the baked mesh covers the same pixels";
}
