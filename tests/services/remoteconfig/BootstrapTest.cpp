/*
 * Checks that booting Firebase waits for a network, and that analytics events logged beforehand
 * stay queued until the dependency check has passed. Each test forces a dependency status through
 * the fixture, logs one event, asks for the FirebaseService instance and then runs frames so that
 * the boot can move on. The outcome is read from the log, the user log queue and the event outbox.
 */
#include "engine/platform/NetworkReachability.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/EventOutbox.h"
#include "services/analytics/FirebaseLogServer.h"
#include "services/analytics/UserLogServer.h"
#include "services/remoteconfig/FirebaseService.h"
#include "services/remoteconfig/MerrowRemoteConfig.h"
#include "services/remoteconfig/PushMessaging.h"
#include "services/remoteconfig/ServiceLibraries.h"
#include "services/startup/ServiceRunner.h"
#include "services/util/MainThreadDispatcher.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {
// The services keep their state in statics, so it is reset at both ends of a test. The harness is
// a member, so it exists before the constructor body runs and is still there during the destructor
// body.
struct BootFixture {
    explicit BootFixture(DependencyStatus status) {
        MainThreadDispatcher::Clear();
        MerrowRemoteConfig::Reset();
        UserLogServer::Reset();
        AnalyticsPlatform::Reset();
        EventOutbox::Open(OutboxSettings{});
        DependencyCheck::forced = status;
        ServiceRunner::Instance();
    }
    ~BootFixture() {
        // A fetch may still be running when a test ends; it gets up to 30 seconds to finish before
        // the outbox is closed and the configuration reset.
        MerrowRemoteConfig::WaitIdle(30.0);
        DependencyCheck::forced.reset();
        Network::Force(std::nullopt);
        EventOutbox::Close();
        UserLogServer::Reset();
        MerrowRemoteConfig::Reset();
    }
    Harness h;
};
} // namespace

TEST(Bootstrap, WithoutANetworkAnalyticsStaysQueuedUntilOneAppears) {
    BootFixture f(DependencyStatus::Available);
    Network::Force(NetworkReachability::NotReachable);
    UserLogServer::LogServer().LogEvent("early");
    FirebaseService::Instance();
    f.h.RunFor(5.0f);
    EXPECT_FALSE(UserLogServer::Queued()->IsCompleted);
    EXPECT_FALSE(f.h.log.ContainsSubstring("Firebase initialize"));
    Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
    f.h.RunFor(1.05f);
    EXPECT_TRUE(f.h.log.Contains("Firebase initialize : True"));
    EXPECT_TRUE(f.h.log.Contains("Fetching data...")) << "within a second of the network appearing";
    MerrowRemoteConfig::WaitIdle(30.0);
    f.h.Step(2);
    auto sent = EventOutbox::Current().Waiting(10);
    // The order matters: the event logged before the boot comes out first, then the push token.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["name"], "early") << "the queue is released once ready";
    EXPECT_EQ(sent[1]["kind"], "push_token");
    EXPECT_EQ(sent[1]["token"], PushMessaging::Token());
    EXPECT_FALSE(f.h.log.ContainsSubstring(PushMessaging::Token())) << "the token is never logged";
}

TEST(Bootstrap, AFailedDependencyCheckFetchesNothingAndKeepsAnalyticsQueued) {
    BootFixture f(DependencyStatus::UnavailableOther);
    Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
    UserLogServer::LogServer().LogEvent("early");
    FirebaseService::Instance();
    f.h.RunFor(3.0f);
    // Booted means that the boot has ended, not that it succeeded: the log says False in the same
    // run.
    EXPECT_TRUE(FirebaseService::Instance()->IsBooted());
    EXPECT_TRUE(f.h.log.Contains("Firebase initialize : False"));
    EXPECT_FALSE(f.h.log.Contains("Fetching data..."));
    EXPECT_FALSE(UserLogServer::Queued()->IsCompleted);
    EXPECT_EQ(UserLogServer::Queued()->Queued(), 1u);
    // One event in the queue and none in the outbox: it was neither sent nor lost.
    EXPECT_EQ(EventOutbox::Current().Pending(), 0u);
}
