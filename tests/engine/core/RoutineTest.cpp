/*
 * Drives coroutine routines through a test harness whose clock moves 0.1 s per step, and checks
 * where each kind of wait resumes and what ends a routine. Components hold the routines and append
 * text or step numbers as they pass each wait; the tests start them, step the engine and compare
 * the list. A routine runs to its first wait inside StartCoroutine, so what precedes that wait is
 * recorded before any step. The last test covers a routine started during teardown, whose frame
 * must still be freed.
 */
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

class Runner : public Component {
public:
    std::vector<std::string> marks;
    RoutineHandle runIE;

    Routine GameClock() {
        marks.push_back("start");
        co_await WaitForSeconds{1.0f};
        marks.push_back("game");
    }
    Routine RealClock() {
        co_await WaitForSecondsRealtime{1.0f};
        marks.push_back("real");
    }
    Routine Frames() {
        for (int i = 0; i < 3; i++) {
            co_await NextFrame{};
            marks.push_back("frame" + std::to_string(Time::frameCount));
        }
    }
    Routine Physics() {
        co_await WaitForFixedUpdate{};
        // The flag is read after the wait, so the mark tells whether the resume came from within a
        // physics step or from elsewhere in the frame.
        marks.push_back(Time::inFixedTimeStep ? "fixed-inside" : "fixed-outside");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        marks.push_back("end");
    }
    bool flag = false;
    Routine Until() {
        // The predicate reads the flag through the component, so the test can turn it to true
        // while the routine is suspended.
        co_await WaitUntil{[this] { return flag; }};
        marks.push_back("until");
    }
    Routine Forever() {
        while (true) {
            co_await NextFrame{};
            marks.push_back("tick");
        }
    }
    Routine Failing() {
        co_await NextFrame{};
        throw std::runtime_error("bad step");
    }
    // The first wait is needed: runIE is assigned only once StartCoroutine has returned, so a stop
    // before that wait would act on whatever the handle held earlier.
    Routine StopsItself() {
        co_await NextFrame{};
        StopCoroutine(runIE);
        marks.push_back("after-stop"); // still runs to the next wait
        co_await NextFrame{};
        marks.push_back("never");
    }
    // The token is taken by value so that the suspended frame owns a share of it; a reference
    // parameter could dangle once the caller's argument is gone.
    Routine HoldsShared(std::shared_ptr<int> token) {
        int* value = token.get(); // the frame keeps the token; the predicate only points at it
        co_await WaitUntil{[value] { return *value == 2; }};
        marks.push_back("shared");
    }
    Routine WaitsForOther(RoutineHandle other) {
        co_await WaitForRoutine{other};
        marks.push_back("other-done");
    }
};

// Starts, from inside a physics step, a routine that notes the step of every resume.
class StepCounter : public Component {
public:
    enum class From { FixedUpdate, TriggerEnter };
    From from = From::FixedUpdate;
    int startStep = -1; // the step the routine was started in
    std::vector<int> resumedIn;

    void FixedUpdate() override {
        if (from == From::FixedUpdate)
            Begin();
    }
    void OnTriggerEnter(Collider*) override {
        if (from == From::TriggerEnter)
            Begin();
    }

private:
    void Begin() {
        // FixedUpdate runs in every physics step, so without this check each step would start
        // another routine and resumedIn would hold repeated numbers.
        if (startStep >= 0)
            return;
        // Noted before the start, so the expected list can begin at the step right after this one.
        startStep = Time::fixedStepCount;
        StartCoroutine(EveryStep());
    }
    Routine EveryStep() {
        while (true) {
            co_await WaitForFixedUpdate{};
            resumedIn.push_back(Time::fixedStepCount);
        }
    }
};

struct RoutineFixture : ::testing::Test {
    // Ten steps make one second of game time at normal time scale, which is what the one-second
    // waits are measured against.
    Harness h{0.1f};
    Runner* r = nullptr;
    void SetUp() override { r = h.Create("R")->AddComponent<Runner>(); }
};

