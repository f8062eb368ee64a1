#pragma once

#include "engine/core/Component.h"
#include "services/types/GameMode.h"

#include <optional>
#include <string_view>

// The game's saved state: one accessor per value, each reading or writing the player-preferences store
// at once (nothing is cached, so every scene sees a change immediately). Booleans are stored as 1 and 0;
// per-item keys end in the item number. All accessors are class-level except the music and sound
// switches, which are called on `instance`.
class DataGame : public Component {
public:
    // The first DataGame created; it survives scene loads.
    static inline DataGame* instance = nullptr;

    static constexpr std::string_view CURRENTMODE = "CURRENT_MODE";
    static constexpr std::string_view COIN = "COIN";
    static constexpr std::string_view GEM = "GEM";
    static constexpr std::string_view HOLE_BUY = "HOLE_BUY_";
    static constexpr std::string_view EFFECT_BUY = "EFFECT_BUY_";
    static constexpr std::string_view WORLD_BUY = "WORLD_BUY_";
    static constexpr int MAX_SIZE_UPGRADE = 20;
    static constexpr int MAX_SPEED_UPGRADE = 15;
    static constexpr int MAX_POWER_UPGRADE = 100;
    static constexpr std::string_view TUTOR_ARROW = "TUTOR_ARROW";
    static constexpr int TUTOR_ARROW_COUNT = 3;
    static constexpr int TUTOR_UPGRADE_MAX = 3;
    static constexpr std::string_view TUTOR_UPGRADE = "TUTOR_UPGRADE";
    static constexpr std::string_view TUTOR_UPGRADE_COUNT = "TUTOR_UPGRADE_COUNT";
    static constexpr std::string_view SIZEUP = "SIZE_UP";
    static constexpr std::string_view REWARD = "REWARD";
    static constexpr std::string_view SPEED = "SPEED";
    static constexpr std::string_view POWER = "POWER";
    static constexpr std::string_view SIZEUP_FACTOR = "SIZE_UP_FACTOR";
    static constexpr std::string_view REWARD_FACTOR = "REWARD_FACTOR";
    static constexpr std::string_view SPEED_FACTOR = "SPEED_FACTOR";
    static constexpr std::string_view POWER_FACTOR = "POWER_FACTOR";
    static constexpr std::string_view ROBOT_LEVEL = "ROBOT_LEVEL";
    // The number of authored robot levels; read by the robot data, never a limit of the saved level.
    static constexpr int ROBOT_MAX_LEVEL = 4;
    // The saved robot level has no authored limit; this one keeps its health within an int.
    static constexpr int MAX_ROBOT_LEVEL = 1000000;
    // The shop's items: a saved choice outside them is reported and replaced by item 0.
    static constexpr int HOLE_COUNT = 12;
    static constexpr int EFFECT_COUNT = 3;
    static constexpr int WORLD_COUNT = 3;
    static constexpr std::string_view FREE_GEM = "FREE_GEM";
    static constexpr int MAX_FREE_GEM = 3;
    static constexpr std::string_view MUSIC = "MUSIC";
    static constexpr std::string_view SOUND = "SOUND";

    // Becomes `instance` if there is none, then makes sure item 0 of each shop category is owned.
    void Awake() override;
    void OnDestroy() override;

    static void SetMode(GameMode mode);
    static GameMode GetMode();
    // Balances are stored as given: callers compute the new total and check prices themselves.
    static void SetCurrentCoin(int coin);
    static int GetCurrentCoin();
    static void SetCurrentGem(int gem);
    static int GetCurrentGem();

    static void SetHoleBuy(int hole, int buy);
    static int GetHoleBuy(int hole);
    static void SetEffectBuy(int effect, int buy);
    static int GetEffectBuy(int effect);
    static void SetWorldBuy(int world, int buy);
    static int GetWorldBuy(int world);
    static void SetCurrentHole(int hole);
    static int GetCurrentHole();
    static void SetCurrentEffect(int effect);
    static int GetCurrentEffect();
    // While set, the world every match plays and the home screen shows, whatever the shop saved (a
    // headless session's --world); the saved choice is neither read nor changed meanwhile.
    static void PlayWorldInstead(std::optional<int> world);
    static void SetCurrentWorld(int world);
    static int GetCurrentWorld();

    // Upgrade levels: a level above the limit is refused with "MAX_UPGRADE: " and the limit; a negative
    // value raises the stored level by one (refused the same way once the level is at the limit).
    static void SetSizeUp(int level);
    static int GetSizeUp();
    static void SetSpeed(int level);
    static int GetSpeed();
    static void SetPower(int level);
    static int GetPower();
    static void SetReward(int level);
    static int GetReward();
    static void ResetUpgrade();

    // Factors are stored as 1 + the given factor, so that readers multiply by the stored value.
    static void SetSizeUpFactor(float factor);
    static float GetSizeUpFactor();
    static void SetRewardFactor(float factor);
    static float GetRewardFactor();
    static void SetSpeedFactor(float factor);
    static float GetSpeedFactor();
    static void SetPowerFactor(float factor);
    static float GetPowerFactor();

    // A level of 0 or less advances the stored level by one; no upper limit.
    static void SetRobotLevel(int level);
    static int GetRobotLevel();

    static void SetTutorArrow();
    static bool IsTutorArrow();
    static void SetTutorUpgrade(bool due);
    static bool GetTutorUpgrade();
    static void ResetTutorUpgradeCount();
    static void SetTutorUpgradeCount();
    static bool IsTutorUpgradeCount();

    static void ResetFreeGem();
    static void SetFreeGem();
    static bool IsFreeGem();

    void SetMusicOn(bool on);
    int GetMusicOn();
    void SetSoundOn(bool on);
    int GetSoundOn();

protected:
    static int GetTutorArrow();

private:
    static int GetTutorUpgradeCount();
    static int GetFreeGem();
    static void SetLimitedUpgrade(std::string_view key, int level, int limit);
};
