/*
 * Keeps the player's progress, purchases and settings in PlayerPrefs. Getters with a bounded range
 * go through Checked or CheckedFactor, which write a replacement for a bad value, so such a read
 * can also change the store. Most setters write what they are given and leave range checks to the
 * next read; upgrade levels are limited on writing too, in SetLimitedUpgrade. Counters step from
 * the value their own getter returns. Besides `instance`, the world override is the only state
 * held in memory.
 */
#include "services/save/DataGame.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// The number follows the prefix as decimal text: HOLE_BUY with 3 gives "HOLE_BUY_3". A different
// format would lose sight of purchases already saved.
std::string ItemKey(std::string_view prefix, int id) {
    return fmt::format("{}{}", prefix, id);
}

// A saved whole number from `low` to `high`. Anything else cannot be played (a world, a level or a
// mode that does not exist), so it is reported and `fallback` is used and saved in its place: the
// line is given once and the value is sound from then on.
int Checked(std::string_view key, int fallback, int low, int high, std::string_view what) {
    // A missing key reads as `fallback`, so a new save gives no warning as long as the fallback
    // itself lies in range.
    int value = PlayerPrefs::GetInt(key, fallback);
    if (value >= low && value <= high)
        return value;
    Debug::LogWarning(fmt::format("Saved value \"{}\" is {}, not {} from {} to {}; {} is used and saved instead.", key,
                                value, what, low, high, fallback));
    PlayerPrefs::SetInt(key, fallback);
    return fallback;
}

// A saved factor: 1 plus a level's factor, at most 1 for each of at most 100 levels.
float CheckedFactor(std::string_view key) {
    float value = PlayerPrefs::GetFloat(key, 1.0f);
    // NaN and infinity are replaced too, so they cannot spread into the values a factor
    // multiplies.
    if (std::isfinite(value) && value >= 1.0f && value <= 101.0f)
        return value;
    Debug::LogWarning(
        fmt::format("Saved value \"{}\" is {}, not a factor from 1 to 101; 1 is used and saved instead.", key, value));
    PlayerPrefs::SetFloat(key, 1.0f);
    return 1.0f;
}

// One more than `count`, without running past the largest int a counter can hold.
int Next(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

} // namespace

void DataGame::Awake() {
    // A later DataGame leaves the pointer alone and is not kept across scene loads, but it still
    // runs the ownership checks below.
    if (!instance) {
        instance = this;
        DontDestroyOnLoad(GetGameObject());
    }
    // Item 0 is what the getters of the current choice fall back to, so it has to be owned. A
    // non-zero entry is left as it is.
    if (GetHoleBuy(0) == 0)
        SetHoleBuy(0, 1);
    if (GetEffectBuy(0) == 0)
        SetEffectBuy(0, 1);
    if (GetWorldBuy(0) == 0)
        SetWorldBuy(0, 1);
}

void DataGame::OnDestroy() {
    // Destroying a duplicate must not unregister the instance still in use.
    if (instance == this)
        instance = nullptr;
}

void DataGame::SetMode(GameMode mode) {
    PlayerPrefs::SetInt(CURRENTMODE, static_cast<int>(mode));
}
GameMode DataGame::GetMode() {
    // The range is written out as 0 to 1: a mode added with a higher value must widen it, or the
    // next read replaces that mode with Single.
    return static_cast<GameMode>(Checked(CURRENTMODE, static_cast<int>(GameMode::Single), 0, 1, "a game mode"));
}

void DataGame::SetCurrentCoin(int coin) {
    PlayerPrefs::SetInt(COIN, coin);
}
int DataGame::GetCurrentCoin() {
    return PlayerPrefs::GetInt(COIN, 0);
}
void DataGame::SetCurrentGem(int gem) {
    PlayerPrefs::SetInt(GEM, gem);
}
int DataGame::GetCurrentGem() {
    return PlayerPrefs::GetInt(GEM, 0);
}

