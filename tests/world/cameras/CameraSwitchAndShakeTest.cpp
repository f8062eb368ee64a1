/*
 * Checks switching between virtual cameras and the camera shake, running the engine step by step.
 * The controller turns camera objects on and off, and the brain picks the live one from those that
 * are on during the next step, so a test steps the harness before it asks which is live. A shake
 * sets the noise gains of the live camera at once and, when its time is up, zeroes those of the
 * camera live at that moment.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "support/Harness.h"
#include "world/cameras/CameraController.h"
#include "world/cameras/CameraShake.h"

#include <gtest/gtest.h>

namespace {
// The level's three cameras (0 live at the start, 1 and 2 off) under one controller.
struct CameraScene {
    CameraScene() {
        CameraSystem::Install(h.engine);
        brain = h.Create("Main Camera")->AddComponent<CameraBrain>();
        controller = h.Create("Cameras")->AddComponent<CameraController>();
        for (int i = 0; i < 3; i++) {
            GameObject* go = h.Create("CM vcam " + std::to_string(i));
            auto* cam = go->AddComponent<VirtualCamera>();
            // Priorities rise with the index, 10, 11 and 12, so a later camera that is switched on
            // takes over from camera 0, which stays on.
            cam->priority = 10 + i;
            go->AddComponent<CameraNoise>();
            go->GetTransform()->SetPosition({0, 10.0f * (i + 1), 0});
            if (i > 0)
                go->SetActive(false);
            controller->cameras.push_back(cam);
        }
        shake = h.Create("Robot")->AddComponent<CameraShake>();
        // Lets the brain choose camera 0 before a test begins; a shake started earlier would have
        // no live camera to act on.
        h.Step();
    }
    CameraNoise* Noise(int i) { return controller->cameras[i]->GetNoise(); }
    // Reads through the pointer unchecked, so camera `i` must be in the list and still have its
    // CameraNoise.
    Vector2 Gains(int i) { return {Noise(i)->amplitudeGain, Noise(i)->frequencyGain}; }

    Harness h;
    CameraBrain* brain;
    CameraController* controller;
    CameraShake* shake;
};
} // namespace

TEST(CameraSwitch, SetCameraSwitchesTheEntryOnAndOff) {
    CameraScene s;
    EXPECT_EQ(s.brain->GetActiveVirtualCamera(), s.controller->GetCamera(0));
    s.controller->SetCamera(1, true);
    s.h.Step();
    EXPECT_TRUE(s.controller->GetCamera(1)->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(s.brain->GetActiveVirtualCamera(), s.controller->GetCamera(1));
    s.controller->SetCamera(2, true);
    s.controller->SetCamera(1, false);
    s.h.Step();
    EXPECT_EQ(s.brain->GetActiveVirtualCamera(), s.controller->GetCamera(2));
    EXPECT_FALSE(s.controller->GetCamera(1)->GetGameObject()->IsActiveSelf());
}

TEST(CameraSwitch, EmptyEntriesAndIndicesOutsideTheListDoNothing) {
    CameraScene s;
    // Makes the list four long with an empty last entry: index 3 is valid but holds nothing and
    // must log no error, while 4 is the first index outside.
    s.controller->cameras.push_back(nullptr);
    s.controller->SetCamera(3, true); // holds no camera
    EXPECT_EQ(s.controller->GetCamera(3), nullptr);
    EXPECT_TRUE(s.h.log.Errors().empty());
    for (int bad : {-1, 4, 100}) {
        s.controller->SetCamera(bad, true);
        EXPECT_EQ(s.controller->GetCamera(bad), nullptr);
    }
    // Two messages, because SetCamera and GetCamera each report the bad index.
    EXPECT_EQ(s.h.log.Count("Camera 4 null!!!"), 2);
    s.h.Step();
    EXPECT_EQ(s.brain->GetActiveVirtualCamera(), s.controller->GetCamera(0));
}

TEST(CameraShakeTest, AShakeLastsHalfASecondOnTheLiveCamera) {
    CameraScene s;
    s.shake->Noise();
    EXPECT_EQ(s.Gains(0), (Vector2{3, 1}));
    EXPECT_EQ(s.shake->vcam.Get(), s.controller->GetCamera(0));
    // Checked at 0.45 s, just before the half second is up, and again at 0.55 s, just after it.
    s.h.RunFor(0.45f);
    EXPECT_EQ(s.Gains(0), (Vector2{3, 1}));
    s.h.RunFor(0.1f);
    EXPECT_EQ(s.Gains(0), (Vector2{0, 0}));
}

TEST(CameraShakeTest, TheCameraLiveAtTheEndIsTheOneStilled) {
    CameraScene s;
    s.shake->Noise();
    s.controller->SetCamera(1, true);
    s.h.Step();
    s.h.RunFor(0.6f);
    EXPECT_EQ(s.Gains(1), (Vector2{0, 0}));
    EXPECT_EQ(s.shake->vcam.Get(), s.controller->GetCamera(1));
    EXPECT_EQ(s.Gains(0), (Vector2{3, 1})); // it was not live any more when the shake ended
}

TEST(CameraShakeTest, TheFirstOfTwoOverlappingShakesToEndStillsTheCamera) {
    CameraScene s;
    s.shake->Noise();
    // The shakes start at 0 and 0.3 s. At 0.55 s the first has ended, at 0.5, though the second
    // runs until 0.8.
    s.h.RunFor(0.3f);
    s.shake->Noise(); // the robot's next "Shake"
    s.h.RunFor(0.25f);
    EXPECT_EQ(s.Gains(0), (Vector2{0, 0})); // the first ended, the second still runs
    // A marker: the gains are already zero, so only a changed value can show that the second
    // shake's end, passed by 0.85 s, zeroes them again.
    s.Noise(0)->amplitudeGain = 7.0f;
    s.h.RunFor(0.3f);
    EXPECT_EQ(s.Gains(0), (Vector2{0, 0}));
}

TEST(CameraShakeTest, ALiveCameraWithoutNoiseIsReported) {
    CameraScene s;
    // Removed at once rather than at the end of a frame, so the shake on the next line already
    // finds no noise.
    Object::DestroyImmediate(s.Noise(0));
    s.shake->Noise();
    EXPECT_TRUE(s.h.log.Contains("CameraShake: live camera CM vcam 0 has no noise channel!!!"));
}

TEST(CameraShakeTest, AShakeMadeBeforeTheCameraFindsItLater) {
    Harness h;
    CameraSystem::Install(h.engine);
    auto* shake = h.Create("Robot")->AddComponent<CameraShake>();
    // No camera exists yet, so the shake starts without one, and Noise() must look for it again
    // when called.
    EXPECT_FALSE(shake->camTrans);
    h.Create("Main Camera")->AddComponent<CameraBrain>();
    GameObject* go = h.Create("CM vcam");
    go->AddComponent<VirtualCamera>();
    auto* noise = go->AddComponent<CameraNoise>();
    h.Step();
    shake->Noise();
    EXPECT_EQ(noise->amplitudeGain, CameraShake::SHAKE_AMPLITUDE);
    EXPECT_EQ(noise->frequencyGain, CameraShake::SHAKE_FREQUENCY);
}
