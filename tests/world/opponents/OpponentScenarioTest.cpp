/*
 * Drives opponents through whole scenes and checks how they choose what to do. Smart ones search
 * for an object, drive to it, circle it for five seconds and search again; Normal ones alternate
 * between wandering and hunting by a count of eaten objects; Idiot ones wander. The match flags
 * gate all of this: nothing moves before the clock starts, and clearing isMove ends wandering and
 * circling but not an approach. Further tests cover scoring by grade and clock, names and skins,
 * and the switch to Smart late in a battle.
 */
#include "OpponentField.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>
#include <set>

namespace {
// The exact line for hole index 3, which lets a test count it; tests with other indices search for
// a part of it.
const std::string SWITCH_LINE_3 = "Hole 3 <color=ff18ff>Switch target</color>";
}

TEST(OpponentHunt, SmartFindsTheNearObjectDrivesThereCirclesFiveSecondsAndSwitches) {
    OpponentField f;
    HoleOpponentController* hole = f.Opponent(HoleIntelligence::Smart, {0, 0, 0}, 1.0f, 3);
    // At 3.5 this pebble lies inside a radius of 5, while the one at 12 lies outside, so the
    // search can end before it reaches the second.
    GameObject* first = f.Pebble({3.5f, 0, 0});
    GameObject* second = f.Pebble({0, 0, -12});
    f.StartClock();
    f.h.Step();
    ASSERT_EQ(hole->target.Get(), first);
    std::vector<Collider*> sphere5 = Physics::OverlapSphere({0, 0, 0}, 5.0f);
    // Equal sizes must hold before the loop indexes both lists; the loop then compares the order
    // as well.
    ASSERT_EQ(hole->colliders.size(), sphere5.size());
    for (size_t i = 0; i < sphere5.size(); ++i)
        EXPECT_EQ(hole->colliders[i].Get(), sphere5[i]) << "the search ended with the radius-5 query";

    ASSERT_TRUE(f.h.RunUntil([&] { return hole->isAtTarget; }, 3.0f)) << "drives to the object";
    // Taken in the step in which the arrival shows, so the five seconds below leave out the drive.
    double arrived = Time::time;
    // For size 1 the arrival distance is at most 1 / 2.5 = 0.4.
    EXPECT_LE(OpponentField::Flat(hole->GetTransform()->GetPosition(), {3.5f, 0, 0}), hole->GetSize() / 2.5f);
    ASSERT_TRUE(f.h.RunUntil([&] { return f.h.log.Contains(SWITCH_LINE_3); }, 6.0f));
    EXPECT_NEAR(Time::time - arrived, 5.0, 0.05) << "circles for 5 s";
    EXPECT_EQ(f.h.log.Count(SWITCH_LINE_3), 1);

    // The hole's search is given two steps to notice that its target is gone and to choose again.
    Object::Destroy(first); // as if swallowed: the next search picks the other one
    f.h.Step(2);
    EXPECT_EQ(hole->target.Get(), second);
    EXPECT_FALSE(hole->isAtTarget);
    ASSERT_TRUE(f.h.RunUntil([&] { return hole->isAtTarget; }, 4.0f)) << "drives to the next object";
}

TEST(OpponentHunt, CirclingStaysCloseToTheTarget) {
    OpponentField f;
    HoleOpponentController* hole = f.Opponent(HoleIntelligence::Smart, {0, 0, 0}, 2.0f, 1);
    f.Pebble({0, 0, 3});
    f.StartClock();
    ASSERT_TRUE(f.h.RunUntil([&] { return hole->isAtTarget; }, 3.0f));
    float farthest = 0.0f;
    // Sampling starts after the arrival, so the approach does not count towards the farthest
    // distance.
    while (!f.h.log.ContainsSubstring("Switch target")) {
        f.h.Step();
        farthest = std::max(farthest, OpponentField::Flat(hole->GetTransform()->GetPosition(), {0, 0, 3}));
    }
    EXPECT_GT(farthest, 0.2f) << "it moves around the object";
    // An offset of up to one size on both axes gives a diagonal of sqrt(2) x 2, about 2.83.
    EXPECT_LE(farthest, std::sqrt(2.0f) * hole->GetSize() + 0.01f) << "within its own size of it on each axis";
}

