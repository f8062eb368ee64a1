/*
 * Offers the game one static entry point for its analytics, so callers write
 * Analytics::LogLevelStart(5) and never need an object. The constants are of two kinds: complete
 * event or parameter names, and prefixes or patterns that still need a level number. The Log
 * methods take plain game values, and NameOf supplies text for the enumerators. Counter methods
 * work by key or by level and hand back an int, so a caller can read a count and then report it.
 */
#pragma once

#include "services/ads/ImpressionData.h"

#include <optional>
#include <string>
#include <string_view>

// The game's analytics vocabulary: every event name, parameter and counter, turned into calls on the
// sink (UserLogServer::LogServer()).
class Analytics {
public:
    // Scoped, so a plain int does not convert to a currency; a call such as LogShipLevelUp(3, 10,
    // VirtualCurrency::Coin) has to name it.
    enum class VirtualCurrency { Gem = 0, Coin = 1 };
    // Being a scoped enum, it cannot be swapped by mistake with the int level that follows it in
    // LogLevelUp. An enumerator added here also needs its text from NameOf.
    enum class LevelUpLocation {
        normal_unlocked = 0,
        boss_fight_unlocked = 1,
        ship_level = 2,
        mini_ship_level = 3,
        ship_skill_level = 4,
        ship_limit_break = 5,
        vip_level = 6,
        daily_login = 7,
        quest_progress = 8,
        daily_quest = 9,
        path_of_captain = 10,
        branching_normal_unlocked = 11,
    };

    // These five are prefixes that end in an underscore, ready for a number: LEVEL_WIN with level
    // 12 gives "level_win_12". They are std::string so that + can join them directly to the
    // number's text. WIN_RATE is also the beginning of WIN_RATE_BRANCHING, so a search by the
    // shorter prefix matches both families.
    static inline const std::string WIN_RATE = "winrate_";
    static inline const std::string WIN_RATE_BRANCHING = "winrate_branching_";
    static inline const std::string LEVEL_WIN = "level_win_";
    static inline const std::string LEVEL_LOSE = "level_lose_";
    static inline const std::string LEVEL_PLAY = "level_play_";

    // From here the names are compile-time views, which cost no construction at start-up. A
    // string_view does not convert to std::string by itself, so passing one to a method below
    // needs an explicit std::string(...).
    static constexpr std::string_view LEVEL_PLAY_PVP = "play_pvp";
    static constexpr std::string_view LEVEL_PLAY_PVP_SQUAD = "play_pvp_squad";
    static constexpr std::string_view LEVEL_PLAY_EVENT = "play_event";
    static constexpr std::string_view FIRST_PURCHASE = "first_purchase";
    static constexpr std::string_view UPGRADE_MAIN_SHIP_GEM = "upgrade_ship_gem";
    static constexpr std::string_view LIMITBREAK_SHIP_GEM = "limitbreak_ship_gem";
    static constexpr std::string_view IN_APP_PURCHASE_GEM = "in_app_purchase_gem";
    static constexpr std::string_view IN_APP_PURCHASE_SHIP = "in_app_purchase_ship";
    // A fmt-style pattern, not a finished name: {0} stands for one argument, so 12 gives
    // "level_12_lose". That differs from LEVEL_LOSE, which puts the number last, as in
    // "level_lose_12"; the two are not interchangeable as keys.
    static constexpr std::string_view keyLose = "level_{0}_lose";
    static constexpr std::string_view keyWin = "level_{0}_win";
    static constexpr std::string_view log_cant_watch_ads_no_internet = "monetize_cant_watch_ads_no_internet";
    static constexpr std::string_view log_interstitial_request = "monetize_interstitial_request";
    static constexpr std::string_view log_show_video_reward = "monetize_show_video_reward";
    static constexpr std::string_view log_show_video_reward_fail = "monetize_show_video_reward_fail";
    static constexpr std::string_view log_show_interstitial_reward = "monetize_show_interstitial_reward";
    static constexpr std::string_view log_no_video_reward = "monetize_no_video_reward";
    static constexpr std::string_view log_no_video_no_interstitial_reward = "monetize_no_video_no_interstitial_reward";
    static constexpr std::string_view monetize_video_capped = "monetize_video_capped";
    static constexpr std::string_view monetize_interstitial_capped = "monetize_interstitial_capped";
    static constexpr std::string_view monetize_interstitial_priority = "monetize_interstitial_priority";
    static constexpr std::string_view log_show_interstitial_normal = "monetize_show_interstitial_normal";
    static constexpr std::string_view log_no_interstitial_normal = "monetize_no_interstitial_normal";
    static constexpr std::string_view appflyer_conversion_data = "appflyer_conversion_data";
    // Holds the same text as Predefined::EventLevelUp, so events logged under either constant
    // share one name. Changing just one of them would split the two.
    static constexpr std::string_view level_up = "level_up";

