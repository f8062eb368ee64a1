/*
 * Checks how an agent walks over a built mesh: speed and braking, detours, goals off the mesh,
 * failed requests, stopping and turning. Each test makes its own Harness, builds a surface from
 * simple geometry, places an agent and gives it a destination, then runs frames and compares
 * position, velocity, remaining distance or the log. The surface has to come before the
 * destination, since SetDestination fails without a mesh. MakeAgent switches off acceleration and
 * rotation, so a test about either of them sets it again.
 */
#include "NavFixture.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

Vector3 PositionOf(NavMeshAgent* agent) {
    return agent->GetTransform()->GetPosition();
}

// Distance on the ground plane only, because the agent's height on the mesh may be slightly off
// the goal's.
float Flat(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

} // namespace

TEST(NavMeshAgent, WalksToItsDestinationAtItsSpeedAndArrivesExactly) {
    Harness h;
    BuildSurface(h, Floor(20));
    NavMeshAgent* agent = MakeAgent(h, {0, 0, 0}, 2.0f);
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    EXPECT_NEAR(agent->GetRemainingDistance(), 10.0f, 0.05f);
    h.RunFor(1.0f);
    // One frame of walking is 2 / 60 = 0.033 units, so the check allows the walk to be a frame
    // ahead or behind.
    EXPECT_NEAR(PositionOf(agent).x, 2.0f, 2.0f / 60.0f + 1e-3f);
    EXPECT_NEAR(agent->GetRemainingDistance(), 8.0f, 0.1f);
    EXPECT_NEAR(Vec3::Magnitude(agent->GetVelocity()), 2.0f, 1e-3f);
    h.RunFor(5.0f);
    // Six seconds would cover 12 units, so the agent has arrived. The exact compare demands that
    // the last step lands on the goal, neither past it nor just short.
    EXPECT_EQ(PositionOf(agent).x, 10.0f);
    EXPECT_EQ(PositionOf(agent).z, 0.0f);
    EXPECT_NEAR(PositionOf(agent).y, 0.0f, 0.01f);
    EXPECT_EQ(agent->GetRemainingDistance(), 0.0f);
    EXPECT_EQ(Vec3::Magnitude(agent->GetVelocity()), 0.0f);
    EXPECT_TRUE(h.log.Errors().empty());
}

TEST(NavMeshAgent, AcceleratesAndBrakesInsteadOfJumpingToSpeed) {
    Harness h;
    BuildSurface(h, Floor(30));
    NavMeshAgent* agent = MakeAgent(h, {-20, 0, 0}, 6.0f);
    agent->acceleration = 4.0f;
    agent->SetDestination({20, 0, 0});
    h.RunFor(0.5f);
    EXPECT_NEAR(Vec3::Magnitude(agent->GetVelocity()), 2.0f, 0.1f); // 4 units/s² for half a second
    h.RunFor(3.0f);
    // At 4 units/s² the agent reaches 6 after 1.5 s. By 3.5 s it has gone about 4.5 + 12 = 16.5 of
    // the 40 units, so it is cruising and not yet braking.
    EXPECT_NEAR(Vec3::Magnitude(agent->GetVelocity()), 6.0f, 1e-3f);
    // Stopping from 6 at 4 units/s² takes 6 * 6 / (2 * 4) = 4.5 units, so with less than 2 left
    // the agent must already be slowing down.
    ASSERT_TRUE(h.RunUntil([&] { return agent->GetRemainingDistance() < 2.0f; }, 10.0f));
    EXPECT_LT(Vec3::Magnitude(agent->GetVelocity()), 6.0f); // braking on the last stretch
    h.RunFor(3.0f);
    EXPECT_EQ(PositionOf(agent).x, 20.0f);
}

TEST(NavMeshAgent, GoesAroundABlockAndNeverLeavesTheMesh) {
    Harness h;
    NavMeshGeometry g = Floor(20);
    // The box covers x -2 to 2 and z -12 to 12 on a floor that reaches 20, which leaves 8 units
    // free at each end.
    g.AddBox({0, 2, 0}, {4, 4, 24}); // a wall across the middle, open only at both ends
    NavMeshSurface* surface = BuildSurface(h, g);
    NavMeshAgent* agent = MakeAgent(h, {-8, 0, 0}, 5.0f);
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    // Past the wall's corners the way is about 13.4 + 4 + 13.4 = 30.8 units, well above the bound
    // of 24.
    EXPECT_GT(agent->GetRemainingDistance(), 16.0f + 8.0f); // the way round is longer than the straight line
    // Checked after every frame, because a corner cut for a moment would not show in the final
    // position. Fifteen seconds at speed 5 are 75 units, more than twice the way round.
    for (int frame = 0; frame < 60 * 15; ++frame) {
        h.Step();
        Vector3 p = PositionOf(agent);
        ASSERT_TRUE(surface->GetNavMesh()->Contains(p)) << "left the mesh at frame " << frame;
        ASSERT_FALSE(std::abs(p.x) < 2.0f && std::abs(p.z) < 12.0f) << "went through the wall at frame " << frame;
    }
    EXPECT_EQ(Flat(PositionOf(agent), {8, 0, 0}), 0.0f);
}

