/*
 * Keeps progress, flags and running totals in the player-preferences store, reading and writing it
 * on each call. Flags go through one shared pair of helpers, and unwritten keys read as false or
 * 0.
 */
#include "services/save/DataManager.h"

#include "engine/prefs/PlayerPrefs.h"

bool DataManager::GetFlag(std::string_view key) {
    // Only a stored 1 is true; any other number reads as false.
    return PlayerPrefs::GetInt(key, 0) == 1;
}
void DataManager::SetFlag(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

// Reads false until SetIsFirstTimePlay(true) has been called.
bool DataManager::IsFirstTimePlay() {
    return GetFlag(FIRST_TIME_PLAY);
}
void DataManager::SetIsFirstTimePlay(bool value) {
    SetFlag(FIRST_TIME_PLAY, value);
}
int DataManager::CurrentLevel() {
    return PlayerPrefs::GetInt(CURRENT_LEVEL, 0);
}
void DataManager::SetCurrentLevel(int value) {
    PlayerPrefs::SetInt(CURRENT_LEVEL, value);
}
bool DataManager::IsNoAds() {
    return GetFlag(IS_NO_ADS);
}
void DataManager::SetIsNoAds(bool value) {
    SetFlag(IS_NO_ADS, value);
}
// Held as a flag, so it tells just two values apart.
bool DataManager::ThemeID() {
    return GetFlag(THEME_ID);
}
void DataManager::SetThemeID(bool value) {
    SetFlag(THEME_ID, value);
}
int DataManager::TotalDaysPlayed() {
    return PlayerPrefs::GetInt(TOTAL_DAYS_PLAYING, 0);
}
void DataManager::SetTotalDaysPlayed(int value) {
    PlayerPrefs::SetInt(TOTAL_DAYS_PLAYING, value);
}
int DataManager::TotalCoinsEarned() {
    return PlayerPrefs::GetInt(TOTAL_COIN_EARNED, 0);
}
// Replaces the total and doesn't add to it: callers read the old total, add and write back. The
// other totals work the same way.
void DataManager::SetTotalCoinsEarned(int value) {
    PlayerPrefs::SetInt(TOTAL_COIN_EARNED, value);
}
int DataManager::TotalCoinsSpent() {
    return PlayerPrefs::GetInt(TOTAL_COIN_SPENT, 0);
}
void DataManager::SetTotalCoinsSpent(int value) {
    PlayerPrefs::SetInt(TOTAL_COIN_SPENT, value);
}