TEST_F(RoutineFixture, FirstStepRunsAtOnce) {
    auto handle = r->StartCoroutine(r->GameClock());
    // No step has run yet: the mark comes from StartCoroutine itself, which returns once the
    // routine reaches its one-second wait.
    EXPECT_EQ(r->marks, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(handle.IsRunning());
    h.Step(10);
    EXPECT_EQ(r->marks.back(), "game");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineFixture, TimeScaleZeroFreezesGameWaitsButNotRealOnes) {
    r->StartCoroutine(r->GameClock());
    r->StartCoroutine(r->RealClock());
    Time::timeScale = 0.0f;
    h.Step(30); // three real seconds
    EXPECT_EQ(r->marks, (std::vector<std::string>{"start", "real"}));
    // With a time scale of zero no physics step runs either, however many frames pass.
    EXPECT_EQ(Time::fixedStepCount, 0);
    Time::timeScale = 1.0f;
    // The frozen frames counted for nothing, so the full second is still to come; eleven frames
    // give 1.1 s, one frame more than the wait needs.
    h.Step(11);
    EXPECT_EQ(r->marks.back(), "game");
}

TEST_F(RoutineFixture, WaitKindsResumeAtTheirPoint) {
    int startFrame = Time::frameCount;
    r->StartCoroutine(r->Frames());
    h.Step(3);
    // The frame in which the routine was started is not counted: its first wait ends in the next
    // frame. With startFrame 4 the marks would be frame5, frame6 and frame7.
    EXPECT_EQ(r->marks, (std::vector<std::string>{"frame" + std::to_string(startFrame + 1),
                                                  "frame" + std::to_string(startFrame + 2),
                                                  "frame" + std::to_string(startFrame + 3)}));
    r->marks.clear();
    r->StartCoroutine(r->Physics());
    r->StartCoroutine(r->EndOfFrame());
    h.Step(1);
    // Both waits end in the same frame, and the order of the marks shows that the physics step
    // comes before the end of the frame.
    EXPECT_EQ(r->marks, (std::vector<std::string>{"fixed-inside", "end"}));
}

// Five physics steps run in each frame of this fixture, so a slip inside one frame shows too.
TEST_F(RoutineFixture, AStepWaitBegunInsideAPhysicsStepResumesOnceInEveryLaterStep) {
    PhysicsWorld::Install(h.engine);
    for (StepCounter::From from : {StepCounter::From::FixedUpdate, StepCounter::From::TriggerEnter}) {
        SCOPED_TRACE(from == StepCounter::From::FixedUpdate ? "from FixedUpdate" : "from a trigger callback");
        StepCounter* counter;
        GameObject* visitor = nullptr; // a body already inside the trigger: it is heard in the first step
        {
            BuildScope scope;
            GameObject* go = h.Create("Counter");
            counter = go->AddComponent<StepCounter>();
            counter->from = from;
            if (from == StepCounter::From::TriggerEnter) {
                go->AddComponent<BoxCollider>()->SetTrigger(true);
                visitor = h.Create("Visitor");
                visitor->AddComponent<BoxCollider>();
                visitor->AddComponent<Rigidbody>()->SetIsKinematic(true);
            }
        }
        // Three frames of five steps are about fifteen physics steps. If the routine starts in
        // step 1 and step 15 is the last, the expected list is 2 to 15: a missed step leaves a
        // gap, and a second resume in one step a repeat.
        h.Step(3);
        ASSERT_GE(counter->startStep, 1);
        std::vector<int> expected;
        for (int step = counter->startStep + 1; step <= Time::fixedStepCount; step++)
            expected.push_back(step);
        // Guards against an empty or very short list, which would match without proving much.
        ASSERT_GE(expected.size(), 10u);
        EXPECT_EQ(counter->resumedIn, expected);
        // The step count runs on into the next round, but the objects go, so the second case meets
        // no counter or body left from the first.
        Object::DestroyImmediate(counter->GetGameObject());
        if (visitor)
            Object::DestroyImmediate(visitor);
    }
}

TEST_F(RoutineFixture, PredicateAndOtherRoutineWaits) {
    auto until = r->StartCoroutine(r->Until());
    r->StartCoroutine(r->WaitsForOther(until));
    h.Step(5);
    EXPECT_TRUE(r->marks.empty());
    r->flag = true;
    // One frame would do for the flag to be seen; the second leaves room for the waiting routine
    // to notice that the other has ended.
    h.Step(2);
    EXPECT_EQ(r->marks, (std::vector<std::string>{"until", "other-done"}));
}

TEST_F(RoutineFixture, CapturesInWaitsAreReleasedExactlyOnce) {
    auto token = std::make_shared<int>(1);
    r->StartCoroutine(r->HoldsShared(token));
    h.Step(2);
    EXPECT_GT(token.use_count(), 1);
    *token = 2;
    h.Step(2);
    EXPECT_EQ(r->marks, (std::vector<std::string>{"shared"}));
    // Only the test's own pointer is left, so the finished routine's frame was freed together with
    // its copy of the token.
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(RoutineFixture, StopEndsARoutineAndEmptiesItsHandle) {
    r->runIE = r->StartCoroutine(r->Forever());
    h.Step(2);
    r->StopCoroutine(r->runIE);
    EXPECT_FALSE(r->runIE.IsRunning());
    h.Step(5);
    // Two ticks from the two steps before the stop, and none from the five after it.
    EXPECT_EQ(r->marks.size(), 2u);

    r->marks.clear();
    r->runIE = r->StartCoroutine(r->StopsItself());
    h.Step(5);
    EXPECT_EQ(r->marks, (std::vector<std::string>{"after-stop"}));
}

TEST_F(RoutineFixture, DeactivationAndDestroyEndRoutines) {
    auto a = r->StartCoroutine(r->Forever());
    h.Step(1);
    r->GetGameObject()->SetActive(false);
    EXPECT_FALSE(a.IsRunning());
    r->GetGameObject()->SetActive(true);
    h.Step(3);
    // The single tick dates from before the deactivation; three more frames after reactivation
    // added none.
    EXPECT_EQ(r->marks.size(), 1u) << "a deactivated routine does not come back";

    auto b = r->StartCoroutine(r->Forever());
    Object::Destroy(r->GetGameObject());
    // Destroy is checked only after a frame has run, unlike SetActive(false) above, which ends the
    // routine before it returns.
    h.Step(1);
    EXPECT_FALSE(b.IsRunning());
}

TEST_F(RoutineFixture, DisablingTheComponentKeepsItsRoutines) {
    auto a = r->StartCoroutine(r->Forever());
    r->SetEnabled(false);
    h.Step(3);
    EXPECT_TRUE(a.IsRunning());
    // One tick for each of the three frames, although the component was disabled throughout.
    EXPECT_EQ(r->marks.size(), 3u);
}

TEST_F(RoutineFixture, InactiveObjectCannotStartRoutines) {
    r->GetGameObject()->SetActive(false);
    auto a = r->StartCoroutine(r->Forever());
    // The start is refused with a log line, and the caller still gets a handle it can ask.
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(h.log.ContainsSubstring("is inactive"));
}

// The exception is thrown in a resumed step, and the engine turns it into a log line instead of
// letting it escape from Step.
TEST_F(RoutineFixture, ThrowingRoutineEndsWithAnErrorLine) {
    auto a = r->StartCoroutine(r->Failing());
    h.Step(2);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(h.log.Contains("Routine failed: bad step"));
}

} // namespace

namespace {
// Sets its flag when the routine's frame that holds it is freed.
struct FrameGuard {
    bool* freed;
    ~FrameGuard() { *freed = true; }
};

// While its object goes down, after its routines were stopped, a component starts one more (as a
// hole grows from a trigger's exit while the scene is torn down): its frame must not outlive the engine.
class StartsOneOnTheWayOut : public Component {
public:
    bool* freed = nullptr;
    Routine Hold() {
        // The guard lives in the coroutine frame, and the loop never ends, so its destructor can
        // run only when the suspended frame is destroyed from outside.
        FrameGuard guard{freed};
        while (true)
            co_await NextFrame{};
    }
    void OnDestroy() override { StartCoroutine(Hold()); }
};
} // namespace

TEST(Routines, OneStartedWhileTheSceneGoesDownIsFreedWithTheEngine) {
    // Declared outside the block because the guard writes to it while the engine is being
    // destroyed.
    bool freed = false;
    {
        Engine engine;
        BuildScope scope;
        GameObject::Create("Leaving")->AddComponent<StartsOneOnTheWayOut>()->freed = &freed;
    }
    EXPECT_TRUE(freed);
}