TEST(NavMeshAgent, DestinationNearTheEdgeIsProjectedOntoTheMesh) {
    Harness h;
    NavMeshSurface* surface = BuildSurface(h, Floor(10));
    NavMeshAgent* agent = MakeAgent(h, {0, 0, 0}, 8.0f);
    ASSERT_TRUE(agent->SetDestination({14, 5, 0})); // 4 beyond the ground's edge, 5 above it
    Vector3 goal = agent->GetDestination();
    EXPECT_TRUE(surface->GetNavMesh()->Contains(goal));
    // The mesh may end a little inside the ground's edge at 10, so the goal is only held to a
    // range.
    EXPECT_GT(goal.x, 8.5f);
    EXPECT_LE(goal.x, 10.0f);
    h.RunFor(3.0f);
    EXPECT_EQ(Flat(PositionOf(agent), goal), 0.0f);
    EXPECT_TRUE(surface->GetNavMesh()->Contains(PositionOf(agent)));
}

// In each row SetDestination must return false, leave no path, keep the agent where it was placed
// and log exactly one line. The third row builds no surface; in the fourth the goal is fine but
// the agent stands 30 units beyond the floor's edge.
TEST(NavMeshAgent, FailuresLeaveTheAgentStandingWithAnErrorLine) {
    struct Case {
        const char* name;
        bool withMesh;
        Vector3 start;
        Vector3 destination;
        const char* error;
    } cases[] = {
        {"far off the mesh",
         true,
         {0, 0, 0},
         {60, 0, 0},
         "Nav agent Agent: destination (60.00, 0.00, 0.00) is off the navigation mesh!!!"},
        {"far below the mesh",
         true,
         {0, 0, 0},
         {3, -80, 0},
         "Nav agent Agent: destination (3.00, -80.00, 0.00) is off the navigation mesh!!!"},
        {"no mesh at all", false, {0, 0, 0}, {5, 0, 0}, "Nav agent Agent: no navigation mesh!!!"},
        {"agent off the mesh",
         true,
         {40, 0, 0},
         {5, 0, 0},
         "Nav agent Agent: position (40.00, 0.00, 0.00) is off the navigation mesh!!!"},
    };
    for (const Case& c : cases) {
        // A new harness for each row, so the log compared below holds that row's error alone.
        Harness h;
        if (c.withMesh)
            BuildSurface(h, Floor(10));
        NavMeshAgent* agent = MakeAgent(h, c.start, 4.0f);
        EXPECT_FALSE(agent->SetDestination(c.destination)) << c.name;
        EXPECT_FALSE(agent->HasPath()) << c.name;
        h.RunFor(2.0f);
        EXPECT_EQ(PositionOf(agent), c.start) << c.name;
        EXPECT_EQ(h.log.Errors(), std::vector<std::string>{c.error}) << c.name << ": reported once, no more";
    }
}

TEST(NavMeshAgent, AFailureThatKeepsMovingIsReportedOnceUntilASuccess) {
    Harness h;
    BuildSurface(h, Floor(10));
    NavMeshAgent* agent = MakeAgent(h, {0, 0, 0}, 4.0f);
    // A target falling away below the mesh, asked for every frame.
    for (int i = 0; i < 30; i++) {
        // The goal sinks from -80 to -109, so the error text would be different each time. Leaving
        // out only identical lines would still log thirty of them; just the first may appear.
        EXPECT_FALSE(agent->SetDestination({3, -80.0f - i, 0}));
        h.engine.Step(1);
    }
    EXPECT_EQ(h.log.Errors(), std::vector<std::string>{
                                  "Nav agent Agent: destination (3.00, -80.00, 0.00) is off the navigation mesh!!!"});
    EXPECT_TRUE(agent->SetDestination({2, 0, 0}));
    EXPECT_FALSE(agent->SetDestination({3, -90, 0}));
    EXPECT_EQ(h.log.Errors().size(), 2u) << "a new failure after a success is reported again";
}

TEST(NavMeshAgent, AFailedDestinationDropsTheOldPath) {
    Harness h;
    BuildSurface(h, Floor(10));
    NavMeshAgent* agent = MakeAgent(h, {0, 0, 0}, 4.0f);
    agent->SetDestination({8, 0, 0});
    h.RunFor(0.5f);
    Vector3 here = PositionOf(agent);
    // This goal is 80 units beyond the floor's edge. The agent is about 2 units into its walk to x
    // = 8 and must not carry on with it after the failed call.
    EXPECT_FALSE(agent->SetDestination({0, 0, 90}));
    h.RunFor(1.0f);
    EXPECT_EQ(PositionOf(agent), here);
    EXPECT_TRUE(agent->SetDestination({-5, 0, 0})); // a good destination afterwards works again
    h.RunFor(3.0f);
    EXPECT_EQ(PositionOf(agent).x, -5.0f);
}

