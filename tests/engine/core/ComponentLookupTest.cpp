// GetComponent remembers its answers per object; these tests make sure a remembered answer never
// outlives the components it was read from.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

struct Part : Component {
    int id = 0;
};
struct OtherPart : Component {};

// An interface beside Component: the answer must be the interface's own address.
struct ISignal {
    virtual ~ISignal() = default;
    virtual int Signal() const = 0;
};
struct Beacon : OtherPart, ISignal {
    int Signal() const override { return 42; }
};

// Asks for its own kind while being destroyed: it must not be the answer any more.
struct SelfSeeker : Component {
    Part** answer = nullptr;
    void OnDestroy() override { *answer = GetComponent<Part>(); }
};

template <int N> struct Kind : Component {};

TEST(ComponentLookup, AnswersFollowAddsAndDestroys) {
    Harness h;
    GameObject* go = h.Create("A");
    EXPECT_EQ(go->GetComponent<Part>(), nullptr);
    auto* first = go->AddComponent<Part>();
    first->id = 1;
    EXPECT_EQ(go->GetComponent<Part>(), first) << "a remembered none gives way to a new component";
    auto* second = go->AddComponent<Part>();
    second->id = 2;
    EXPECT_EQ(go->GetComponent<Part>(), first) << "the first one wins";

    Object::Destroy(first);
    EXPECT_EQ(go->GetComponent<Part>(), first) << "a deferred destroy leaves it until the frame ends";
    h.Step();
    EXPECT_EQ(go->GetComponent<Part>(), second);
    Object::DestroyImmediate(second);
    EXPECT_EQ(go->GetComponent<Part>(), nullptr);
}

TEST(ComponentLookup, RemovingAnEarlierComponentMovesTheAnswer) {
    Harness h;
    GameObject* go = h.Create("A");
    auto* other = go->AddComponent<OtherPart>();
    auto* part = go->AddComponent<Part>();
    EXPECT_EQ(go->GetComponent<Part>(), part);
    Object::DestroyImmediate(other); // the part now sits one place earlier
    EXPECT_EQ(go->GetComponent<Part>(), part);
    EXPECT_EQ(go->GetComponent<OtherPart>(), nullptr);
    auto* later = go->AddComponent<OtherPart>();
    EXPECT_EQ(go->GetComponent<OtherPart>(), later);
    EXPECT_EQ(go->GetComponent<Part>(), part);
}

TEST(ComponentLookup, InterfacesAndBaseClassesGetTheirOwnAddress) {
    Harness h;
    GameObject* go = h.Create("A");
    go->AddComponent<Part>();
    auto* beacon = go->AddComponent<Beacon>();
    for (int i = 0; i < 2; i++) { // asked twice: once found, once remembered
        ISignal* signal = go->GetComponent<ISignal>();
        ASSERT_EQ(signal, static_cast<ISignal*>(beacon));
        EXPECT_EQ(signal->Signal(), 42);
        EXPECT_EQ(go->GetComponent<OtherPart>(), static_cast<OtherPart*>(beacon));
        EXPECT_EQ(go->GetComponent<Beacon>(), beacon);
    }
}

TEST(ComponentLookup, ManyKindsAskedInTurnAllStayRight) {
    Harness h;
    GameObject* go = h.Create("A");
    Component* made[] = {go->AddComponent<Kind<0>>(), go->AddComponent<Kind<1>>(), go->AddComponent<Kind<2>>(),
                         go->AddComponent<Kind<3>>(), go->AddComponent<Kind<4>>(), go->AddComponent<Kind<5>>(),
                         go->AddComponent<Kind<6>>(), go->AddComponent<Kind<7>>(), go->AddComponent<Kind<8>>(),
                         go->AddComponent<Kind<9>>()};
    for (int round = 0; round < 3; round++) {
        // More kinds than the object remembers: older answers are given up and found again.
        EXPECT_EQ(go->GetComponent<Kind<0>>(), made[0]);
        EXPECT_EQ(go->GetComponent<Kind<1>>(), made[1]);
        EXPECT_EQ(go->GetComponent<Kind<2>>(), made[2]);
        EXPECT_EQ(go->GetComponent<Kind<3>>(), made[3]);
        EXPECT_EQ(go->GetComponent<Kind<4>>(), made[4]);
        EXPECT_EQ(go->GetComponent<Kind<5>>(), made[5]);
        EXPECT_EQ(go->GetComponent<Kind<6>>(), made[6]);
        EXPECT_EQ(go->GetComponent<Kind<7>>(), made[7]);
        EXPECT_EQ(go->GetComponent<Kind<8>>(), made[8]);
        EXPECT_EQ(go->GetComponent<Kind<9>>(), made[9]);
        EXPECT_EQ(go->GetComponent<Part>(), nullptr);
    }
    Object::DestroyImmediate(made[4]);
    EXPECT_EQ(go->GetComponent<Kind<4>>(), nullptr);
    EXPECT_EQ(go->GetComponent<Kind<9>>(), made[9]);
}

TEST(ComponentLookup, AComponentBeingDestroyedIsNoLongerTheAnswer) {
    Harness h;
    GameObject* go = h.Create("A");
    Part unasked; // stands for "not asked yet"
    Part* answer = &unasked;
    auto* part = go->AddComponent<Part>();
    go->AddComponent<SelfSeeker>()->answer = &answer;
    EXPECT_EQ(go->GetComponent<Part>(), part); // remembered before the teardown starts
    Object::DestroyImmediate(go);
    EXPECT_EQ(answer, nullptr);
}

} // namespace