TEST(OpponentHunt, NormalWandersItsFirstFifteenSecondsThenHuntsAndWandersAgainAfterItsQuota) {
    OpponentField f;
    HoleOpponentController* hole = f.Opponent(HoleIntelligence::Normal, {0, 0, 0}, 1.0f, 2);
    GameObject* pebble = f.Pebble({2, 0, 2});
    f.StartClock();
    f.h.Step();
    // A Normal opponent starts with its quota already full, which is why it wanders before its
    // first hunt.
    EXPECT_EQ(hole->obstaclesCount, hole->smartCount);
    std::vector<Vector3> points;
    // Stops just short of 15 s, so that the change to hunting falls into the wait below.
    while (Time::time < 14.9) {
        f.h.Step();
        ASSERT_FALSE(hole->target) << "no hunting while wandering, at " << Time::time;
        ASSERT_TRUE(hole->idiotMoveIE.IsRunning());
        // A point is stored only when it differs from the last one, so the list counts changes and
        // not steps.
        if (points.empty() || points.back() != hole->randomPos)
            points.push_back(hole->randomPos);
    }
    // With one point every 3 s, those at 0, 3, 6, 9 and 12 s make five.
    EXPECT_GE(points.size(), 5u) << "a new wander point every 3 s (or on reaching one)";
    EXPECT_GT(OpponentField::Flat(hole->GetTransform()->GetPosition(), {0, 0, 0}), 0.5f) << "it moved";
    ASSERT_TRUE(f.h.RunUntil([&] { return hole->target.Get() == pebble; }, 0.5f)) << "hunts after 15 s";
    // The end of the wandering phase empties the count, and the quota fills again from zero.
    EXPECT_EQ(hole->obstaclesCount, 0);

    // The quota counts objects and not points: each call adds one, whatever the object is worth.
    for (int i = 0; i < hole->smartCount; ++i)
        hole->EatObstacles(1);
    f.h.Step();
    EXPECT_TRUE(hole->idiotMoveIE.IsRunning()) << "after its quota it wanders again";
}

TEST(OpponentHunt, EveryOpponentStandsBeforeTheClockStarts) {
    OpponentField f;
    std::vector<HoleOpponentController*> holes = {
        f.Opponent(HoleIntelligence::Smart, {-20, 0, 0}, 1.0f, 1),
        f.Opponent(HoleIntelligence::Normal, {0, 0, 0}, 1.0f, 2),
        f.Opponent(HoleIntelligence::Idiot, {20, 0, 0}, 1.0f, 3),
    };
    // Every opponent has a pebble about 2.2 away, so standing still cannot come from having
    // nothing to hunt.
    for (float x : {-18.0f, 2.0f, 22.0f})
        f.Pebble({x, 0, 1});
    std::vector<Vector3> starts;
    for (auto* hole : holes)
        starts.push_back(hole->GetTransform()->GetPosition());
    f.h.RunFor(3.0f);
    for (size_t i = 0; i < holes.size(); ++i) {
        EXPECT_EQ(holes[i]->GetTransform()->GetPosition(), starts[i]) << "hole " << i;
        EXPECT_TRUE(holes[i]->agent->isStopped) << "hole " << i;
    }
    f.StartClock();
    f.h.RunFor(2.0f);
    for (size_t i = 0; i < holes.size(); ++i) {
        EXPECT_FALSE(holes[i]->agent->isStopped) << "hole " << i;
        EXPECT_NE(holes[i]->GetTransform()->GetPosition(), starts[i]) << "hole " << i << " moves once the clock runs";
    }
}

TEST(OpponentScore, ObjectsScoreByGradeAfterTheFirstFifteenSeconds) {
    // A clock of 75 still scores plainly and 74 is the first value with a bonus. From there Smart
    // scores three times the points, Normal twice and Idiot one and a half times, rounded down: 5
    // gives 7 and 3 gives 4.
    struct Case {
        HoleIntelligence grade;
        int clock;
        int points;
        int scored;
    } cases[] = {
        {HoleIntelligence::Smart, 80, 5, 5},   {HoleIntelligence::Normal, 80, 5, 5},
        {HoleIntelligence::Idiot, 80, 5, 5},   {HoleIntelligence::Smart, 75, 5, 5},
        {HoleIntelligence::Smart, 74, 5, 15},  {HoleIntelligence::Smart, 70, 5, 15},
        {HoleIntelligence::Normal, 70, 5, 10}, {HoleIntelligence::Idiot, 70, 5, 7},
        {HoleIntelligence::Idiot, 70, 3, 4},   {HoleIntelligence::Normal, 30, 1, 2},
    };
    for (const Case& c : cases) {
        // A new field for each case, so no score or clock carries over.
        OpponentField f;
        HoleOpponentController* hole = f.Opponent(c.grade, {0, 0, 0}, 1.0f, 1);
        f.StartClock();
        f.h.Step();
        // Set after the step and directly before the object is eaten.
        f.match->curTime = c.clock;
        // Only differences are compared, because a Normal opponent's count does not start at zero.
        int before = hole->score;
        int count = hole->obstaclesCount;
        hole->EatObstacles(c.points);
        EXPECT_EQ(hole->score - before, c.scored) << static_cast<int>(c.grade) << " at clock " << c.clock;
        EXPECT_EQ(hole->obstaclesCount, count + 1);
    }
}