TEST(NavMeshAgent, StopHoldsResumeContinuesResetClears) {
    Harness h;
    BuildSurface(h, Floor(20));
    NavMeshAgent* agent = MakeAgent(h, {0, 0, 0}, 3.0f);
    agent->SetDestination({0, 0, 15});
    h.RunFor(1.0f);
    float z = PositionOf(agent).z;
    // The flag only holds the agent. The path stays, so clearing the flag continues the walk
    // without a new destination.
    agent->isStopped = true;
    h.RunFor(2.0f);
    EXPECT_EQ(PositionOf(agent).z, z);
    EXPECT_TRUE(agent->HasPath());
    agent->isStopped = false;
    h.RunFor(1.0f);
    // Three units in a second, give or take one frame of 3 / 60 = 0.05.
    EXPECT_NEAR(PositionOf(agent).z, z + 3.0f, 0.06f);
    // About 9 of the 15 units are still to go and isStopped is false, so only the dropped path
    // keeps the agent in place from here on.
    agent->ResetPath();
    z = PositionOf(agent).z;
    h.RunFor(1.0f);
    EXPECT_EQ(PositionOf(agent).z, z);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->GetRemainingDistance(), 0.0f);
}

TEST(NavMeshAgent, UnreachableIslandEndsTheWalkAtTheNearestReachablePoint) {
    Harness h;
    NavMeshGeometry g;
    g.AddGroundRectangle({-20, -5}, {-2, 5}, 0.0f);
    g.AddGroundRectangle({2, -5}, {20, 5}, 0.0f);
    NavMeshSurface* surface = BuildSurface(h, g);
    NavMeshAgent* agent = MakeAgent(h, {-10, 0, 0}, 6.0f);
    // The two grounds are 4 units apart. The goal lies on the far one, so the request is accepted,
    // and only the path status tells that the walk will end early.
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    EXPECT_EQ(agent->GetPathStatus(), NavPathStatus::Partial);
    h.RunFor(4.0f);
    Vector3 p = PositionOf(agent);
    EXPECT_TRUE(surface->GetNavMesh()->Contains(p));
    // The near ground ends at x = -2, and the walk has to stop within 1.5 units of that edge. Four
    // seconds at speed 6 allow 24 units for a way of about 8.
    EXPECT_LT(p.x, -2.0f);
    EXPECT_GT(p.x, -3.5f);
}

TEST(NavMeshAgent, FollowsWhenItsObjectIsMovedAndStandsStillWhenTimeIsFrozen) {
    Harness h;
    BuildSurface(h, Floor(20));
    NavMeshAgent* agent = MakeAgent(h, {0, 0, 0}, 4.0f);
    agent->SetDestination({10, 0, 10});
    h.Step();
    // The walk was planned from the origin, yet it has to end at the goal from here too. That is
    // about 28.3 units, and 8 s at speed 4 allow 32.
    agent->GetTransform()->SetPosition({-10, 0, -10}); // placed elsewhere by the game
    h.RunFor(8.0f);
    EXPECT_EQ(Flat(PositionOf(agent), {10, 0, 10}), 0.0f);
    agent->SetDestination({-10, 0, 10});
    Time::timeScale = 0.0f;
    Vector3 here = PositionOf(agent);
    h.Step(30);
    EXPECT_EQ(PositionOf(agent), here);
    // timeScale is static and outlives this test's objects, so it is set back to normal speed.
    Time::timeScale = 1.0f;
}

TEST(NavMeshAgent, TurnsTowardsItsMotionAtItsAngularSpeed) {
    Harness h;
    BuildSurface(h, Floor(20));
    NavMeshAgent* agent = MakeAgent(h, {0, 0, 0}, 2.0f);
    agent->updateRotation = true;
    agent->angularSpeed = 90.0f;
    agent->SetDestination({10, 0, 0}); // facing +Z, heading +X: a quarter turn
    h.RunFor(0.5f);
    // 90 degrees a second for half a second make 45. One frame turns 1.5 degrees, which the slack
    // of 2 covers.
    EXPECT_NEAR(Quat::Angle(agent->GetTransform()->GetRotation(), Quat::Identity()), 45.0f, 2.0f);
    h.RunFor(1.0f);
    // In 1.5 s the agent could turn 135 degrees, so this shows that it stops at the quarter turn
    // instead of swinging past it.
    EXPECT_NEAR(Quat::Angle(agent->GetTransform()->GetRotation(), Quat::Euler(0, 90, 0)), 0.0f, 0.5f);
}
