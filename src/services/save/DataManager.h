#pragma once

#include <string_view>

// Meta flags and statistics of the saved state, read and written straight through to the store. The
// flags read true only for a stored 1.
class DataManager {
public:
    DataManager() = delete;

    static bool IsFirstTimePlay();
    static void SetIsFirstTimePlay(bool value);
    static int CurrentLevel();
    static void SetCurrentLevel(int value);
    // While set, no interstitials show and banner requests are ignored.
    static bool IsNoAds();
    static void SetIsNoAds(bool value);
    // A yes/no flag, not a value of the `ThemeID` enumeration.
    static bool ThemeID();
    static void SetThemeID(bool value);
    static int TotalDaysPlayed();
    static void SetTotalDaysPlayed(int value);
    static int TotalCoinsEarned();
    static void SetTotalCoinsEarned(int value);
    static int TotalCoinsSpent();
    static void SetTotalCoinsSpent(int value);

private:
    static constexpr std::string_view FIRST_TIME_PLAY = "FIRST_TIME_PLAY";
    static constexpr std::string_view CURRENT_LEVEL = "CURRENT_LEVEL";
    static constexpr std::string_view IS_NO_ADS = "IS_NO_ADS";
    static constexpr std::string_view THEME_ID = "THEME_ID";
    static constexpr std::string_view TOTAL_DAYS_PLAYING = "TOTAL_DAYS_PLAYING";
    static constexpr std::string_view TOTAL_COIN_SPENT = "TOTAL_COIN_SPENT";
    static constexpr std::string_view TOTAL_COIN_EARNED = "TOTAL_COIN_EARNED";

    static bool GetFlag(std::string_view key);
    static void SetFlag(std::string_view key, bool value);
};
