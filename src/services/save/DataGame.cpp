#include "services/save/DataGame.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"

#include <fmt/format.h>

#include <limits>
#include <string>

namespace {

std::string ItemKey(std::string_view prefix, int id) {
    return fmt::format("{}{}", prefix, id);
}

// One more than `count`, without running past the largest int a counter can hold.
int Next(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

} // namespace

void DataGame::Awake() {
    if (!instance) {
        instance = this;
        DontDestroyOnLoad(GetGameObject());
    }
    if (GetHoleBuy(0) == 0)
        SetHoleBuy(0, 1);
    if (GetEffectBuy(0) == 0)
        SetEffectBuy(0, 1);
    if (GetWorldBuy(0) == 0)
        SetWorldBuy(0, 1);
}

void DataGame::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void DataGame::SetMode(GameMode mode) {
    PlayerPrefs::SetInt(CURRENTMODE, static_cast<int>(mode));
}
GameMode DataGame::GetMode() {
    return static_cast<GameMode>(PlayerPrefs::GetInt(CURRENTMODE, static_cast<int>(GameMode::Single)));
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
int DataGame::GetCurrentHole() {
    return PlayerPrefs::GetInt("HOLE", 0);
}
void DataGame::SetCurrentEffect(int effect) {
    PlayerPrefs::SetInt("EFFECT", effect);
}
int DataGame::GetCurrentEffect() {
    return PlayerPrefs::GetInt("EFFECT", 0);
}
void DataGame::SetCurrentWorld(int world) {
    Debug::LogDebug(fmt::format("<color=4f252f> Set world {}</color>", world));
    PlayerPrefs::SetInt("WORLD", world);
}
int DataGame::GetCurrentWorld() {
    return PlayerPrefs::GetInt("WORLD", 0);
}

void DataGame::SetLimitedUpgrade(std::string_view key, int level, int limit) {
    if (level < 0) {
        // Raising a level that already stands at the limit is refused like any level above it.
        int current = PlayerPrefs::GetInt(key, 0);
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
    return PlayerPrefs::GetInt(SIZEUP, 0);
}
void DataGame::SetSpeed(int level) {
    SetLimitedUpgrade(SPEED, level, MAX_SPEED_UPGRADE);
}
int DataGame::GetSpeed() {
    return PlayerPrefs::GetInt(SPEED, 0);
}
void DataGame::SetPower(int level) {
    SetLimitedUpgrade(POWER, level, MAX_POWER_UPGRADE);
}
int DataGame::GetPower() {
    return PlayerPrefs::GetInt(POWER, 0);
}
void DataGame::SetReward(int level) {
    SetLimitedUpgrade(REWARD, level, MAX_POWER_UPGRADE);
}
int DataGame::GetReward() {
    return PlayerPrefs::GetInt(REWARD, 0);
}

void DataGame::ResetUpgrade() {
    SetSizeUp(0);
    SetReward(0);
    SetSpeed(0);
    SetPower(0);
}

void DataGame::SetSizeUpFactor(float factor) {
    PlayerPrefs::SetFloat(SIZEUP_FACTOR, factor + 1.0f);
}
float DataGame::GetSizeUpFactor() {
    return PlayerPrefs::GetFloat(SIZEUP_FACTOR, 1.0f);
}
void DataGame::SetRewardFactor(float factor) {
    PlayerPrefs::SetFloat(REWARD_FACTOR, factor + 1.0f);
}
float DataGame::GetRewardFactor() {
    return PlayerPrefs::GetFloat(REWARD_FACTOR, 1.0f);
}
void DataGame::SetSpeedFactor(float factor) {
    PlayerPrefs::SetFloat(SPEED_FACTOR, factor + 1.0f);
}
float DataGame::GetSpeedFactor() {
    return PlayerPrefs::GetFloat(SPEED_FACTOR, 1.0f);
}
void DataGame::SetPowerFactor(float factor) {
    PlayerPrefs::SetFloat(POWER_FACTOR, factor + 1.0f);
}
float DataGame::GetPowerFactor() {
    return PlayerPrefs::GetFloat(POWER_FACTOR, 1.0f);
}

void DataGame::SetRobotLevel(int level) {
    PlayerPrefs::SetInt(ROBOT_LEVEL, level <= 0 ? Next(GetRobotLevel()) : level);
}
int DataGame::GetRobotLevel() {
    return PlayerPrefs::GetInt(ROBOT_LEVEL, 1);
}

int DataGame::GetTutorArrow() {
    return PlayerPrefs::GetInt(TUTOR_ARROW, 0);
}
void DataGame::SetTutorArrow() {
    PlayerPrefs::SetInt(TUTOR_ARROW, Next(GetTutorArrow()));
}
bool DataGame::IsTutorArrow() {
    return GetTutorArrow() < TUTOR_ARROW_COUNT;
}

void DataGame::SetTutorUpgrade(bool due) {
    PlayerPrefs::SetInt(TUTOR_UPGRADE, due ? 1 : 0);
}
bool DataGame::GetTutorUpgrade() {
    return PlayerPrefs::GetInt(TUTOR_UPGRADE, 0) != 0;
}

int DataGame::GetTutorUpgradeCount() {
    return PlayerPrefs::GetInt(TUTOR_UPGRADE_COUNT, 0);
}
void DataGame::ResetTutorUpgradeCount() {
    PlayerPrefs::SetInt(TUTOR_UPGRADE_COUNT, 0);
}
void DataGame::SetTutorUpgradeCount() {
    int count = GetTutorUpgradeCount();
    PlayerPrefs::SetInt(TUTOR_UPGRADE_COUNT, count < TUTOR_UPGRADE_MAX ? count + 1 : TUTOR_UPGRADE_MAX);
}
bool DataGame::IsTutorUpgradeCount() {
    return GetTutorUpgradeCount() < TUTOR_UPGRADE_MAX;
}

int DataGame::GetFreeGem() {
    return PlayerPrefs::GetInt(FREE_GEM, MAX_FREE_GEM);
}
void DataGame::ResetFreeGem() {
    PlayerPrefs::SetInt(FREE_GEM, MAX_FREE_GEM);
}
void DataGame::SetFreeGem() {
    int count = GetFreeGem();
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
    return PlayerPrefs::GetInt(MUSIC, 1);
}
void DataGame::SetSoundOn(bool on) {
    PlayerPrefs::SetInt(SOUND, on ? 1 : 0);
}
int DataGame::GetSoundOn() {
    return PlayerPrefs::GetInt(SOUND, 1);
}
