/*
 * Checks how virtual cameras follow a target and how the brain, standing for the main camera,
 * picks one of them, blends to it and adds its noise. Most tests build a scene with one target and
 * one brain, add cameras, step the engine and compare positions. Framing is measured in the
 * camera's own axes, where a settled camera sees its target at (0, 0, distance). The last test
 * uses its own components to check the order of work within a frame.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/FramingTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {
struct RigScene {
    RigScene() {
        CameraSystem::Install(h.engine);
        target = h.Create("Hole")->GetTransform();
        brain = h.Create("Main Camera")->AddComponent<CameraBrain>();
    }
    // Every camera follows the same target and carries a noise component, which adds no shake
    // until a test raises its gains. Damping is given per camera axis, and zero means that axis
    // follows at once.
    VirtualCamera* AddCamera(const char* name, int priority, Vector3 euler, float distance, Vector3 damping) {
        GameObject* go = h.Create(name);
        go->GetTransform()->SetEulerAngles(euler);
        auto* cam = go->AddComponent<VirtualCamera>();
        cam->priority = priority;
        cam->follow = target;
        auto* body = go->AddComponent<FramingTransposer>();
        body->cameraDistance = distance;
        body->xDamping = damping.x;
        body->yDamping = damping.y;
        body->zDamping = damping.z;
        go->AddComponent<CameraNoise>();
        return cam;
    }
    // The target as the camera sees it: right, up and forward distance.
    static Vector3 TargetInView(const VirtualCamera* cam, const Transform* target) {
        // Undoing the camera's rotation turns a world offset into its own axes, so tests can
        // compare x, y and z whatever the tilt.
        Transform* t = cam->GetTransform();
        return glm::inverse(t->GetRotation()) * (target->GetPosition() - t->GetPosition());
    }
    // Owns the engine and its objects; the raw pointers below are only good while it lives.
    Harness h;
    Transform* target;
    CameraBrain* brain;
};
} // namespace

TEST(CameraRig, FramingTransposerDampingConvergesOnTheTargetDistance) {
    RigScene s;
    VirtualCamera* cam = s.AddCamera("Top", 10, {60, 0, 0}, 30.0f, {1, 1, 1});
    s.h.Step(); // first live step snaps into framing
    EXPECT_NEAR(RigScene::TargetInView(cam, s.target).z, 30.0f, 1e-3f);

    s.target->SetPosition({8, 0, 5}); // the hole jumps
    Vector3 first = RigScene::TargetInView(cam, s.target);
    // Rotation keeps lengths, so the gap equals the jump itself: the length of (8, 0, 5), about
    // 9.43.
    float gap = glm::length(first - Vector3{0, 0, 30});
    s.h.RunFor(0.5f);
    float half = glm::length(RigScene::TargetInView(cam, s.target) - Vector3{0, 0, 30});
    // The bounds fit a decay that leaves about a tenth of the gap after 0.5 s and so about a
    // hundredth after 1 s. Here that means between 0.47 and 1.41 units left.
    EXPECT_LT(half, gap * 0.15f);
    EXPECT_GT(half, gap * 0.05f); // damped, not snapped
    s.h.RunFor(0.5f);
    EXPECT_LT(glm::length(RigScene::TargetInView(cam, s.target) - Vector3{0, 0, 30}), gap * 0.012f);
    s.h.RunFor(2.0f);
    Vector3 settled = RigScene::TargetInView(cam, s.target);
    EXPECT_NEAR(settled.x, 0.0f, 1e-3f);
    EXPECT_NEAR(settled.y, 0.0f, 1e-3f);
    EXPECT_NEAR(settled.z, 30.0f, 1e-3f);
    // With one camera, no blend and no shake, the brain must sit exactly on the virtual camera,
    // hence equality without a tolerance.
    EXPECT_EQ(s.brain->GetTransform()->GetPosition(), cam->GetTransform()->GetPosition());

    // A new distance (the hole grew and the camera pulls back) is reached the same way.
    cam->GetTransposer()->cameraDistance = 45.0f;
    s.h.RunFor(3.0f);
    EXPECT_NEAR(RigScene::TargetInView(cam, s.target).z, 45.0f, 1e-2f);
}

TEST(CameraRig, EachAxisHasItsOwnDamping) {
    struct Case {
        Vector3 damping;
        Vector3 lagging; // 1 where the view still lags after a short while
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{2, 0, 0}, {1, 0, 0}},
        {{0, 2, 0}, {0, 1, 0}},
        {{0, 0, 2}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        RigScene s;
        VirtualCamera* cam = s.AddCamera("Cam", 10, {45, 0, 0}, 20.0f, c.damping);
        s.h.Step();
        // A move of 4 along each of the camera's own axes.
        Transform* t = cam->GetTransform();
        // The target starts at the world origin, so rotating (4, 4, 4) into world space shifts it
        // by 4 along each camera axis, whatever the camera's tilt.
        s.target->SetPosition(t->GetRotation() * Vector3{4, 4, 4});
        // Short enough that an axis with damping 2 must still be more than 1 of its 4 units
        // behind, while undamped axes are already in place.
        s.h.RunFor(0.2f);
        Vector3 lag = RigScene::TargetInView(cam, s.target) - Vector3{0, 0, 20};
        for (int axis = 0; axis < 3; axis++) {
            if (c.lagging[axis] > 0)
                EXPECT_GT(std::abs(lag[axis]), 1.0f) << axis;
            else
                EXPECT_NEAR(lag[axis], 0.0f, 1e-3f) << axis;
        }
    }
}

TEST(CameraRig, TheLiveCameraIsTheHighestPriorityThenTheLatestActivated) {
    RigScene s;
    // Without a blend the brain cuts, so one step is enough for its position to match the chosen
    // camera.
    s.brain->defaultBlend = 0.0f;
    VirtualCamera* a = s.AddCamera("A", 10, {60, 0, 0}, 30, {0, 0, 0});
    VirtualCamera* b = s.AddCamera("B", 10, {30, 0, 0}, 20, {0, 0, 0});
    VirtualCamera* c = s.AddCamera("C", 5, {80, 0, 0}, 40, {0, 0, 0});
    s.h.Step();
    // A and B tie on priority 10; B was added later and wins.
    EXPECT_EQ(s.brain->GetActiveVirtualCamera(), b);
    a->GetGameObject()->SetActive(false);
    a->GetGameObject()->SetActive(true); // re-activated: now the most recent
    s.h.Step();
    EXPECT_EQ(s.brain->GetActiveVirtualCamera(), a);
    a->GetGameObject()->SetActive(false);
    b->GetGameObject()->SetActive(false);
    s.h.Step();
    // C has the lowest priority and goes live only because both others are inactive.
    EXPECT_EQ(s.brain->GetActiveVirtualCamera(), c);
    EXPECT_EQ(s.brain->GetTransform()->GetPosition(), c->GetTransform()->GetPosition());
    c->priority = -1;
    b->GetGameObject()->SetActive(true);
    s.h.Step();
    EXPECT_EQ(s.brain->GetActiveVirtualCamera(), b);
}

TEST(CameraRig, TheBrainBlendsToANewCameraOverTheBlendTime) {
    RigScene s;
    s.brain->defaultBlend = 1.0f;
    VirtualCamera* wide = s.AddCamera("Wide", 10, {60, 0, 0}, 40, {0, 0, 0});
    s.h.Step();
    EXPECT_FALSE(s.brain->IsBlending()); // the first camera is a cut
    Vector3 from = s.brain->GetTransform()->GetPosition();
    // Its higher priority takes over while the wide camera stays active, so the blend has both
    // ends to work with.
    VirtualCamera* close = s.AddCamera("Close", 20, {30, 0, 0}, 15, {0, 0, 0});
    close->fieldOfView = 40.0f;
    s.h.Step();
    EXPECT_TRUE(s.brain->IsBlending());
    // One step of 1/60 s has already run since the close camera appeared; taking it off puts the
    // check at 0.5 s, the middle of the 1 s blend.
    s.h.RunFor(0.5f - 1.0f / 60.0f);
    Vector3 to = close->GetTransform()->GetPosition();
    Vector3 mid = s.brain->GetTransform()->GetPosition();
    // Eased: halfway in time is halfway in space.
    EXPECT_NEAR(glm::length(mid - from), glm::length(to - from) * 0.5f, 0.05f * glm::length(to - from));
    // Halfway to 40 degrees is 50, which takes the wide camera's default view to be 60.
    EXPECT_NEAR(s.brain->GetFieldOfView(), 50.0f, 1.0f);
    // This brings the total to about 1.1 s, past the end of the blend. The target has not moved,
    // so the position saved in `to` is still the goal.
    s.h.RunFor(0.6f);
    EXPECT_FALSE(s.brain->IsBlending());
    EXPECT_EQ(s.brain->GetTransform()->GetPosition(), to);
    EXPECT_EQ(s.brain->GetFieldOfView(), 40.0f);
    (void)wide;
}

TEST(CameraRig, NoiseShakesWithTheGainsAndStopsAtZero) {
    RigScene s;
    VirtualCamera* cam = s.AddCamera("Cam", 10, {60, 0, 0}, 30, {0, 0, 0});
    CameraNoise* noise = cam->GetNoise();
    s.h.Step(5);
    // Before the gains are raised the two positions are equal, so any later difference is the
    // shake alone.
    EXPECT_EQ(s.brain->GetTransform()->GetPosition(), cam->GetTransform()->GetPosition());
    noise->amplitudeGain = 3.0f;
    noise->frequencyGain = 1.0f;
    float largest = 0.0f;
    std::vector<Vector3> offsets;
    for (int i = 0; i < 60; i++) {
        s.h.Step();
        // Shake is applied to the brain only; the virtual camera keeps its framed position and
        // serves as the reference.
        Vector3 off = s.brain->GetTransform()->GetPosition() - cam->GetTransform()->GetPosition();
        offsets.push_back(off);
        largest = std::max(largest, glm::length(off));
    }
    EXPECT_GT(largest, 0.01f);
    // The bound holds if the noise stays within one positionAmplitude per axis before the gain of
    // 3 multiplies it.
    EXPECT_LE(largest, glm::length(noise->positionAmplitude) * 3.0f);
    EXPECT_NE(offsets.front(), offsets.back());
    noise->amplitudeGain = noise->frequencyGain = 0.0f;
    // One step must remove both the position and the rotation shake completely, with no remainder
    // left on the brain.
    s.h.Step();
    EXPECT_EQ(s.brain->GetTransform()->GetPosition(), cam->GetTransform()->GetPosition());
    EXPECT_EQ(s.brain->GetTransform()->GetRotation(), cam->GetTransform()->GetRotation());
}

namespace {
// Notes, in its LateUpdate, where the main camera stands: readers like this one must see it moved.
struct ViewReader : Component {
    Ref<CameraBrain> brain;
    Vector3 seen{0.0f};
    void LateUpdate() override {
        if (CameraBrain* b = brain.Get())
            seen = b->GetTransform()->GetPosition();
    }
};
// In its LateUpdate, once armed: puts up a new main camera while another object goes, so the
// number of components ends the frame where it was.
struct CameraSwapper : Component {
    ViewReader* reader = nullptr;
    GameObject* doomed = nullptr;
    // Setting `doomed` arms it, and clearing the pointer afterwards makes the swap happen once.
    // Creating and destroying in the same call is what keeps the component count level.
    void LateUpdate() override {
        if (!doomed)
            return;
        reader->brain = GameObject::Create("Second Camera")->AddComponent<CameraBrain>();
        Object::Destroy(doomed);
        doomed = nullptr;
    }
};
} // namespace

TEST(CameraRig, ABrainAddedAsAnotherComponentGoesIsMovedBeforeLateUpdates) {
    Harness h;
    CameraSystem::Install(h.engine);
    // Created before the swapper, and so before the brain the swapper adds later: the order this
    // test depends on.
    auto* reader = h.Create("Reader")->AddComponent<ViewReader>();
    auto* swapper = h.Create("Swapper")->AddComponent<CameraSwapper>();
    GameObject* doomed = h.Create("Doomed");
    // The doomed object carries one component to balance the single brain that arrives.
    doomed->AddComponent<ViewReader>();
    GameObject* shot = h.Create("Shot");
    shot->GetTransform()->SetPosition({3, 7, -12});
    // This camera has no target and no framing body, so it stays at (3, 7, -12), the position the
    // reader must see.
    shot->AddComponent<VirtualCamera>();
    h.Step(2);
    size_t before = h.engine.ComponentCount();

    swapper->reader = reader;
    swapper->doomed = doomed;
    h.Step(1);
    // Guards the setup: with an unchanged total, a system that watched only the count would not
    // notice the new brain.
    ASSERT_EQ(h.engine.ComponentCount(), before) << "one component came, one went";
    ASSERT_TRUE(reader->brain);
    // The brain arrived during the previous frame's LateUpdate, so this is the first full frame in
    // which it can be placed before the reader looks.
    h.Step(1);
    // The reader updates before the new brain's own LateUpdate: only the system moves it in time.
    EXPECT_EQ(reader->seen, Vector3(3, 7, -12));
}
