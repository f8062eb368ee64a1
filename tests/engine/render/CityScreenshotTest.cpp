#include "PixelStats.h"
#include "RenderFixture.h"
#include "content/Content.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/HoleOpening.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "support/levels/CityHoles.h"
#include "world/hole/HoleController.h"
#include "world/hole/Obstacle.h"

#include <cmath>

namespace {
// The City on a phone-shaped frame with one swallowing hole and the camera framing it.
class CityShot : public RenderFixture {
protected:
    bool Build(const Vector3& holeAt, float holeScale) {
        if (!Open(360, 640))
            return false;
        PhysicsWorld::Install(h->engine);
        RegisterContent();
        SceneManager::LoadScene("City");
        h->Step(1);
        // The test frames its own hole: the match camera stays still.
        if (auto* brain = Camera::Main()->GetComponent<CameraBrain>())
            brain->SetEnabled(false);
        if (!holes.Attach())
            return false;
        hole = holes.Add(holeAt, holeScale, 1);
        Frame();
        return true;
    }
    void Frame() {
        Transform* camera = Camera::Main()->GetTransform();
        camera->SetPosition(hole->GetTransform()->GetPosition() + Vector3{0.0f, 13.0f, -11.0f});
        camera->SetEulerAngles({50.0f, 0.0f, 0.0f});
    }
    // Share of pixels inside the inner part of the opening that are brighter than `luminance`.
    float BrightInOpening(const Texture2D& image, float luminance) {
        Camera* camera = Camera::Main();
        Vector3 c = hole->GetTransform()->GetPosition();
        float r = hole->GetComponent<HoleOpening>()->GetRadius() * 0.7f;
        Vector3 centre = camera->WorldToScreenPoint(c);
        float rx = std::abs(camera->WorldToScreenPoint(c + Vector3{r, 0, 0}).x - centre.x);
        float rz = std::abs(camera->WorldToScreenPoint(c + Vector3{0, 0, r}).y - centre.y);
        int bright = 0, n = 0;
        for (int y = -static_cast<int>(rz); y <= rz; y++)
            for (int x = -static_cast<int>(rx); x <= rx; x++) {
                if ((x * x) / (rx * rx) + (y * y) / (rz * rz) > 1.0f)
                    continue;
                int px = static_cast<int>(centre.x) + x;
                int py = image.height - 1 - (static_cast<int>(centre.y) + y); // screen y runs up
                n++;
                if (PixelStats::Luminance(PixelStats::At(image, px, py)) > luminance)
                    bright++;
            }
        return n ? static_cast<float>(bright) / n : 0.0f;
    }
    CityHoles holes;
    HoleController* hole = nullptr;
};
} // namespace

// The City in bright, varied colours with real light and shade, and the hole's opening dark among them.
TEST_F(CityShot, CityRendersInColourWithADarkOpening) {
    if (!Build({0.0f, 0.0f, -9.0f}, 3.0f))
        GTEST_SKIP() << "no GL context";
    const Texture2D& image = Capture();
    EXPECT_GT(PixelStats::LuminanceSpread(image), 0.1f);
    EXPECT_GE(PixelStats::HueSectors(image, 0.02f), 4);
    EXPECT_LT(BrightInOpening(image, 0.3f), 0.05f) << "the opening shows the dark pit";
    EXPECT_LT(PixelStats::DarkShare(image, 0.2f, 0.0f, 0.0f, 1.0f, 1.0f), 0.2f) << "the town itself is bright";
}

// An object a hole has claimed shows through the opening as it falls, and the pit is empty after it
// has been counted.
TEST_F(CityShot, SwallowedObjectsShowFallingIntoTheOpening) {
    if (!Build({0.0f, 0.0f, -40.0f}, 3.0f))
        GTEST_SKIP() << "no GL context";
    // A person standing alone, so that only it falls.
    Obstacle* person = nullptr;
    auto all = FindObjectsOfType<Obstacle>();
    for (Obstacle* o : all) {
        if (o->GetGameObject()->name != "Person")
            continue;
        Vector3 p = o->GetTransform()->GetPosition();
        bool alone = true;
        for (Obstacle* other : all)
            alone = alone && (other == o || Vec3::Distance(other->GetTransform()->GetPosition(), p) > 3.5f);
        if (alone) {
            person = o;
            break;
        }
    }
    ASSERT_NE(person, nullptr);
    Ref<Obstacle> target(person);
    MeshRenderer* look = person->GetComponent<MeshRenderer>();
    Capture();
    EXPECT_TRUE(renderer->Scene()->Batches().Holds(look)) << "standing, it is drawn with its block";
    Vector3 at = person->GetTransform()->GetPosition();
    hole->GetTransform()->SetPosition({at.x, 0.0f, at.z});
    Frame();
    ASSERT_TRUE(h->RunUntil([&] { return !target || target->GetTransform()->GetPosition().y < -0.4f; }, 5.0f));
    ASSERT_TRUE(target) << "still falling when seen";
    EXPECT_EQ(target->GetGameObject()->layer, Layers::NameToLayer("ObstacleInHole"));
    EXPECT_GT(BrightInOpening(Capture(), 0.45f), 0.02f) << "the falling person shows in the pit";
    EXPECT_FALSE(renderer->Scene()->Batches().Holds(look)) << "falling, it is drawn on its own";
    int before = hole->score;
    ASSERT_TRUE(h->RunUntil([&] { return !target; }, 5.0f));
    EXPECT_GT(hole->score, before);
    EXPECT_LT(BrightInOpening(Capture(), 0.45f), 0.02f) << "counted and gone";
}

// The opening is a pit, not a flat disc: its far wall is lit just under the rim and falls off into
// the dark, while the middle and the near side (where the wall is hidden by the ground) stay dark.
TEST_F(CityShot, TheOpeningReadsAsAPitLitUnderItsFarRim) {
    if (!Build({0.0f, 0.0f, -9.0f}, 3.0f))
        GTEST_SKIP() << "no GL context";
    const Texture2D& image = Capture();
    Camera* camera = Camera::Main();
    Vector3 c = hole->GetTransform()->GetPosition();
    float r = hole->GetComponent<HoleOpening>()->GetRadius();
    auto luma = [&](const Vector3& at) {
        Vector3 s = camera->WorldToScreenPoint(at);
        return PixelStats::Luminance(
            PixelStats::At(image, static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y)));
    };
    float farLip = luma(c + Vector3{0.0f, 0.0f, 0.9f * r});
    float middle = luma(c);
    float nearSide = luma(c - Vector3{0.0f, 0.0f, 0.8f * r});
    EXPECT_GT(farLip, middle + 0.1f) << "a lit band under the far rim";
    EXPECT_LT(middle, 0.15f) << "dark in the depth";
    EXPECT_LT(nearSide, farLip) << "the near wall is out of sight";
}