TEST(OpponentSetup, OpponentsWearRandomSkins) {
    OpponentField f;
    // If the draws are even, twelve opponents all wear the same one of two skins only once in 2048
    // runs.
    std::set<std::string> worn;
    for (int i = 0; i < 12; ++i) {
        // The index runs from 1 to 8 and then starts over, so the ninth opponent gets 1 again.
        HoleOpponentController* hole = f.Opponent(HoleIntelligence::Idiot, {i * 5.0f - 30, 0, 0}, 1.0f, i % 8 + 1);
        f.h.Step();
        Transform* holder = hole->holeSkin->GetTransform();
        ASSERT_EQ(holder->GetChildCount(), 1u);
        worn.insert(holder->GetChild(0)->GetGameObject()->name);
    }
    EXPECT_EQ(worn, (std::set<std::string>{"Ring(Clone)", "Star(Clone)"}));
}

TEST(OpponentSetup, AnOpponentTakesARandomNameFromTheNamesAsset) {
    OpponentField f;
    HoleOpponentController* hole = f.Opponent(HoleIntelligence::Idiot, {0, 0, 0}, 1.0f, 4);
    f.h.Step();
    EXPECT_TRUE(hole->GetPlayerName() == "Alex" || hole->GetPlayerName() == "Bea" || hole->GetPlayerName() == "Cyd")
        << hole->GetPlayerName();
    // The agent has taken over the speed by the first step; SetSpeed below reaches it at once,
    // without another.
    EXPECT_EQ(hole->agent->speed, hole->speed);
    hole->SetSpeed(9.0f);
    EXPECT_EQ(hole->agent->speed, 9.0f);
}

TEST(OpponentGrades, WhenFourHolesRemainEveryOpponentTurnsSmart) {
    OpponentField f;
    f.match->gameMode = GameMode::Battle;
    GameObject* playerObject = f.h.Create("Player");
    // The player counts as a hole of the match, which makes nine with the eight opponents.
    auto* player = playerObject->AddComponent<HoleController>();
    f.match->holes.push_back(player);
    std::vector<HoleOpponentController*> opponents;
    for (int i = 1; i <= 8; ++i) {
        // Odd indices are Idiot and even ones Normal, so the last two survivors, 7 and 8, cover
        // both grades.
        HoleIntelligence grade = i % 2 ? HoleIntelligence::Idiot : HoleIntelligence::Normal;
        opponents.push_back(f.Opponent(grade, {i * 8.0f - 36.0f, 0, 0}, 1.0f, i));
        f.match->holes.push_back(opponents.back());
    }
    // Lies 10 from opponent 7 and 6 from opponent 8, so both survivors have something to hunt.
    f.Pebble({28, 0, 6});
    f.StartClock();
    f.h.Step();
    auto grades = [&] {
        std::vector<HoleIntelligence> out;
        for (auto* o : opponents)
            out.push_back(o->GetIntelligent());
        return out;
    };
    std::vector<HoleIntelligence> authored = grades();
    // Each eaten hole shrinks, reports to the match while it is still there, then vanishes.
    auto eat = [&](HoleOpponentController* hole) {
        hole->Eaten();
        // Waits until the hole has vanished, so the eatings happen strictly one after another.
        return f.h.RunUntil([&] { return !hole->GetGameObject()->IsActiveSelf(); }, 1.0f);
    };
    // The fifth eating starts with five holes and must still change nothing; the sixth starts with
    // four and brings the switch.
    for (int eaten = 0; eaten < 5; ++eaten) {
        ASSERT_TRUE(eat(opponents[eaten]));
        ASSERT_EQ(grades(), authored) << "with " << 9 - eaten << " holes before the eating";
    }
    ASSERT_TRUE(eat(opponents[5])); // the sixth: three survivors and itself
    EXPECT_EQ(opponents[6]->GetIntelligent(), HoleIntelligence::Smart);
    EXPECT_EQ(opponents[7]->GetIntelligent(), HoleIntelligence::Smart);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(opponents[i]->GetIntelligent(), authored[i]) << "holes gone before keep their grade";
    f.h.Step(2);
    EXPECT_TRUE(opponents[6]->target) << "the former Idiot hunts now";
    EXPECT_TRUE(opponents[7]->target) << "the former Normal hunts now, without wandering first";
}

