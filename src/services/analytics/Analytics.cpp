/*
 * Turns game happenings into named events with parameters and hands them to the log sink, along
 * with user properties that describe the player. Impression revenue bypasses the sink and goes
 * straight to the platform's analytics and attribution services. Level results and counters are
 * kept in PlayerPrefs, so what SetLevelWin sends depends on what was stored before, including in
 * earlier sessions.
 */
#include "services/analytics/Analytics.h"

#include "engine/prefs/PlayerPrefs.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/UserLogServer.h"
#include "services/save/DataManager.h"

#include <fmt/format.h>

namespace {
using P = Analytics::Predefined;

IUserLog& Sink() {
    return UserLogServer::LogServer();
}
// A string_view does not convert to std::string implicitly, so names held as views are copied
// through this helper.
std::string S(std::string_view v) {
    return std::string(v);
}

// The result is also the key under which a win is saved, for example level_7_win. Changing the
// format would make existing records unreadable and let first wins be logged again.
std::string WinKey(int level) {
    return fmt::format("level_{}_win", level);
}
std::string LoseKey(int level) {
    return fmt::format("level_{}_lose", level);
}

// Shared by the four spend and earn methods, which differ in the event and the currency texts. The
// action is sent as the item name, and the amount is widened to int64_t like the other integer
// parameters here.
void LogCurrency(std::string_view event, const char* currencyName, const char* currency, const std::string& action,
                 int value) {
    Sink().LogEvent(S(event),
                    {LogParameter(S(P::ParameterVirtualCurrencyName), currencyName),
                     LogParameter(S(P::ParameterCurrency), currency), LogParameter(S(P::ParameterItemName), action),
                     LogParameter(S(P::ParameterValue), static_cast<int64_t>(value))});
}
} // namespace

// The table is indexed by the enum's numeric value, so its order must follow LevelUpLocation, and
// the bound of 12 must grow with it. Value 2 gives ship_level; a value outside the table, such as
// 12, is returned as its digits instead of reading past the end.
std::string Analytics::NameOf(LevelUpLocation location) {
    static const char* const NAMES[] = {"normal_unlocked", "boss_fight_unlocked", "ship_level",
                                        "mini_ship_level", "ship_skill_level",    "ship_limit_break",
                                        "vip_level",       "daily_login",         "quest_progress",
                                        "daily_quest",     "path_of_captain",     "branching_normal_unlocked"};
    int i = static_cast<int>(location);
    return i >= 0 && i < 12 ? NAMES[i] : std::to_string(i);
}

// Gem is the single value tested, so anything else is reported as Coin.
std::string Analytics::NameOf(VirtualCurrency currency) {
    return currency == VirtualCurrency::Gem ? "Gem" : "Coin";
}

void Analytics::LogInAppPurchaseException(const std::string& id, const std::string& reason) {
    Sink().LogEvent("purchase_exception", "product_id", id, "reason", reason);
}

// The level becomes part of the event name and the rate is its parameter, so each level has a
// separate event.
void Analytics::LogWinRate(int level, float winrate) {
    Sink().LogEvent(fmt::format("{0}{1}", WIN_RATE, level), {LogParameter("winrate", static_cast<double>(winrate))});
}

// The level number is appended to the event name here as well, and no parameters are sent.
void Analytics::LogGamePlay(int level) {
    Sink().LogEvent(LEVEL_PLAY + std::to_string(level));
}

void Analytics::LogSpentCredit(const std::string& action, int value) {
    LogCurrency(P::EventSpendVirtualCurrency, "COIN", "USD", action, value);
}
void Analytics::LogEarnCredit(const std::string& action, int value) {
    LogCurrency(P::EventEarnVirtualCurrency, "COIN", "USD", action, value);
}
void Analytics::LogSpentGem(const std::string& action, int value) {
    LogCurrency(P::EventSpendVirtualCurrency, "GEM", "GEM", action, value);
}
void Analytics::LogEarnGem(const std::string& action, int value) {
    LogCurrency(P::EventEarnVirtualCurrency, "GEM", "GEM", action, value);
}

void Analytics::LogLevelStart(int level) {
    Sink().LogEvent("level_start", "level", level);
}

void Analytics::LogLevelWin(int level, float timeToPlayLevel) {
    Sink().LogEvent("level_win", {LogParameter("level", static_cast<int64_t>(level)),
                                  LogParameter("time", static_cast<double>(timeToPlayLevel))});
}

void Analytics::LogLevelLose(int level, float timeToPlayLevel) {
    Sink().LogEvent("level_lose", {LogParameter("level", static_cast<int64_t>(level)),
                                   LogParameter("time", static_cast<double>(timeToPlayLevel))});
}

