// The whole start-up against real servers on the loopback address: the bootstrap waits for the
// network, releases analytics to the collector, and the remote switch it fetches turns ads off.
#include "engine/platform/NetworkReachability.h"
#include "services/ads/AdManager.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/EventOutbox.h"
#include "services/analytics/UserLogServer.h"
#include "services/remoteconfig/HttpRemoteConfigService.h"
#include "services/remoteconfig/MerrowRemoteConfig.h"
#include "services/startup/AppConfig.h"
#include "services/startup/ApplicationStart.h"
#include "services/util/MainThreadDispatcher.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <mutex>
#include <nlohmann/json.hpp>

TEST(ServicesEndToEnd, StartUpReleasesAnalyticsToTheCollectorAndAppliesTheRemoteSwitch) {
    // The handlers run on the server's threads and use both of these, so they are declared before
    // the server and destroyed after it.
    std::mutex mutex;
    std::vector<std::string> received;
    LoopbackServer servers([&](httplib::Server& s) {
        s.Post("/collect", [&](const httplib::Request& req, httplib::Response& res) {
            nlohmann::json body = nlohmann::json::parse(req.body);
            std::lock_guard lock(mutex);
            for (auto& record : body.at("batch"))
                received.push_back(record.value("name", record.value("kind", "")));
            res.status = 200;
        });
        s.Get("/config", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"isturnonads":false,"cappingtimeinter":"40"})", "application/json");
        });
    });
    Harness h;
    // These services keep static state, so leftovers of an earlier test in the same process are
    // cleared before start-up.
    MainThreadDispatcher::Clear();
    MerrowRemoteConfig::Reset();
    UserLogServer::Reset();
    AnalyticsPlatform::Reset();
    AppConfig::Reset();
    Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
    OutboxSettings outbox;
    outbox.collectorUrl = servers.Url("/collect");
    // The outbox and the remote config service are in place before start-up runs, both pointed at
    // the port the server was given.
    EventOutbox::Open(outbox).StartSending();
    MerrowRemoteConfig::Use(
        std::make_shared<HttpRemoteConfigService>(HttpRemoteConfigService::Settings{servers.Url("/config")}));

    ApplicationStart::OnStartBeforeSceneLoad();
    // Before the bootstrap is ready: a video is shown (ads are on by default) and its report waits.
    AdManager::Instance()->ShowRewardedVideo("FreeGem", nullptr);
    h.RunFor(0.5f);
    // The servers answer in real time while the game advances only by frames, so each check steps
    // one frame and WaitFor sleeps between checks.
    ASSERT_TRUE(WaitFor([&] {
        h.Step(1);
        return MerrowRemoteConfig::Keys().count("isturnonads") > 0;
    }));
    ASSERT_TRUE(MerrowRemoteConfig::WaitIdle(30.0));
    ASSERT_TRUE(WaitFor([&] {
        h.Step(1);
        // The lock is taken after the step, so a handler is not held up while the frame runs.
        std::lock_guard lock(mutex);
        return std::count(received.begin(), received.end(), "rewarded_video_show") == 2 &&
               std::count(received.begin(), received.end(), "push_token") == 1;
    })) << ::testing::PrintToString(received);
    std::vector<std::string> names;
    {
        // A copy is taken under the lock because the server may still append while the order is
        // examined.
        std::lock_guard lock(mutex);
        names = received;
    }
    // Gives the index of the first match, or names.size() when there is none. With five names a
    // missing one gives 5, so the first check below fails without attribution_start, and the
    // second fails without monetize_show_video_reward.
    auto at = [&](const std::string& name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(at("attribution_start"), at("monetize_show_video_reward"));
    EXPECT_LT(at("monetize_show_video_reward"), static_cast<long>(names.size()));
    EXPECT_TRUE(h.log.Contains("Firebase initialize : True"));

    // The fetched switch now holds ads back.
    EXPECT_FALSE(MerrowRemoteConfig::GetBoolConfig("isturnonads", true));
    size_t shown = LocalAdNetwork::Instance()->shownPlacements.size();
    AdManager::Instance()->ShowInterstitial("EndGame");
    int calls = 0;
    AdManager::Instance()->ShowRewardedVideo("AddTime", [&](ShowResult) { calls++; });
    // A second of frames gives a late ad or callback the chance to show itself before the counts
    // are compared.
    h.RunFor(1.0f);
    EXPECT_EQ(LocalAdNetwork::Instance()->shownPlacements.size(), shown);
    EXPECT_EQ(calls, 0);

    // The static services are released here, while the local server is still alive; it goes only
    // when the test returns.
    EventOutbox::Close();
    Network::Force(std::nullopt);
    UserLogServer::Reset();
    MerrowRemoteConfig::Reset();
}