void DataGame::SetHoleBuy(int hole, int buy) {
    PlayerPrefs::SetInt(ItemKey(HOLE_BUY, hole), buy);
}
int DataGame::GetHoleBuy(int hole) {
    return PlayerPrefs::GetInt(ItemKey(HOLE_BUY, hole), 0);
}
void DataGame::SetEffectBuy(int effect, int buy) {
    PlayerPrefs::SetInt(ItemKey(EFFECT_BUY, effect), buy);
}
int DataGame::GetEffectBuy(int effect) {
    return PlayerPrefs::GetInt(ItemKey(EFFECT_BUY, effect), 0);
}
void DataGame::SetWorldBuy(int world, int buy) {
    PlayerPrefs::SetInt(ItemKey(WORLD_BUY, world), buy);
}
int DataGame::GetWorldBuy(int world) {
    return PlayerPrefs::GetInt(ItemKey(WORLD_BUY, world), 0);
}

void DataGame::SetCurrentHole(int hole) {
    PlayerPrefs::SetInt("HOLE", hole);
}
// The setter stores any number, so the check happens here: with 12 skins, a saved 12 is above 11
// and becomes 0.
int DataGame::GetCurrentHole() {
    return Checked("HOLE", 0, 0, HOLE_COUNT - 1, "a hole skin");
}
void DataGame::SetCurrentEffect(int effect) {
    PlayerPrefs::SetInt("EFFECT", effect);
}
int DataGame::GetCurrentEffect() {
    return Checked("EFFECT", 0, 0, EFFECT_COUNT - 1, "a swallow effect");
}
void DataGame::SetCurrentWorld(int world) {
    Debug::LogDebug(fmt::format("<color=4f252f> Set world {}</color>", world));
    PlayerPrefs::SetInt("WORLD", world);
}
namespace {
// Never saved, so it ends with the process; empty means the shop's choice applies.
std::optional<int> playedInstead;
} // namespace

void DataGame::PlayWorldInstead(std::optional<int> world) {
    playedInstead = world;
}
int DataGame::GetCurrentWorld() {
    // Returned without a range check, so whoever sets the override must name a world that exists.
    if (playedInstead)
        return *playedInstead;
    return Checked("WORLD", 0, 0, WORLD_COUNT - 1, "a world");
}

void DataGame::SetLimitedUpgrade(std::string_view key, int level, int limit) {
    if (level < 0) {
        // Raising a level that already stands at the limit is refused like any level above it.
        int current = PlayerPrefs::GetInt(key, 0);
        // limit + 1 is sure to fail the test below, so one branch refuses both cases. With a limit
        // of 20, a stored 19 becomes 20 and is written, while a stored 20 becomes 21 and is
        // refused.
        level = current >= limit ? limit + 1 : current + 1;
    }
    if (level > limit) {
        Debug::LogWarning(fmt::format("MAX_UPGRADE: {}", limit));
        return;
    }
    PlayerPrefs::SetInt(key, level);
}

void DataGame::SetSizeUp(int level) {
    SetLimitedUpgrade(SIZEUP, level, MAX_SIZE_UPGRADE);
}
int DataGame::GetSizeUp() {
    return Checked(SIZEUP, 0, 0, MAX_SIZE_UPGRADE, "a size level");
}
void DataGame::SetSpeed(int level) {
    SetLimitedUpgrade(SPEED, level, MAX_SPEED_UPGRADE);
}
int DataGame::GetSpeed() {
    return Checked(SPEED, 0, 0, MAX_SPEED_UPGRADE, "a speed level");
}
void DataGame::SetPower(int level) {
    SetLimitedUpgrade(POWER, level, MAX_POWER_UPGRADE);
}
int DataGame::GetPower() {
    return Checked(POWER, 0, 0, MAX_POWER_UPGRADE, "a power level");
}
void DataGame::SetReward(int level) {
    // Reward levels share the power limit, so changing MAX_POWER_UPGRADE moves both.
    SetLimitedUpgrade(REWARD, level, MAX_POWER_UPGRADE);
}
int DataGame::GetReward() {
    return Checked(REWARD, 0, 0, MAX_POWER_UPGRADE, "a reward level");
}

// Clears the levels only; the factors have keys of their own and keep their values.
void DataGame::ResetUpgrade() {
    SetSizeUp(0);
    SetReward(0);
    SetSpeed(0);
    SetPower(0);
}

