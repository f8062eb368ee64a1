/*
 * Checks when the engine calls component hooks, destroys objects and runs its systems, by stepping
 * a Harness frame by frame. Recorder components write every hook call through Note into the
 * journal, which the CoreLifecycle fixture points at its own list, and the tests compare that list
 * with the exact expected order. Many tests clear the list after setup, so that only the calls of
 * the step in question remain. The last test leaves the journal out and counts the updates of
 * systems instead.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Shared by all components because their hooks cannot reach the fixture. It is set only while a
// CoreLifecycle test runs; at other times Note drops what it is given.
std::vector<std::string>* journal = nullptr;

void Note(const std::string& s) {
    if (journal)
        journal->push_back(s);
}

// Overrides the hooks solely to log them. Tests with several recorders give each its own id, since
// the entries are otherwise identical.
class Recorder : public Component {
public:
    std::string id = "r";
    void Awake() override { Note(id + ".Awake"); }
    void OnEnable() override { Note(id + ".OnEnable"); }
    void Start() override { Note(id + ".Start"); }
    void FixedUpdate() override { Note(id + ".FixedUpdate"); }
    void Update() override { Note(id + ".Update"); }
    void LateUpdate() override { Note(id + ".LateUpdate"); }
    void OnDisable() override { Note(id + ".OnDisable"); }
    void OnDestroy() override { Note(id + ".OnDestroy"); }
};

class Thrower : public Component {
public:
    int updates = 0;
    // Counts before throwing, so a failed call is counted too.
    void Update() override {
        updates++;
        throw std::runtime_error("boom");
    }
};

class CoreLifecycle : public ::testing::Test {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> calls;
};

TEST_F(CoreLifecycle, HooksRunInFrameOrder) {
    Harness h(0.02f); // one fixed step per frame
    GameObject* go = h.Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    calls.clear();
    h.Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    calls.clear();
    Object::Destroy(go);
    EXPECT_TRUE(calls.empty()) << "destroy is deferred to the end of the frame";
    h.Step(1);
    // The object still gets one whole frame of updates before it goes, and OnDisable comes before
    // OnDestroy.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

// Steps come from scaled time: 10 frames of 0.02 s at half speed make 0.1 s, which is 5 steps of
// 0.02 s. The single 1 s frame is cut to 0.3333 s, which holds 16 whole steps. The count is
// compared directly, so it must start from zero for each new Harness.
TEST_F(CoreLifecycle, FixedStepsFollowGameTime) {
    struct Case {
        float frame;
        float scale;
        int frames;
        int expectedSteps;
    };
    const Case cases[] = {
        {1.0f / 60.0f, 1.0f, 60, 50},                       // 50 steps a second
        {0.02f, 1.0f, 10, 10},        {0.02f, 0.0f, 10, 0}, // a time scale of 0 runs none
        {0.02f, 0.5f, 10, 5},         {1.0f, 1.0f, 1, 16},  // a frame never runs more than 0.3333 s worth
    };
    for (const auto& c : cases) {
        Harness h(c.frame);
        Time::timeScale = c.scale;
        h.Step(c.frames);
        EXPECT_EQ(Time::fixedStepCount, c.expectedSteps) << "frame " << c.frame << " scale " << c.scale;
    }
}

TEST_F(CoreLifecycle, ActivationDrivesEnableAndDisable) {
    Harness h;
    GameObject* parent = h.Create("P");
    GameObject* child = h.Create("C", parent->GetTransform());
    child->AddComponent<Recorder>()->id = "c";
    calls.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->IsActiveInHierarchy());
    EXPECT_TRUE(child->IsActiveSelf());
    child->SetActive(false); // already inactive in the hierarchy: no second OnDisable
    parent->SetActive(true); // the child stays off on its own flag
    child->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

// Neither adding the component nor a passing frame wakes it; SetActive does so at once, before the
// next step.
TEST_F(CoreLifecycle, InactiveObjectWakesOnFirstActivation) {
    Harness h;
    GameObject* go = h.Create("A");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    h.Step(1);
    EXPECT_TRUE(calls.empty());
    go->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(CoreLifecycle, DisabledComponentSkipsUpdatesButWakes) {
    Harness h;
    GameObject* go = h.Create("A");
    Recorder* r = nullptr;
    {
        // Holds back waking until the block ends. Without it AddComponent would wake the recorder
        // immediately, and OnEnable would be logged before SetEnabled(false) could prevent it.
        BuildScope build;
        r = go->AddComponent<Recorder>();
        r->SetEnabled(false);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake"}));
    calls.clear();
    h.Step(2);
    EXPECT_TRUE(calls.empty());
    r->SetEnabled(true);
    h.Step(1);
    // Only the first two entries are checked, because the updates of the same frame follow them.
    EXPECT_EQ(calls.front(), "r.OnEnable");
    EXPECT_EQ(calls[1], "r.Start");
}

TEST_F(CoreLifecycle, BuildScopeWakesWholeHierarchyAfterBuilding) {
    Harness h;
    {
        BuildScope build;
        GameObject* a = h.Create("A");
        a->AddComponent<Recorder>()->id = "a";
        GameObject* b = h.Create("B", a->GetTransform());
        b->AddComponent<Recorder>()->id = "b";
        EXPECT_TRUE(calls.empty());
    }
    // Each component finishes both Awake and OnEnable before the next one begins, parent before
    // child.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(CoreLifecycle, DestroyingParentDestroysChildrenAndClearsRefs) {
    Harness h;
    GameObject* parent = h.Create("P");
    GameObject* child = h.Create("C", parent->GetTransform());
    Ref<GameObject> parentRef(parent);
    // Refers to a component on the child, though only the parent is destroyed, to show that the
    // teardown reaches down the hierarchy and empties this reference too.
    Ref<Recorder> childComponent(child->AddComponent<Recorder>());
    Object::Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    h.Step(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childComponent);
    EXPECT_EQ(childComponent.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("C"), nullptr);
}

TEST_F(CoreLifecycle, DelayedDestroyWaitsGameSeconds) {
    Harness h(0.1f);
    Ref<GameObject> go(h.Create("A"));
    Object::Destroy(go.Get(), 0.5f);
    // Four frames make 0.4 s, short of the 0.5 s delay, and two more make 0.6 s. The fifth is left
    // unchecked, as float sums may land on either side of the limit.
    h.Step(4);
    EXPECT_TRUE(go);
    h.Step(2);
    EXPECT_FALSE(go);
}

TEST_F(CoreLifecycle, ThrowingHookIsReportedAndGameGoesOn) {
    Harness h;
    GameObject* go = h.Create("Bad");
    auto* t = go->AddComponent<Thrower>();
    // Added after the thrower on the same object, so its updates prove that the exception ends one
    // hook call and not the walk.
    go->AddComponent<Recorder>();
    h.Step(3);
    EXPECT_EQ(t->updates, 3);
    EXPECT_EQ(h.log.Count("Update failed on 'Bad': boom"), 3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Update"), 3) << "the next component still updates";
}

TEST_F(CoreLifecycle, FindQueries) {
    Harness h;
    GameObject* a = h.Create("A");
    a->tag = "Hole";
    GameObject* b = h.Create("B", a->GetTransform());
    auto* rb = b->AddComponent<Recorder>();
    GameObject* hidden = h.Create("Hidden");
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);

    EXPECT_EQ(GameObject::Find("B"), b);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Hole"), a);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), rb);
    // The search upwards begins with the object itself, as the recorder sits on b.
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), rb);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    // The recorder on the inactive object is left out by default and counted only when true is
    // passed.
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(a->GetTransform()->Find("B"), b->GetTransform());
}

} // namespace

namespace {

struct LateSystem : EngineSystem {
    int updates = 0;
    int Order() const override { return -5; }
    void Update(float, float) override { updates++; }
};

// Adds another system from inside its own hook, as a first tween started by a clip event would.
struct SpawningSystem : EngineSystem {
    void Update(float, float) override {
        // The lookup also finds a system that is still waiting to join, so the additions happen
        // only once.
        if (!Engine::System<LateSystem>()) {
            // So many additions would make a contiguous list grow and move if they went straight
            // into the one being walked.
            for (int i = 0; i < 64; i++)
                Engine::Current()->AddSystem<SpawningFiller>();
            Engine::Current()->AddSystem<LateSystem>();
        }
    }
    struct SpawningFiller : EngineSystem {};
};

TEST(EngineSystems, AddingASystemDuringTheWalkWaitsForItsEnd) {
    Harness h;
    h.engine.AddSystem<SpawningSystem>();
    h.Step(1);
    auto* late = h.engine.GetSystem<LateSystem>();
    ASSERT_NE(late, nullptr) << "found while it waits, so its adder can use it";
    EXPECT_EQ(late->updates, 0) << "it joins after the walk that added it";
    // Both of these frames reach the new system, which takes its count from 0 to 2.
    h.Step(2);
    EXPECT_EQ(late->updates, 2);
}

} // namespace
