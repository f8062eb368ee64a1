// The City comes alive on screen: walkers on the sidewalks, traffic in the lanes and water in the
// fountains, drawn by the real renderer offscreen. The pictures land in the build folder
// (city_ambience_*.png, city_traffic.png, city_fountain.png).
#include "RenderFixture.h"
#include "content/Content.h"
#include "content/city/CityMovers.h"
#include "content/kit/PersonAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "support/ImageDiff.h"
#include "world/ambience/CharacterController.h"

#include <cmath>

namespace {
class CityAmbienceShot : public RenderFixture {
protected:
    // The City on a frame of the given size, its match camera held still for the test to aim.
    bool LoadCity(int width, int height) {
        if (!Open(width, height))
            return false;
        PhysicsWorld::Install(h->engine);
        RegisterContent();
        SceneManager::LoadScene("City");
        h->Step(1);
        if (auto* brain = Camera::Main()->GetComponent<CameraBrain>())
            brain->SetEnabled(false);
        return true;
    }
};

} // namespace

TEST_F(CityAmbienceShot, WalkersMoveWhileTheTownStandsStill) {
    if (!LoadCity(360, 640))
        GTEST_SKIP() << "no GL context";
    // Over the plaza's corner: its sidewalk, and the crossing of two streets beyond it.
    Transform* camera = Camera::Main()->GetTransform();
    camera->SetPosition({6.0f, 16.0f, 2.0f});
    camera->SetEulerAngles({48.0f, 40.0f, 0.0f});
    h->RunFor(1.0f);
    Motion m = CaptureMotion(0.5f);
    EXPECT_TRUE(WritePng(m.first, "city_ambience_1.png"));
    EXPECT_TRUE(WritePng(m.moved, "city_ambience_2.png"));
    EXPECT_GT(MeanDifference(m.first, m.moved), 0.3f) << "people walked on in half a second";
    EXPECT_LT(MeanDifference(m.moved, m.frozen), 0.05f) << "nothing else changes the picture";
}

TEST_F(CityAmbienceShot, TheFountainWaterFlows) {
    if (!LoadCity(240, 240))
        GTEST_SKIP() << "no GL context";
    // Straight down onto the plaza's fountain, close enough that nothing else moves in the picture.
    Transform* camera = Camera::Main()->GetTransform();
    camera->SetPosition({0.0f, 6.5f, 0.0f});
    camera->SetEulerAngles({90.0f, 0.0f, 0.0f});
    Texture2D before = Capture();
    h->RunFor(0.4f);
    Texture2D after = Capture();
    EXPECT_TRUE(WritePng(after, "city_fountain.png"));
    EXPECT_GT(MeanDifference(before, after), 1.0f) << "the ripples moved";
}

TEST_F(CityAmbienceShot, TrafficDrivesDownTheMiddleOfTheStreet) {
    if (!LoadCity(360, 640))
        GTEST_SKIP() << "no GL context";
    h->engine.fixedFrameTime = 0.1f; // fewer frames drawn while the traffic comes in
    h->RunFor(6.0f);
    h->engine.fixedFrameTime = 1.0f / 60.0f;
    Transform* traffic = GameObject::Find("Traffic")->GetTransform();
    ASSERT_GE(traffic->GetChildCount(), 4);
    // Behind the first vehicle to come in, looking down the street it drives.
    Transform* first = traffic->GetChild(0);
    Vector3 ahead = first->GetRotation() * Vector3{0, 0, 1};
    Transform* camera = Camera::Main()->GetTransform();
    camera->SetPosition(first->GetPosition() - ahead * 12.0f + Vector3{0, 13.0f, 0});
    camera->SetRotation(Quat::LookRotation(glm::normalize(ahead * 14.0f - Vector3{0, 13.0f, 0})));
    Texture2D before = Capture();
    h->RunFor(0.3f);
    Texture2D after = Capture();
    EXPECT_TRUE(WritePng(after, "city_traffic.png"));
    EXPECT_GT(MeanDifference(before, after), 0.3f) << "the street moved under a camera that stood still";
}

TEST_F(CityAmbienceShot, AWalkerFlailsOverABiggerHole) {
    if (!Open(240, 320))
        GTEST_SKIP() << "no GL context";
    AddSun();
    AddGround(30.0f, Colors::Hex(0x9aa0a8));
    GameObject* camera = AddCamera({0.0f, 2.2f, -4.0f}, {0.0f, 1.0f, 0.0f}, Colors::Hex(0x9fd8f5));
    (void)camera;
    const auto& kinds = CityMovers::Walkers();
    GameObject* walking = Instantiate(kinds[1], {-0.9f, 0, 0}, Quat::Identity());
    GameObject* falling = Instantiate(kinds[7], {0.9f, 0, 0}, Quat::Identity());
    h->Step(1);
    falling->GetComponent<CharacterController>()->SetFall();
    h->RunFor(0.5f);
    EXPECT_EQ(falling->GetComponent<Animator>()->GetCurrentStateName(), PersonAnimation::FALL_STATE);
    EXPECT_EQ(walking->GetComponent<Animator>()->GetCurrentStateName(), PersonAnimation::WALK_STATE);
    // Arms up over the head while falling; down by the sides while walking.
    auto handHeight = [](GameObject* person) {
        Transform* arm = person->GetTransform()->Find("ArmL");
        return arm->TransformPoint({0.0f, -0.59f, 0.0f}).y;
    };
    EXPECT_GT(handHeight(falling), 1.6f);
    EXPECT_LT(handHeight(walking), 1.0f);
    EXPECT_TRUE(WritePng(Capture(), "walker_poses.png"));
}