TEST(OpponentHunt, AtHalfTimeHuntersKeepApproachingWhileWanderingAndCirclingEnd) {
    OpponentField f;
    HoleOpponentController* hunter = f.Opponent(HoleIntelligence::Smart, {-30, 0, 0}, 1.0f, 1);
    HoleOpponentController* circler = f.Opponent(HoleIntelligence::Smart, {30, 0, 0}, 1.0f, 2);
    HoleOpponentController* wanderer = f.Opponent(HoleIntelligence::Idiot, {0, 0, 30}, 1.0f, 3);
    // At speed 6 the hunter needs over four seconds for its 25 units, while the circler has only 2
    // to go. One is still driving when the other has arrived.
    f.Pebble({-30, 0, -25});
    f.Pebble({30, 0, 2});
    f.StartClock();
    ASSERT_TRUE(f.h.RunUntil([&] { return circler->moveRandomIE.IsRunning(); }, 3.0f));
    ASSERT_TRUE(wanderer->idiotMoveIE.IsRunning());
    // A value other than zero, so that the reset shows.
    wanderer->obstaclesCount = 7;
    f.match->isMove = false; // the half-time dialog
    Vector3 hunterBefore = hunter->GetTransform()->GetPosition();
    f.h.Step(3);
    EXPECT_FALSE(circler->moveRandomIE.IsRunning());
    EXPECT_FALSE(wanderer->idiotMoveIE.IsRunning());
    EXPECT_EQ(wanderer->obstaclesCount, 0) << "an ended wandering phase resets the count";
    f.h.RunFor(1.0f);
    EXPECT_LT(hunter->GetTransform()->GetPosition().z, hunterBefore.z - 4.0f) << "the hunter keeps approaching";
    // Circling that is cut short ends without the line that a full five seconds would log.
    EXPECT_FALSE(f.h.log.ContainsSubstring("Switch target"));
}

TEST(OpponentHunt, AnEatenOpponentStopsItsAgent) {
    OpponentField f;
    HoleOpponentController* hole = f.Opponent(HoleIntelligence::Smart, {0, 0, 0}, 1.0f, 5);
    // At 20 units the target is still far off after one second, so a stop cannot be mistaken for
    // an arrival.
    f.Pebble({0, 0, 20});
    f.StartClock();
    f.h.RunFor(1.0f);
    ASSERT_TRUE(hole->target);
    // This is the hole's own flag; the match's flag stays set.
    hole->isMove = false; // eaten: it shrinks and vanishes
    f.h.Step();
    // Read after the step in which the flag takes effect, since the later comparison is exact.
    Vector3 here = hole->GetTransform()->GetPosition();
    f.h.RunFor(1.0f);
    EXPECT_TRUE(hole->agent->isStopped);
    EXPECT_EQ(hole->GetTransform()->GetPosition(), here);
}

TEST(OpponentHunt, ATargetFallingThroughTheGroundIsFollowedThenDroppedOnceFallen) {
    OpponentField f;
    HoleOpponentController* hole = f.Opponent(HoleIntelligence::Smart, {0, 0, 0}, 1.0f, 4);
    GameObject* falling = f.Pebble({0, 0, 10});
    GameObject* other = f.Pebble({-30, 0, 0});
    f.StartClock();
    f.h.Step();
    ASSERT_EQ(hole->target.Get(), falling);
    // At -60 the object is still followed and at -151 it is given up, so the limit lies between
    // these depths.
    falling->GetTransform()->SetPosition({0, -60, 10}); // dropping through someone else's opening
    f.h.RunFor(1.0f);
    EXPECT_EQ(hole->target.Get(), falling);
    EXPECT_GT(hole->GetTransform()->GetPosition().z, 4.0f) << "it drives on to where the object went down";
    EXPECT_TRUE(f.h.log.Errors().empty());
    falling->GetTransform()->SetPosition({0, -151, 10});
    f.h.Step(2);
    // The fallen object is switched off and not destroyed, so it can still be asked for its state
    // here.
    EXPECT_FALSE(falling->IsActiveSelf());
    EXPECT_EQ(hole->target.Get(), other);
}