void DataGame::SetSizeUpFactor(float factor) {
    // A factor of 0.25 is stored as 1.25. Arguments from 0 to 100 pass the check on reading; -0.5
    // would be stored as 0.5 and read back as 1.
    PlayerPrefs::SetFloat(SIZEUP_FACTOR, factor + 1.0f);
}
float DataGame::GetSizeUpFactor() {
    return CheckedFactor(SIZEUP_FACTOR);
}
void DataGame::SetRewardFactor(float factor) {
    PlayerPrefs::SetFloat(REWARD_FACTOR, factor + 1.0f);
}
float DataGame::GetRewardFactor() {
    return CheckedFactor(REWARD_FACTOR);
}
void DataGame::SetSpeedFactor(float factor) {
    PlayerPrefs::SetFloat(SPEED_FACTOR, factor + 1.0f);
}
float DataGame::GetSpeedFactor() {
    return CheckedFactor(SPEED_FACTOR);
}
void DataGame::SetPowerFactor(float factor) {
    PlayerPrefs::SetFloat(POWER_FACTOR, factor + 1.0f);
}
float DataGame::GetPowerFactor() {
    return CheckedFactor(POWER_FACTOR);
}

void DataGame::SetRobotLevel(int level) {
    // Advancing starts from the checked level, so a player with none saved goes from 1 to 2.
    PlayerPrefs::SetInt(ROBOT_LEVEL, level <= 0 ? Next(GetRobotLevel()) : level);
}
int DataGame::GetRobotLevel() {
    return Checked(ROBOT_LEVEL, 1, 1, MAX_ROBOT_LEVEL, "a robot level");
}

int DataGame::GetTutorArrow() {
    return PlayerPrefs::GetInt(TUTOR_ARROW, 0);
}
void DataGame::SetTutorArrow() {
    PlayerPrefs::SetInt(TUTOR_ARROW, Next(GetTutorArrow()));
}
bool DataGame::IsTutorArrow() {
    // True for counts 0, 1 and 2; the third SetTutorArrow ends it.
    return GetTutorArrow() < TUTOR_ARROW_COUNT;
}

void DataGame::SetTutorUpgrade(bool due) {
    PlayerPrefs::SetInt(TUTOR_UPGRADE, due ? 1 : 0);
}
bool DataGame::GetTutorUpgrade() {
    return PlayerPrefs::GetInt(TUTOR_UPGRADE, 0) != 0;
}

int DataGame::GetTutorUpgradeCount() {
    return Checked(TUTOR_UPGRADE_COUNT, 0, 0, TUTOR_UPGRADE_MAX, "a tutorial count");
}
void DataGame::ResetTutorUpgradeCount() {
    PlayerPrefs::SetInt(TUTOR_UPGRADE_COUNT, 0);
}
void DataGame::SetTutorUpgradeCount() {
    int count = GetTutorUpgradeCount();
    // Holding at the maximum matters: a stored 4 would be out of range, read back as 0 and start
    // the count again.
    PlayerPrefs::SetInt(TUTOR_UPGRADE_COUNT, count < TUTOR_UPGRADE_MAX ? count + 1 : TUTOR_UPGRADE_MAX);
}
bool DataGame::IsTutorUpgradeCount() {
    return GetTutorUpgradeCount() < TUTOR_UPGRADE_MAX;
}

int DataGame::GetFreeGem() {
    // Counts the claims left, not those taken, so a missing or invalid value reads as the full 3.
    return Checked(FREE_GEM, MAX_FREE_GEM, 0, MAX_FREE_GEM, "a count of free-gem claims");
}
void DataGame::ResetFreeGem() {
    PlayerPrefs::SetInt(FREE_GEM, MAX_FREE_GEM);
}
void DataGame::SetFreeGem() {
    int count = GetFreeGem();
    // Without this test a claim at 0 would store -1, which the next read would replace with 3
    // fresh claims.
    if (count > 0)
        PlayerPrefs::SetInt(FREE_GEM, count - 1);
}
bool DataGame::IsFreeGem() {
    return GetFreeGem() > 0;
}

void DataGame::SetMusicOn(bool on) {
    PlayerPrefs::SetInt(MUSIC, on ? 1 : 0);
}
int DataGame::GetMusicOn() {
    // Music counts as on until a choice is saved.
    return PlayerPrefs::GetInt(MUSIC, 1);
}
void DataGame::SetSoundOn(bool on) {
    PlayerPrefs::SetInt(SOUND, on ? 1 : 0);
}
int DataGame::GetSoundOn() {
    return PlayerPrefs::GetInt(SOUND, 1);
}
