// The engine walks FixedUpdate / Update / LateUpdate only over components whose class overrides
// the hook. These tests pin down which classes count as overriding, and that the shorter walks keep
// the order, enabling, starting and destroying rules of the full one.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string>* journal = nullptr;

void Note(const std::string& s) {
    if (journal)
        journal->push_back(s);
}

struct Quiet : Component {};

struct OnlyUpdates : Component {
    std::string id = "u";
    void Update() override { Note(id + ".Update"); }
};

struct OnlyFixed : Component {
    std::string id = "f";
    void FixedUpdate() override { Note(id + ".FixedUpdate"); }
};

struct OnlyLate : Component {
    std::string id = "l";
    void LateUpdate() override { Note(id + ".LateUpdate"); }
};

// Overrides reached through a base class count for the derived one.
struct LateBase : Component {
    void LateUpdate() override { Note("late-base.LateUpdate"); }
};
struct DerivedFromLate : LateBase {
    void Start() override { Note("derived.Start"); }
};

// A private override cannot be seen from outside; it must still be called.
class PrivateUpdate : public Component {
    void Update() override { Note("private.Update"); }
};

// Another Update beside the hook: the lookup is ambiguous, so the hook is kept.
struct OverloadedUpdate : Component {
    using Component::Update;
    void Update(int) {}
};

struct AllThree : Component {
    std::string id = "a";
    void FixedUpdate() override { Note(id + ".FixedUpdate"); }
    void Update() override { Note(id + ".Update"); }
    void LateUpdate() override { Note(id + ".LateUpdate"); }
};

class FrameHooks : public ::testing::Test {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> calls;
};

TEST_F(FrameHooks, ClassesReportTheHooksTheyOverride) {
    constexpr uint8_t F = FRAME_HOOK_FIXED_UPDATE, U = FRAME_HOOK_UPDATE, L = FRAME_HOOK_LATE_UPDATE;
    static_assert(FrameHooksOf<Quiet>() == 0);
    static_assert(FrameHooksOf<OnlyUpdates>() == U);
    static_assert(FrameHooksOf<OnlyFixed>() == F);
    static_assert(FrameHooksOf<LateBase>() == L);
    static_assert(FrameHooksOf<DerivedFromLate>() == L);
    static_assert(FrameHooksOf<PrivateUpdate>() == U);
    static_assert(FrameHooksOf<AllThree>() == (F | U | L));
    // Declaring another Update makes the lookup an overload set: kept on the walk, to be safe.
    EXPECT_EQ(FrameHooksOf<OverloadedUpdate>() & U, U);

    Harness h;
    GameObject* go = h.Create("A");
    EXPECT_EQ(go->AddComponent<Quiet>()->GetFrameHooks(), 0);
    EXPECT_EQ(go->AddComponent<DerivedFromLate>()->GetFrameHooks(), L);
    EXPECT_EQ(go->AddComponent<AllThree>()->GetFrameHooks(), F | U | L);
}

TEST_F(FrameHooks, EachHookReachesItsComponentsInCreationOrder) {
    Harness h(0.02f); // one fixed step per frame
    GameObject* go = h.Create("A");
    go->AddComponent<OnlyLate>()->id = "l1";
    go->AddComponent<Quiet>();
    go->AddComponent<AllThree>()->id = "a1";
    go->AddComponent<OnlyUpdates>()->id = "u1";
    go->AddComponent<OnlyFixed>()->id = "f1";
    go->AddComponent<PrivateUpdate>();
    go->AddComponent<DerivedFromLate>();
    go->AddComponent<AllThree>()->id = "a2";
    h.Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"derived.Start", "a1.FixedUpdate", "f1.FixedUpdate", "a2.FixedUpdate",
                                               "a1.Update", "u1.Update", "private.Update", "a2.Update", "l1.LateUpdate",
                                               "a1.LateUpdate", "late-base.LateUpdate", "a2.LateUpdate"}));
}

TEST_F(FrameHooks, DisabledOrInactiveComponentsJoinTheWalkWhenSwitchedOn) {
    Harness h;
    GameObject* go = h.Create("A");
    auto* disabled = go->AddComponent<OnlyUpdates>();
    disabled->id = "disabled";
    disabled->SetEnabled(false);
    GameObject* sleeper = h.Create("B");
    sleeper->SetActive(false);
    sleeper->AddComponent<OnlyUpdates>()->id = "inactive";
    h.Step(2);
    EXPECT_TRUE(calls.empty());

    disabled->SetEnabled(true);
    sleeper->SetActive(true);
    h.Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"disabled.Update", "inactive.Update"}));
    calls.clear();
    disabled->SetEnabled(false);
    h.Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"inactive.Update"}));
}