    // The analytics service's own standard names.
    struct Predefined {
        static constexpr std::string_view EventSpendVirtualCurrency = "spend_virtual_currency";
        static constexpr std::string_view EventEarnVirtualCurrency = "earn_virtual_currency";
        static constexpr std::string_view EventTutorialBegin = "tutorial_begin";
        static constexpr std::string_view EventTutorialComplete = "tutorial_complete";
        static constexpr std::string_view EventLevelUp = "level_up";
        static constexpr std::string_view ParameterVirtualCurrencyName = "virtual_currency_name";
        static constexpr std::string_view ParameterCurrency = "currency";
        static constexpr std::string_view ParameterItemName = "item_name";
        static constexpr std::string_view ParameterValue = "value";
        static constexpr std::string_view ParameterCharacter = "character";
        static constexpr std::string_view ParameterLevel = "level";
    };

    static void LogInAppPurchaseException(const std::string& id, const std::string& reason);
    static void LogWinRate(int level, float winrate);
    static void LogGamePlay(int level);
    static void LogSpentCredit(const std::string& action, int value);
    static void LogEarnCredit(const std::string& action, int value);
    static void LogSpentGem(const std::string& action, int value);
    static void LogEarnGem(const std::string& action, int value);
    static void LogLevelStart(int level);
    static void LogLevelWin(int level, float timeToPlayLevel);
    static void LogLevelLose(int level, float timeToPlayLevel);
    static void LogInappPerLevel(const std::string& inappPackName);
    static void LogMonetize(const std::string& logEvent);
    // The number of arguments picks the overload, and the second one changes meaning with it: here
    // it is a reason, in the two-argument form a location. Adding or removing an argument at a
    // call therefore changes more than the amount of detail.
    static void LogMonetize(const std::string& logEvent, const std::string& reason, const std::string& description);
    static void LogMonetize(const std::string& logEvent, const std::string& location);
    static void LogConversionData(const std::string& af_status, const std::string& media_source,
                                  const std::string& campaign_name, bool show_interstitial);
    static void LogLevelUp(LevelUpLocation location, int level);
    static void LogShipLevelUp(int ship_id, int level, VirtualCurrency currency);
    // Keys and values alternate: key, value, key, value. All four are strings, so the compiler
    // does not notice a swapped pair.
    static void LogLevelUpParams(LevelUpLocation location, const std::string& param1Key, const std::string& param1Value,
                                 const std::string& param2Key, const std::string& param2Value);
    // The numeric twin of the overload above. Both values must be ints; a call that mixes an int
    // variable with a text matches neither overload, so turn the number into text first.
    static void LogLevelUpParams(LevelUpLocation location, const std::string& param1Key, int param1Value,
                                 const std::string& param2Key, int param2Value);
    static void EventTutorialBegin();
    static void EventTutorialComplete();
    // The optional lets a caller say that no revenue figure is known, which is different from
    // passing 0.0.
    static void LogAdRevenue(const std::string& ad_platform, const std::string& ad_source, const std::string& ad_format,
                             const std::string& currency, std::optional<double> value);
    static void LogLevelCompleted(int levelComplete);
    static void LogDaysPlaying(int totalDaysPlaying);
    static void LogTotalSpent(int totalTokenSpent);
    static void LogTotalEarned(int totalTokenEarned);
    // Takes the value to store from the caller, with the level first. Both are ints, so swapped
    // arguments still compile. getLevelWin is the matching read.
    static void SetLevelWin(int level, int val);
    static void SetLevelLose(int level, int val);
    static void LogAdRevenueIronSource_Firebase(const ImpressionData& data);
    static void LogAdRevenueIronSource_AppsFlyer(const ImpressionData& data);

    // Counters in the player-preferences store.
    static int GetAnalystic(const std::string& key);
    // Unlike SetLevelWin it takes no value, only the key, so the caller cannot choose what is
    // stored and gets an int back.
    static int SetAnalystic(const std::string& key);
    static int GetPropertyAnalystic(const std::string& key);
    static int AddPropertyAnalystic(const std::string& key);
    static int getLevelWin(int level);
    static int getLevelLose(int level);

    // C++ cannot turn an enumerator into its name by itself, so these two overloads do it, chosen
    // by the enum's type.
    static std::string NameOf(LevelUpLocation location);
    static std::string NameOf(VirtualCurrency currency);
};
