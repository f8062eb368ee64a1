// The harbour and the city of the future come alive on screen, and each world's fortress stays readable
// once the lightning has burnt it, drawn by the real renderer offscreen. The pictures land in the build
// folder (world_life_*.png, fortress_*.png).
#include "RenderFixture.h"
#include "bossfight/fortress/BuildFortress.h"
#include "content/Content.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "support/ImageDiff.h"

#include <string>

namespace {
class WorldLifeShot : public RenderFixture {
protected:
    // The level of `scene` in `mode` on a phone-shaped frame, its match camera held still for the test
    // to aim.
    bool Load(const char* scene, int mode) {
        if (!Open(360, 640))
            return false;
        h->prefs.SetInt("CURRENT_MODE", mode);
        PhysicsWorld::Install(h->engine);
        RegisterContent();
        SceneManager::LoadScene(scene);
        h->Step(1);
        if (auto* brain = Camera::Main()->GetComponent<CameraBrain>())
            brain->SetEnabled(false);
        return true;
    }
    static void Aim(const Vector3& from, const Vector3& at) {
        Transform* camera = Camera::Main()->GetTransform();
        camera->SetPosition(from);
        camera->LookAt(at);
    }
};

} // namespace

// With no hand on the screen, the crew and the carts, the robots and the hover cars move the picture;
// frozen, nothing does.
TEST_F(WorldLifeShot, EachNewWorldMovesWithoutInput) {
    struct Case {
        const char* scene;
        Vector3 from, at; // over the village's south side; over the inner ring south of the plaza
    };
    for (const Case& c : {Case{"Pirate", {0.0f, 16.0f, -42.0f}, {0.0f, 0.0f, -24.0f}},
                          Case{"ScifiCity", {0.0f, 18.0f, -46.0f}, {0.0f, 0.0f, -24.0f}}}) {
        SCOPED_TRACE(c.scene);
        if (!Load(c.scene, 1))
            GTEST_SKIP() << "no GL context";
        Aim(c.from, c.at);
        h->RunFor(3.0f);
        Motion m = CaptureMotion(0.5f);
        std::string name = c.scene;
        EXPECT_TRUE(WritePng(m.first, "world_life_" + name + "_1.png"));
        EXPECT_TRUE(WritePng(m.moved, "world_life_" + name + "_2.png"));
        EXPECT_GT(MeanDifference(m.first, m.moved), 0.3f) << "walkers and traffic moved on in half a second";
        EXPECT_LT(MeanDifference(m.moved, m.frozen), 0.05f) << "nothing else changes the picture";
        TearDown();
        SetUp();
    }
}

// The lightning chars each world's fortress: darker than it stood, yet lit and readable, not a black
// cut-out in front of the fight.
TEST_F(WorldLifeShot, TheBurntFortressIsCharredNotBlack) {
    for (const char* scene : {"City", "Pirate", "ScifiCity"}) {
        SCOPED_TRACE(scene);
        if (!Load(scene, 0))
            GTEST_SKIP() << "no GL context";
        BuildFortress* fortress = FindObjectOfType<BuildFortress>();
        ASSERT_NE(fortress, nullptr);
        Vector3 at = fortress->GetTransform()->GetPosition();
        // From where the fight camera looks on: in front of the fortress, above it.
        Aim(at + Vector3{0.0f, 9.0f, -16.0f}, at + Vector3{0.0f, 2.5f, 0.0f});
        Texture2D standing = Capture();
        GameObject* models = fortress->fortress->GetGameObject();
        models->SetActive(false);
        Texture2D empty = Capture();
        models->SetActive(true);
        fortress->Explode();
        Texture2D burnt = Capture();
        EXPECT_TRUE(WritePng(standing, std::string("fortress_") + scene + "_standing.png"));
        EXPECT_TRUE(WritePng(burnt, std::string("fortress_") + scene + "_burnt.png"));
        // The fortress's pixels: where it covers the level behind it.
        double standingLuma = 0.0, burntLuma = 0.0;
        int pixels = 0;
        for (int y = 0; y < standing.height; y++)
            for (int x = 0; x < standing.width; x++)
                if (std::abs(Luma(standing, x, y) - Luma(empty, x, y)) > 20.0f) {
                    standingLuma += Luma(standing, x, y);
                    burntLuma += Luma(burnt, x, y);
                    pixels++;
                }
        ASSERT_GT(pixels, 2000) << "the fortress is in view";
        standingLuma /= pixels;
        burntLuma /= pixels;
        EXPECT_LT(burntLuma, standingLuma * 0.8) << "charred";
        EXPECT_GT(burntLuma, 35.0) << "but not black: its faces still read";
        TearDown();
        SetUp();
    }
}
