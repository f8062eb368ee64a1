/*
 * Drives an animator through a small state machine on a stepped clock and checks which state it is
 * in, which events arrive, what scale it leaves and what it logs. Each test starts from a fresh
 * robot built by the fixture, in Idle until a parameter or Play moves it. Events come back through
 * a receiver on the same object, whose list of calls shows both their order and their number.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimationSystem.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

// The codes a game would give its events; UNHANDLED is one the receiver does not take.
enum Code { STEP_LEFT, STEP_RIGHT, KICK, UNHANDLED };

class Receiver : public Component {
public:
    std::vector<std::string> calls;
    bool OnAnimationEvent(int code) override {
        // Indexed by the event code, so the order must follow Code.
        static const char* const NAMES[] = {"Step:left", "Step:right", "Kick:"};
        // Keeps the index inside NAMES. UNHANDLED returns false, which leads to the "no receiver"
        // message the kick test looks for.
        if (code < STEP_LEFT || code > KICK)
            return false;
        calls.push_back(NAMES[code]);
        return true;
    }
};

std::shared_ptr<AnimatorController> RobotController() {
    auto walk = std::make_shared<AnimationClip>();
    walk->name = "Walk";
    walk->length = 1.0f;
    walk->loop = true;
    walk->events = {{0.0f, STEP_LEFT, "Step"}, {0.5f, STEP_RIGHT, "Step"}};
    auto kick = std::make_shared<AnimationClip>();
    kick->name = "Kick";
    kick->length = 0.6f;
    // The second event sits exactly at the clip's end, so it must still fire on the step that
    // finishes the clip.
    kick->events = {{0.3f, KICK, "Kick"}, {0.6f, UNHANDLED, "Missing"}};
    kick->curves = {{"", TransformCurve::Property::LocalScale, {{0.0f, {1, 1, 1}}, {0.6f, {2, 2, 2}}}}};
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"kick", AnimatorParameterType::Trigger}, {"speed", AnimatorParameterType::Float, 0.0f}};
    c->states = {{"Idle", nullptr}, {"Walk", walk}, {"Kick", kick}};
    c->defaultState = "Idle";
    c->transitions = {
        {"Idle", "Walk", {{"speed", AnimatorCondition::Mode::Greater, 0.1f}}},
        {"", "Kick", {{"kick", AnimatorCondition::Mode::If}}},
        {"Kick", "Idle", {}, true, 1.0f},
    };
    return c;
}

struct AnimatorFixture : ::testing::Test {
    // Seconds per step: the 0.6 s kick takes six steps.
    Harness h{0.1f};
    Animator* animator = nullptr;
    Receiver* receiver = nullptr;
    void SetUp() override {
        AnimationSystem::Install(h.engine);
        GameObject* go = h.Create("Robot");
        receiver = go->AddComponent<Receiver>();
        // Stays open until SetUp returns, so the controller is assigned within it.
        BuildScope build;
        animator = go->AddComponent<Animator>();
        animator->controller = RobotController();
    }
};

TEST_F(AnimatorFixture, FloatConditionStartsALoopWhoseEventsFireEveryCycle) {
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetFloat("speed", 1.0f);
    h.Step(25); // 2.5 s of walking
    EXPECT_TRUE(animator->IsInState("Walk"));
    // Left falls at 0, 1 and 2 s, right at 0.5 and 1.5 s. The right step due at 2.5 s is not
    // expected: the walk must still be short of it.
    std::vector<std::string> expected = {"Step:left", "Step:right", "Step:left", "Step:right", "Step:left"};
    EXPECT_EQ(receiver->calls, expected);
}

TEST_F(AnimatorFixture, TriggerFiresOnceEventsAndCurvesThenExitsOnTime) {
    animator->SetTrigger("kick");
    h.Step(1);
    EXPECT_TRUE(animator->IsInState("Kick"));
    EXPECT_FALSE(animator->GetBool("kick")) << "the transition uses the trigger up";
    // Six steps after entering Kick cover its 0.6 s: both events come due, the scale reaches 2 and
    // the state returns to Idle, which has no clip to change that scale.
    h.Step(6);
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Kick:"});
    EXPECT_TRUE(h.log.Contains("AnimationEvent 'Missing' on animation 'Kick' has no receiver! Are you missing a "
                               "component?"));
    EXPECT_NEAR(animator->GetTransform()->GetLocalScale().x, 2.0f, 1e-4f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorFixture, ReactivationRestartsTheDefaultState) {
    animator->Play("Kick");
    animator->GetGameObject()->SetActive(false);
    animator->GetGameObject()->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorFixture, UnknownNamesAreReportedNotFatal) {
    animator->SetTrigger("jump");
    animator->Play("Fly");
    h.Step(2);
    EXPECT_TRUE(h.log.Contains("Parameter 'jump' does not exist."));
    EXPECT_TRUE(h.log.Contains("Animator.Play: state 'Fly' could not be found"));
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorFixture, UnscaledAnimatorsRunWhileTimeIsStopped) {
    animator->unscaledTime = true;
    animator->SetFloat("speed", 1.0f);
    Time::timeScale = 0.0f;
    h.Step(6);
    // Six steps reach the event at 0.5 s but not the next cycle at 1 s.
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Step:left", "Step:right"}));
}

// A run that draws nothing leaves out the poses of an animator that only shows, but it still walks
// its states and fires its events on time; an animator whose poses matter poses as before.
TEST_F(AnimatorFixture, AnUnshownRunSkipsOnlyThePosesThatOnlyShow) {
    AnimationSystem::Install(h.engine)->SetShown(false);
    struct Case {
        bool onlySeen;
        float scale;
    };
    for (const Case& c : {Case{true, 1.0f}, Case{false, 2.0f}}) {
        // Both rounds share one animator, so scale and calls are reset; a skipped pose then shows
        // as 1, a played one as 2.
        animator->GetTransform()->SetLocalScale({1, 1, 1});
        receiver->calls.clear();
        animator->onlySeen = c.onlySeen;
        animator->SetTrigger("kick");
        h.Step(7);
        EXPECT_EQ(receiver->calls, std::vector<std::string>{"Kick:"}) << c.onlySeen;
        EXPECT_TRUE(animator->IsInState("Idle")) << c.onlySeen;
        EXPECT_NEAR(animator->GetTransform()->GetLocalScale().x, c.scale, 1e-4f) << c.onlySeen;
    }
}

} // namespace
