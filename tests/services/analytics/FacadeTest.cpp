/*
 * Checks which records the analytics calls leave in the outbox and which counters they save. Tests
 * call Ready() first, except the impression test, which leaves it out to show that revenue does
 * not wait for the service. Records come back oldest first, so an index into them follows the
 * order of the calls.
 */
#include "AnalyticsFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/analytics/Analytics.h"

// The win rate is wins over all tries: 1 / (1 + 4) = 0.2. The repeated win adds no record, and the
// later lose value of 2 is ignored, so 4 stays.
TEST(AnalyticsFacade, ALevelWinIsRecordedOnceAndFreezesItsLoseValue) {
    AnalyticsFixture f;
    f.Ready();
    Analytics::SetLevelLose(3, 4);
    Analytics::SetLevelWin(3, 1);
    Analytics::SetLevelWin(3, 1);
    Analytics::SetLevelLose(3, 2);
    auto sent = f.Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["name"], "level_up");
    EXPECT_EQ(Params(sent[0]), nlohmann::json::parse(R"([["character","Captain"],["level",3]])"));
    EXPECT_EQ(sent[1]["name"], "winrate_3");
    // The rate is computed as a float and then widened. The expected value takes the same path,
    // because a plain double 0.2 would differ by more than this comparison allows.
    EXPECT_DOUBLE_EQ(sent[1]["params"][0]["value"].get<double>(), static_cast<double>(1.0f / 5.0f));
    EXPECT_EQ(Analytics::getLevelWin(3), 1);
    EXPECT_EQ(Analytics::getLevelLose(3), 4) << "frozen once the level has a win";
}

// The count is saved under the name with "property_" in front, and each call sends the new total
// as text, not as a number.
TEST(AnalyticsFacade, PropertyCountersCountUpAndSetTheUserProperty) {
    AnalyticsFixture f;
    f.Ready();
    EXPECT_EQ(Analytics::AddPropertyAnalystic("shop_visits"), 1);
    EXPECT_EQ(Analytics::AddPropertyAnalystic("shop_visits"), 2);
    EXPECT_EQ(Analytics::AddPropertyAnalystic("shop_visits"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("property_shop_visits"), 3);
    std::vector<std::string> values;
    for (auto& r : f.Sent()) {
        EXPECT_EQ(r["kind"], "user_property");
        EXPECT_EQ(r["name"], "shop_visits");
        values.push_back(r["value"]);
    }
    EXPECT_EQ(values, (std::vector<std::string>{"1", "2", "3"}));
    // This second kind of counter is used only after the records have been read, so the loop above
    // sees property records alone.
    EXPECT_EQ(Analytics::SetAnalystic("opens"), 1);
    EXPECT_EQ(Analytics::SetAnalystic("opens"), 2);
    EXPECT_EQ(Analytics::GetAnalystic("opens"), 2);
}

TEST(AnalyticsFacade, MonetizeWithALocationAddsTheShowEventAndTheAttributionEvent) {
    AnalyticsFixture f;
    f.Ready();
    Analytics::LogMonetize("monetize_show_video_reward", "FreeGem");
    auto sent = f.Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0]["name"], "monetize_show_video_reward");
    EXPECT_EQ(Params(sent[0]), nlohmann::json::parse(R"([["location","FreeGem"]])"));
    EXPECT_EQ(sent[1]["name"], "rewarded_video_show");
    EXPECT_EQ(Params(sent[1]), nlohmann::json::parse(R"([["level","0"],["placement","FreeGem"]])"));
    EXPECT_EQ(sent[2]["kind"], "attribution_event");
    EXPECT_EQ(sent[2]["name"], "rewarded_video_show");
    Analytics::LogMonetize("monetize_show_interstitial_normal", "EndGame");
    // The first call left records 0 to 2 and this one adds 3 to 5, so index 4 is its show event.
    // The capped event adds a single record: 3 + 3 + 1 = 7.
    EXPECT_EQ(f.Sent()[4]["name"], "interstitial_show");
    Analytics::LogMonetize("monetize_video_capped", "Shop");
    EXPECT_EQ(f.Sent().size(), 7u) << "any other event is logged alone";
}

// An empty second key drops its value too, so "ignored" does not appear. Values keep their type:
// "4" stays text while 1 and 2 stay numbers.
TEST(AnalyticsFacade, LevelUpParamsLeaveOutAnEmptySecondKey) {
    AnalyticsFixture f;
    f.Ready();
    Analytics::LogLevelUpParams(Analytics::LevelUpLocation::daily_login, "day", "4", "", "ignored");
    Analytics::LogLevelUpParams(Analytics::LevelUpLocation::vip_level, "from", 1, "to", 2);
    Analytics::LogShipLevelUp(7, 3, Analytics::VirtualCurrency::Gem);
    Analytics::LogSpentGem("skin", 40);
    auto sent = f.Sent();
    EXPECT_EQ(Params(sent[0]), nlohmann::json::parse(R"([["location","daily_login"],["day","4"]])"));
    EXPECT_EQ(Params(sent[1]), nlohmann::json::parse(R"([["location","vip_level"],["from",1],["to",2]])"));
    EXPECT_EQ(Params(sent[2]),
              nlohmann::json::parse(R"([["location","ship_level"],["ship_id",7],["level",3],["currency","Gem"]])"));
    EXPECT_EQ(sent[3]["name"], "spend_virtual_currency");
    EXPECT_EQ(Params(sent[3]),
              nlohmann::json::parse(
                  R"([["virtual_currency_name","GEM"],["currency","GEM"],["item_name","skin"],["value",40]])"));
}

TEST(AnalyticsFacade, ImpressionRevenueSkipsTheQueueAndNeedsARevenue) {
    AnalyticsFixture f;
    ImpressionData data;
    data.adNetwork = "local";
    data.adUnit = "interstitial";
    data.instanceName = "interstitial";
    data.placement = "EndGame";
    data.country = "FR";
    data.revenue = 0.5;
    data.encryptedCPM = "x1";
    Analytics::LogAdRevenueIronSource_Firebase(data);
    Analytics::LogAdRevenueIronSource_AppsFlyer(data);
    // The same data without a revenue must add nothing, so the count below stays at the two
    // records sent before.
    data.revenue.reset();
    Analytics::LogAdRevenueIronSource_Firebase(data);
    auto sent = f.Sent();
    ASSERT_EQ(sent.size(), 2u) << "sent before the service is ready, and not without a revenue";
    EXPECT_EQ(sent[0]["name"], "ad_impression_ironsource");
    EXPECT_EQ(Params(sent[0]), nlohmann::json::parse(R"([["ad_platform","iron_source"],["ad_source","local"],
        ["ad_unit_name","interstitial"],["currency","USD"],["value",0.5],["placement","EndGame"],
        ["country_code","FR"],["ad_format","interstitial"]])"));
    EXPECT_EQ(sent[1]["kind"], "ad_revenue");
    EXPECT_EQ(sent[1]["revenue"], 0.5);
    EXPECT_EQ(sent[1]["values"].size(), 5u);
    EXPECT_EQ(sent[1]["values"][4]["name"], "ecpm_payload");
}