// Destroys another object at once from inside its Update, or adds a component there.
struct Meddler : Component {
    GameObject* victim = nullptr;
    GameObject* host = nullptr;
    void Update() override {
        Note("meddler.Update");
        if (victim) {
            Object::DestroyImmediate(victim);
            victim = nullptr;
        }
        if (host) {
            host->AddComponent<AllThree>()->id = "late-comer";
            host = nullptr;
        }
    }
};

TEST_F(FrameHooks, DestroyingOrAddingDuringAWalkIsSafe) {
    Harness h(0.02f);
    GameObject* a = h.Create("A");
    auto* meddler = a->AddComponent<Meddler>();
    GameObject* b = h.Create("B");
    b->AddComponent<AllThree>()->id = "victim";
    h.Step(1);
    calls.clear();

    meddler->victim = b; // later in every list: it must not be called once gone
    meddler->host = a;   // added mid-walk: waits for its Start on the next frame
    h.Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"victim.FixedUpdate", "meddler.Update"}));
    calls.clear();
    h.Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"late-comer.FixedUpdate", "meddler.Update", "late-comer.Update",
                                               "late-comer.LateUpdate"}));
}

// Starts create more components; those that wake at once start within the same frame, in order.
struct Spawner : Component {
    int depth = 0;
    void Start() override {
        Note("spawner" + std::to_string(depth) + ".Start");
        if (depth < 2)
            GetGameObject()->AddComponent<Spawner>()->depth = depth + 1;
    }
};

TEST_F(FrameHooks, ComponentsAddedByAStartStartInTheSameFrame) {
    Harness h;
    GameObject* go = h.Create("A");
    go->AddComponent<Spawner>();
    go->AddComponent<DerivedFromLate>();
    h.Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"spawner0.Start", "derived.Start", "spawner1.Start", "spawner2.Start",
                                               "late-base.LateUpdate"}));
    calls.clear();
    h.Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"late-base.LateUpdate"})) << "each starts once";
}

TEST_F(FrameHooks, ADisabledComponentStartsWhenFirstEnabled) {
    Harness h;
    GameObject* go = h.Create("A");
    auto* late = go->AddComponent<DerivedFromLate>();
    late->SetEnabled(false);
    for (int i = 0; i < 3; i++) {
        GameObject* churn = h.Create("Churn");
        churn->AddComponent<Quiet>();
        Object::Destroy(churn); // the lists are compacted while it waits to start
        h.Step(1);
    }
    EXPECT_TRUE(calls.empty());
    late->SetEnabled(true);
    h.Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"derived.Start", "late-base.LateUpdate"}));
}

// Enables another component from its Start.
struct Enabler : Component {
    Component* sleeper = nullptr;
    void Start() override {
        Note("enabler.Start");
        sleeper->SetEnabled(true);
    }
};

TEST_F(FrameHooks, AComponentEnabledByAnotherStartStartsOnTheNextFrameIfEarlier) {
    Harness h;
    GameObject* go = h.Create("A");
    auto* sleeper = go->AddComponent<DerivedFromLate>(); // earlier in creation order
    sleeper->SetEnabled(false);
    h.Step(2);
    go->AddComponent<Enabler>()->sleeper = sleeper;
    h.Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"enabler.Start"})) << "the walk had passed it already";
    calls.clear();
    h.Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"derived.Start", "late-base.LateUpdate"}));
}

// Destroys another object at once from its Start.
struct StartDestroyer : Component {
    GameObject* victim = nullptr;
    void Start() override {
        Note("destroyer.Start");
        Object::DestroyImmediate(victim);
    }
};

TEST_F(FrameHooks, AComponentStartedAndDestroyedInTheSameWalkIsForgotten) {
    Harness h;
    GameObject* victim = h.Create("Victim");
    victim->AddComponent<DerivedFromLate>(); // starts first, then goes within the same walk
    h.Create("Destroyer")->AddComponent<StartDestroyer>()->victim = victim;
    h.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"derived.Start", "destroyer.Start"}));
    EXPECT_EQ(GameObject::Find("Victim"), nullptr);
}

} // namespace