// The level is not passed in: it is read from DataManager at the moment of the call, so call this
// before the current level changes. It is sent as text, unlike the numeric level of the win and
// lose events.
void Analytics::LogInappPerLevel(const std::string& inappPackName) {
    Sink().LogEvent("in_app_purchase", "level", std::to_string(DataManager::CurrentLevel()), "package", inappPackName);
}

void Analytics::LogMonetize(const std::string& logEvent) {
    Sink().LogEvent(logEvent);
}

// Here reason is the parameter's name and description its value; with three string arguments, this
// overload is easily confused with the two-argument one, which names its parameter location.
void Analytics::LogMonetize(const std::string& logEvent, const std::string& reason, const std::string& description) {
    Sink().LogEvent(logEvent, reason, description);
}

// Sends the event under its own name first. The two known show events are then reported a second
// time under a common name, with the current level and the placement, and that name also goes to
// the attribution service. Other events stop after the first report.
void Analytics::LogMonetize(const std::string& logEvent, const std::string& location) {
    IAttributionService::Texts values{{"", ""}};
    Sink().LogEvent(logEvent, "location", location);
    std::string second;
    if (logEvent == log_show_interstitial_normal)
        second = "interstitial_show";
    else if (logEvent == log_show_video_reward)
        second = "rewarded_video_show";
    else
        return;
    Sink().LogEvent(second, "level", std::to_string(DataManager::CurrentLevel()), "placement", location);
    AnalyticsPlatform::Attribution().SendEvent(second, values);
}

// The flag is sent as the text true or false, so all four parameters are strings.
void Analytics::LogConversionData(const std::string& af_status, const std::string& media_source,
                                  const std::string& campaign_name, bool show_interstitial) {
    Sink().LogEvent(S(appflyer_conversion_data),
                    {LogParameter("af_status", af_status), LogParameter("media_source", media_source),
                     LogParameter("campaign_name", campaign_name),
                     LogParameter("show_interstitial", show_interstitial ? "true" : "false")});
}

void Analytics::LogLevelUp(LevelUpLocation location, int level) {
    Sink().LogEvent(S(level_up),
                    {LogParameter("location", NameOf(location)), LogParameter("level", static_cast<int64_t>(level))});
}

// Uses the same event as LogLevelUp and the same location text that NameOf gives for index 2, so
// ship upgrades from either method share one location. If that table entry is renamed, this
// literal must follow.
void Analytics::LogShipLevelUp(int ship_id, int level, VirtualCurrency currency) {
    Sink().LogEvent(S(level_up),
                    {LogParameter("location", "ship_level"), LogParameter("ship_id", static_cast<int64_t>(ship_id)),
                     LogParameter("level", static_cast<int64_t>(level)), LogParameter("currency", NameOf(currency))});
}

// The first pair is sent whatever its key is, while the second is optional and is left out when
// its key is empty. A call with an empty param2Key therefore logs two parameters, the location and
// the first pair.
void Analytics::LogLevelUpParams(LevelUpLocation location, const std::string& param1Key, const std::string& param1Value,
                                 const std::string& param2Key, const std::string& param2Value) {
    std::vector<LogParameter> parameters{LogParameter("location", NameOf(location)),
                                         LogParameter(param1Key, param1Value)};
    if (!param2Key.empty())
        parameters.emplace_back(param2Key, param2Value);
    Sink().LogEvent(S(level_up), parameters);
}

// Same rule for the optional second pair as in the string version, but the values are sent as
// 64-bit integers, so they arrive as numbers rather than text.
void Analytics::LogLevelUpParams(LevelUpLocation location, const std::string& param1Key, int param1Value,
                                 const std::string& param2Key, int param2Value) {
    std::vector<LogParameter> parameters{LogParameter("location", NameOf(location)),
                                         LogParameter(param1Key, static_cast<int64_t>(param1Value))};
    if (!param2Key.empty())
        parameters.emplace_back(param2Key, static_cast<int64_t>(param2Value));
    Sink().LogEvent(S(level_up), parameters);
}

void Analytics::EventTutorialBegin() {
    Sink().LogEvent(S(P::EventTutorialBegin));
}
void Analytics::EventTutorialComplete() {
    Sink().LogEvent(S(P::EventTutorialComplete));
}

void Analytics::LogAdRevenue(const std::string& ad_platform, const std::string& ad_source, const std::string& ad_format,
                             const std::string& currency, std::optional<double> value) {
    // The value parameter cannot be built without a revenue: nothing is logged.
    if (!value)
        return;
    Sink().LogEvent("ad_impression_merrow",
                    {LogParameter("ad_platform", ad_platform), LogParameter("ad_source", ad_source),
                     LogParameter("ad_format", ad_format), LogParameter("currency", currency),
                     LogParameter(S(P::ParameterValue), *value)});
}

