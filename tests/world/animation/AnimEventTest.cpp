/*
 * Checks how animation event names become codes and how the codes reach a component. A name is
 * looked up when a ClipEvent is made, and the clip then carries a number, with -1 for an unknown
 * name. During play the Animator offers that number to the components of its object, and an event
 * that none of them accepts is logged.
 */
#include "world/animation/AnimEvent.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

// The match is exact, including case and the misspelling in the clips, so correcting the spelling
// on one side only would lose the event.
TEST(AnimEvents, AuthoredNamesMapToTheirEventsAndOnlyTheClipsSpellingsDo) {
    struct Case {
        const char* name;
        std::optional<AnimEvent> event;
    } cases[] = {
        {"LightningSrike", AnimEvent::LightningStrike}, // the clips' spelling
        {"LightningStrike", std::nullopt},              // no clip carries it
        {"Kick", AnimEvent::Kick},
        {"EndGame", AnimEvent::EndGame},
        {"Flying", AnimEvent::Flying},
        {"kick", std::nullopt},
        {"", std::nullopt},
        {"Noise", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnimEventNamed(c.name), c.event) << c.name;
}

TEST(AnimEvents, CodesOutsideTheGamesEventsAreNone) {
    std::set<AnimEvent> seen;
    for (int code = 0; code < static_cast<int>(AnimEvent::Count); code++) {
        auto event = AnimEventOf(code);
        ASSERT_TRUE(event) << code;
        seen.insert(*event);
    }
    // As many distinct events as codes means that no two codes map to the same event.
    EXPECT_EQ(seen.size(), static_cast<size_t>(AnimEvent::Count));
    EXPECT_FALSE(AnimEventOf(-1));
    EXPECT_FALSE(AnimEventOf(static_cast<int>(AnimEvent::Count)));
}

namespace {
class Kicker : public Component {
public:
    int kicks = 0;
    bool OnAnimationEvent(int code) override {
        // An unknown code gives an empty optional, which equals no event, so -1 is turned down
        // here like any foreign event.
        if (AnimEventOf(code) != AnimEvent::Kick)
            return false;
        kicks++;
        return true;
    }
};
} // namespace

// A misspelt name in a clip is told once when the clip is built and again when it fires unhandled;
// the clip's other events still play.
TEST(AnimEvents, AnUnknownNameIsToldWhereTheClipIsBuiltAndGoesUnhandled) {
    Harness h{0.1f};
    AnimationSystem::Install(h.engine);
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Kick";
    clip->length = 0.5f;
    clip->events = {ClipEvent(0.1f, "Kick"), ClipEvent(0.2f, "Kik")};
    // The lookup and its message come from making the ClipEvent, before any Animator exists.
    EXPECT_EQ(clip->events[1].code, -1);
    EXPECT_TRUE(h.log.ContainsSubstring("Animation event 'Kik' is not one the game knows"));
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Kick", clip}};
    controller->defaultState = "Kick";

    GameObject* go = h.Create("Robot");
    auto* kicker = go->AddComponent<Kicker>();
    {
        BuildScope build;
        go->AddComponent<Animator>()->controller = controller;
    }
    // Four steps must pass both events, at 0.1 and 0.2, without playing Kick a second time, hence
    // exactly one kick.
    h.Step(4);
    EXPECT_EQ(kicker->kicks, 1);
    EXPECT_TRUE(h.log.ContainsSubstring("AnimationEvent 'Kik' on animation 'Kick' has no receiver!"));
}
