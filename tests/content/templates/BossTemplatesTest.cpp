/*
 * Checks the boss fight's authored data, the robot's animator and the fortress template, without
 * playing a fight. The robot test first compares the controller's triggers with its transitions,
 * then instantiates the robot from its template and offers it each event found in the clips. The
 * fortress test instantiates its template and inspects the stages, bodies and effects it comes
 * with. Both need RegisterMatchTemplates() to run before Resources::Load.
 */
#include "bossfight/fortress/BuildFortress.h"
#include "bossfight/robot/RobotController.h"
#include "content/templates/MatchTemplates.h"
#include "content/templates/RobotTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <set>

// The robot's state machine as authored: the nine triggers the code sets, a clip behind each, and
// every clip event one the robot answers (a misspelt event would pass silently in the game).
TEST(BossTemplates, EveryTriggerLeadsToAClipAndEveryClipEventReachesTheRobot) {
    auto controller = RobotAnimatorController();
    std::set<std::string> triggers, targets;
    for (const auto& p : controller->parameters) {
        EXPECT_EQ(p.type, AnimatorParameterType::Trigger) << p.name;
        triggers.insert(p.name);
    }
    EXPECT_EQ(triggers, (std::set<std::string>{"flying", "falling", "landing", "walk", "attack", "casting", "kick",
                                               "final", "dying"}));
    for (const auto& t : controller->transitions) {
        ASSERT_NE(controller->FindState(t.to), nullptr) << t.to;
        for (const auto& c : t.conditions)
            targets.insert(c.parameter);
    }
    // Equality works both ways: a trigger that no transition listens to fails, and so does a
    // condition on a parameter that was never declared.
    EXPECT_EQ(targets, triggers) << "each trigger starts some transition";

    Harness h;
    RegisterMatchTemplates();
    GameObject* robot = Instantiate(Resources::Load(ROBOT_PATH), Vector3{0.0f}, Quat::Identity());
    robot->SetActive(false);
    auto* controllerComponent = robot->GetComponent<RobotController>();
    ASSERT_NE(controllerComponent, nullptr);
    EXPECT_TRUE(robot->CompareTag("Robot"));
    EXPECT_NE(robot->GetComponent<Collider>(), nullptr) << "projectiles hit it";
    // A multiset, because the number of EndGame events over all states is checked at the end; a
    // set would hide a second one.
    std::multiset<std::string> events;
    for (const auto& state : controller->states) {
        ASSERT_TRUE(state.clip) << state.name;
        for (const auto& e : state.clip->events) {
            events.insert(e.name);
            // The robot is asked by the event's code; the name only labels a failure.
            EXPECT_TRUE(controllerComponent->OnAnimationEvent(e.code)) << state.name << ": " << e.name;
        }
    }
    // The events the fight cannot do without, in the clips that carry them.
    auto eventsOf = [&](const char* name) {
        // The name must be that of an existing state, as the lookup is dereferenced at once. Its
        // clip was asserted in the loop above.
        std::set<std::string> out;
        for (const auto& e : controller->FindState(name)->clip->events)
            out.insert(e.name);
        return out;
    };
    EXPECT_TRUE(eventsOf("Landing").count("Arrived"));
    EXPECT_TRUE(eventsOf("Casting").count("LightningSrike"));
    EXPECT_TRUE(eventsOf("Kick").count("Kick"));
    EXPECT_TRUE(eventsOf("Final").count("EndGame"));
    EXPECT_TRUE(eventsOf("Attack").count("SwordSwing") && eventsOf("Attack").count("SwordHit"));
    EXPECT_EQ(events.count("EndGame"), 1u) << "only the final attack ends the game; the death routine does it itself";
}

TEST(BossTemplates, TheFortressHasFourStageModelsOnKinematicBodiesAndATrigger) {
    Harness h;
    RegisterMatchTemplates();
    GameObject* go =
        Instantiate(Resources::Load("BuildFortressPrefabs/BuildFortress"), Vector3{0.0f}, Quat::Identity());
    auto* fortress = go->GetComponent<BuildFortress>();
    ASSERT_NE(fortress, nullptr);
    ASSERT_TRUE(fortress->fortress);
    // Asserted rather than expected, because the loop below fetches children 0 to 3 without
    // checking them.
    ASSERT_EQ(fortress->fortress->GetChildCount(), 4);
    for (int i = 0; i < 4; i++) {
        GameObject* stage = fortress->fortress->GetChild(i)->GetGameObject();
        // Only stage 0 starts active; stages 1 to 3 wait switched off.
        EXPECT_EQ(stage->IsActiveSelf(), i == 0) << i;
        ASSERT_NE(stage->GetComponent<Rigidbody>(), nullptr);
        EXPECT_TRUE(stage->GetComponent<Rigidbody>()->IsKinematic());
    }
    auto* trigger = go->GetComponent<Collider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsTrigger());
    EXPECT_FALSE(fortress->lighting->IsActiveSelf());
    EXPECT_FALSE(fortress->smokes->IsActiveSelf());
    EXPECT_TRUE(fortress->anim && fortress->poolingUpgrade);
}