// This and the next three methods set user properties instead of logging events. The sink takes
// property values as text, hence the conversions.
void Analytics::LogLevelCompleted(int levelComplete) {
    Sink().SetUserProperty("level_reach", std::to_string(levelComplete));
}
void Analytics::LogDaysPlaying(int totalDaysPlaying) {
    Sink().SetUserProperty("days_playing", std::to_string(totalDaysPlaying));
}
void Analytics::LogTotalSpent(int totalTokenSpent) {
    Sink().SetUserProperty("total_spent", std::to_string(totalTokenSpent));
}
void Analytics::LogTotalEarned(int totalTokenEarned) {
    Sink().SetUserProperty("total_earn", std::to_string(totalTokenEarned));
}

// Acts on the first win of a level only: once the win key exists, later calls return without
// logging or storing anything, whatever val is.
void Analytics::SetLevelWin(int level, int val) {
    if (PlayerPrefs::HasKey(WinKey(level)))
        return;
    Sink().LogEvent(S(P::EventLevelUp), {LogParameter(S(P::ParameterCharacter), "Captain"),
                                         LogParameter(S(P::ParameterLevel), static_cast<int64_t>(level))});
    // Saved right away, because this key is what keeps the level-up event from being sent again
    // after a restart.
    PlayerPrefs::SetInt(WinKey(level), val);
    PlayerPrefs::Save();
    // The added 1 stands for the win itself and avoids a division by zero when no loss is stored.
    // A stored loss value of 3 gives 1 / 4 = 0.25, and none gives 1.0.
    LogWinRate(level, 1.0f / static_cast<float>(getLevelLose(level) + 1));
}

// The check is on the win key, not the lose key: the loss value can be replaced until the first
// win and then stays as it was when the win rate was computed. val overwrites the stored number
// and is not added to it.
void Analytics::SetLevelLose(int level, int val) {
    if (PlayerPrefs::HasKey(WinKey(level)))
        return;
    PlayerPrefs::SetInt(LoseKey(level), val);
    PlayerPrefs::Save();
}

void Analytics::LogAdRevenueIronSource_Firebase(const ImpressionData& data) {
    // Revenue is optional, and dereferencing an empty optional is undefined behaviour, so this
    // check must stay ahead of the call below.
    if (!data.revenue)
        return;
    // Straight to the service: revenue is never held in the sink's queue.
    AnalyticsPlatform::Analytics().LogEvent("ad_impression_ironsource", {{"ad_platform", std::string("iron_source")},
                                                                         {"ad_source", data.adNetwork},
                                                                         {"ad_unit_name", data.adUnit},
                                                                         {"currency", std::string("USD")},
                                                                         {"value", *data.revenue},
                                                                         {"placement", data.placement},
                                                                         {"country_code", data.country},
                                                                         {"ad_format", data.instanceName}});
}

void Analytics::LogAdRevenueIronSource_AppsFlyer(const ImpressionData& data) {
    if (!data.revenue)
        return;
    // Network, mediation name, amount and currency are separate arguments; the remaining details
    // travel as extra key and value pairs. The instance name is given as the ad type here and as
    // the ad format in the method above.
    AnalyticsPlatform::Attribution().LogAdRevenue(data.adNetwork, AnalyticsPlatform::MEDIATION_NETWORK, *data.revenue,
                                                  "USD",
                                                  {{"country", data.country},
                                                   {"ad_unit", data.adUnit},
                                                   {"ad_type", data.instanceName},
                                                   {"placement", data.placement},
                                                   {"ecpm_payload", data.encryptedCPM}});
}

int Analytics::GetAnalystic(const std::string& key) {
    return PlayerPrefs::GetInt(key, 0);
}

// A missing key reads as 0, so the first call stores and returns 1. PlayerPrefs::Save is not
// called here, unlike in SetLevelWin.
int Analytics::SetAnalystic(const std::string& key) {
    int value = GetAnalystic(key) + 1;
    PlayerPrefs::SetInt(key, value);
    return value;
}

// The prefix keeps these counters apart from those of GetAnalystic, so both can use the same key
// without overwriting each other.
int Analytics::GetPropertyAnalystic(const std::string& key) {
    return PlayerPrefs::GetInt("property_" + key, 0);
}

// The prefix is used for storage only; the property is sent under the plain key. For a key of
// "shop" with 4 stored, the property shop is set to 5 and property_shop becomes 5.
int Analytics::AddPropertyAnalystic(const std::string& key) {
    int n = GetPropertyAnalystic(key) + 1;
    Sink().SetUserProperty(key, std::to_string(n));
    PlayerPrefs::SetInt("property_" + key, n);
    return n;
}

// Returns the val given at the first win, or 0 when none is recorded; a win stored with val 0
// therefore looks the same as no win here, though SetLevelWin still tells them apart through
// HasKey.
int Analytics::getLevelWin(int level) {
    return PlayerPrefs::GetInt(WinKey(level), 0);
}
int Analytics::getLevelLose(int level) {
    return PlayerPrefs::GetInt(LoseKey(level), 0);
}
