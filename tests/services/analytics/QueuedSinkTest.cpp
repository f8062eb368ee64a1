/*
 * Checks that analytics calls are held until the service is ready, and what they look like when
 * sent. Calls enter through the Analytics helpers or UserLogServer and reach a queued sink. After
 * readiness a new call goes straight out, while those held earlier follow on the next frame, so
 * the tests step the harness to release them. With the Debug flag as well, a MultiLogServer passes
 * each call to a log writer before the queue.
 */
#include "AnalyticsFixture.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/MultiLogServer.h"

TEST(QueuedSink, CallsBeforeReadinessWaitAndGoOutInTheirOrderOnTheNextFrame) {
    AnalyticsFixture f;
    Analytics::LogGamePlay(1);
    Analytics::LogLevelStart(2);
    Analytics::LogMonetize("monetize_interstitial_request");
    EXPECT_TRUE(f.Sent().empty()) << "held until the service is ready";
    EXPECT_EQ(UserLogServer::Queued()->Queued(), 3u);
    f.Ready();
    Analytics::LogGamePlay(9);
    // The new call overtakes the three held ones, which need a frame; their order among themselves
    // is kept.
    EXPECT_EQ(f.SentNames(), std::vector<std::string>{"level_play_9"}) << "a call after readiness goes at once";
    f.h.Step(1);
    EXPECT_EQ(f.SentNames(), (std::vector<std::string>{"level_play_9", "level_play_1", "level_start",
                                                       "monetize_interstitial_request"}));
    EXPECT_EQ(UserLogServer::Queued()->Queued(), 0u);
    f.h.Step(3);
    EXPECT_EQ(f.Sent().size(), 4u) << "each held call is sent exactly once";
}

TEST(QueuedSink, NotReadyKeepsQueuingAndASecondReadyOnlySetsTheFlag) {
    AnalyticsFixture f;
    Analytics::LogGamePlay(1);
    // Reporting completion with false leaves the service unready, so the next call joins the queue
    // too.
    UserLogServer::LogServer().InitComplete(false);
    Analytics::LogGamePlay(2);
    f.h.Step(2);
    EXPECT_TRUE(f.Sent().empty());
    EXPECT_EQ(UserLogServer::Queued()->Queued(), 2u);
    f.Ready();
    f.h.Step(1);
    EXPECT_EQ(f.SentNames(), (std::vector<std::string>{"level_play_1", "level_play_2"}));
    // The queue is already empty, so a second readiness must not send the two calls again.
    f.Ready();
    f.h.Step(1);
    EXPECT_EQ(f.Sent().size(), 2u);
}

TEST(QueuedSink, ParametersAreConvertedAtCallTimeWithTheirTypes) {
    AnalyticsFixture f;
    f.Ready();
    Analytics::LogLevelWin(4, 12.5f);
    Analytics::LogInAppPurchaseException("gem_pack", "cancelled");
    Analytics::LogAdRevenue("local", "net", "banner", "USD", 0.25);
    Analytics::LogAdRevenue("local", "net", "banner", "USD", std::nullopt);
    auto sent = f.Sent();
    // Four calls give three events: the one with nullopt is skipped, which leaves the 0.25 report
    // at index 2.
    ASSERT_EQ(sent.size(), 3u) << "a revenue report without a value is not logged";
    EXPECT_EQ(Params(sent[0]), nlohmann::json::parse(R"([["level",4],["time",12.5]])"));
    // The JSON library compares 4 and 4.0 as equal, so the comparison above cannot show the stored
    // type; these checks do.
    EXPECT_TRUE(sent[0]["params"][0]["value"].is_number_integer());
    EXPECT_TRUE(sent[0]["params"][1]["value"].is_number_float());
    EXPECT_EQ(Params(sent[1]), nlohmann::json::parse(R"([["product_id","gem_pack"],["reason","cancelled"]])"));
    EXPECT_EQ(sent[2]["name"], "ad_impression_merrow");
    EXPECT_EQ(Params(sent[2]).back(), nlohmann::json::parse(R"(["value",0.25])"));
}

TEST(QueuedSink, DebugAndFirebaseWriteEachCallToTheLogFirstThenQueueIt) {
    AnalyticsFixture f(UserLogServer::Debug | UserLogServer::Firebase);
    auto* multi = dynamic_cast<MultiLogServer*>(&UserLogServer::LogServer());
    ASSERT_NE(multi, nullptr);
    ASSERT_EQ(multi->Servers().size(), 2u);
    UserLogServer::LogServer().LogEvent("shop_open", "tab", "skins");
    UserLogServer::LogServer().LogEvent("score", "points", 12);
    UserLogServer::LogServer().LogEvent("pair", "a", "1", "b", "2");
    UserLogServer::LogServer().LogScene("City");
    UserLogServer::LogServer().SetUserProperty("days", "3");
    UserLogServer::LogServer().LogEvent("typed", {LogParameter("n", 5), LogParameter("t", "x")});
    EXPECT_EQ(f.h.log.Messages(), (std::vector<std::string>{
                                      "<color=#00FFA3>Mock log: shop_open param: tab skins</color>",
                                      "<color=#00FFA3>Mock log: score param: points 12</color>",
                                      "<color=#00FFA3>Mock log: pair param: (a-1) , (b-2)</color>",
                                      "<color=#00FFA3>Mock log: Scene City</color>",
                                      "<color=#00FFA3>Mock log: SetProperty days3</color>",
                                      "<color=#00FFA3>Mock log: typed\nn Long 5\nt String x\n</color>",
                                  }));
    // Ready is never called here, so calls stay queued. Six were made and six lines logged, but
    // the scene call is not queued, leaving five.
    EXPECT_EQ(UserLogServer::Queued()->Queued(), 5u) << "the queued sink ignores scene names";
}
