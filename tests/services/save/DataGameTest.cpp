/*
 * Checks how the game's saved progress is read and written: upgrade levels and factors, balances,
 * selections, tutorial counters and owned items. Much of it goes through static functions over a
 * preference store, which work without any component, while the music and sound settings belong to
 * a DataGame component. Creating such a component also grants item 0 of each shop list, and the
 * first one becomes the shared instance. Many tests write through a setter and then look at the
 * raw key, so both the key names and the stored form are fixed here. A new harness gives each
 * test, or each case of a loop, its own store and log.
 */
#include "services/save/DataGame.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Creation has effects of its own: the component grants item 0 and, when there is no instance yet,
// becomes the instance.
DataGame* CreateDataGame(Harness& h, const char* name = "DataGame") {
    return h.Create(name)->AddComponent<DataGame>();
}

} // namespace

TEST(DataGame, AFreshInstallReadsTheDefaults) {
    Harness h;
    EXPECT_EQ(DataGame::GetMode(), GameMode::Single);
    EXPECT_EQ(DataGame::GetCurrentCoin(), 0);
    EXPECT_EQ(DataGame::GetCurrentGem(), 0);
    EXPECT_EQ(DataGame::GetCurrentHole(), 0);
    EXPECT_EQ(DataGame::GetCurrentEffect(), 0);
    EXPECT_EQ(DataGame::GetCurrentWorld(), 0);
    EXPECT_EQ(DataGame::GetSizeUp(), 0);
    EXPECT_EQ(DataGame::GetSpeed(), 0);
    EXPECT_EQ(DataGame::GetPower(), 0);
    EXPECT_EQ(DataGame::GetReward(), 0);
    // A factor is a multiplier, so its neutral default is 1 and not 0.
    for (float factor : {DataGame::GetSizeUpFactor(), DataGame::GetSpeedFactor(), DataGame::GetPowerFactor(),
                         DataGame::GetRewardFactor()})
        EXPECT_EQ(factor, 1.0f);
    EXPECT_EQ(DataGame::GetRobotLevel(), 1);
    EXPECT_TRUE(DataGame::IsTutorArrow());
    EXPECT_FALSE(DataGame::GetTutorUpgrade());
    EXPECT_TRUE(DataGame::IsTutorUpgradeCount());
    EXPECT_TRUE(DataGame::IsFreeGem());
    // Nothing is owned yet, not even item 0; the same question is answered with 1 once a component
    // has been made below.
    EXPECT_EQ(DataGame::GetHoleBuy(0), 0);

    DataGame* data = CreateDataGame(h);
    EXPECT_EQ(DataGame::instance, data);
    EXPECT_EQ(data->GetMusicOn(), 1);
    EXPECT_EQ(data->GetSoundOn(), 1);
    EXPECT_EQ(DataGame::GetHoleBuy(0), 1);
    EXPECT_EQ(DataGame::GetEffectBuy(0), 1);
    EXPECT_EQ(DataGame::GetWorldBuy(0), 1);
    EXPECT_EQ(DataGame::GetHoleBuy(1), 0);
    EXPECT_TRUE(h.log.Errors().empty());
}

TEST(DataGame, TheFirstComponentIsTheInstanceAndSurvivesSceneLoads) {
    Harness h;
    SceneManager::ClearBuildList();
    // LoadScene(0) below needs a scene registered under that number. The build list is static, so
    // it is cleared at both ends of the test.
    SceneManager::RegisterBuildScene(0, "Next", [] {});
    DataGame* first = CreateDataGame(h);
    // A Ref turns false when its object is destroyed, which a raw pointer could not show.
    Ref<DataGame> firstRef(first);
    // Every new component re-grants item 0, even when it does not become the instance.
    DataGame::SetHoleBuy(0, 0);
    DataGame::SetWorldBuy(0, 0);
    DataGame* second = CreateDataGame(h, "SecondDataGame");
    EXPECT_EQ(DataGame::instance, first);
    EXPECT_EQ(DataGame::GetHoleBuy(0), 1);
    EXPECT_EQ(DataGame::GetWorldBuy(0), 1);
    // The second copy is not the instance, so it has to go with its scene while the first one
    // stays.
    Ref<DataGame> secondRef(second);

    SceneManager::LoadScene(0);
    h.Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Next");
    EXPECT_TRUE(firstRef) << "the instance must outlive the scene it was made in";
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(DataGame::instance, first);

    // Destroying the instance must also clear the static pointer; otherwise it would point to an
    // object that is gone, and no later component could take its place.
    Object::Destroy(first->GetGameObject());
    h.Step();
    EXPECT_EQ(DataGame::instance, nullptr);
    SceneManager::ClearBuildList();
}

TEST(DataGame, UpgradeLevelsStopAtTheirLimit) {
    // The setters and getters are static, so plain function pointers let one loop check the four
    // upgrades.
    struct Case {
        const char* key;
        void (*set)(int);
        int (*get)();
        int limit;
    };
    const Case cases[] = {
        {"SIZE_UP", DataGame::SetSizeUp, DataGame::GetSizeUp, 20},
        {"SPEED", DataGame::SetSpeed, DataGame::GetSpeed, 15},
        {"POWER", DataGame::SetPower, DataGame::GetPower, 100},
        {"REWARD", DataGame::SetReward, DataGame::GetReward, 100},
    };
    for (const auto& c : cases) {
        // Made inside the loop, so that each upgrade starts with an empty store and an empty log;
        // the exact warning lists below rely on it.
        Harness h;
        const std::string refused = "MAX_UPGRADE: " + std::to_string(c.limit);
        // For SIZE_UP the steps are: 3 is stored, -1 makes it 4, 21 is refused and leaves 4, 20 is
        // accepted as the limit itself, and a further -1 is refused at 20.
        c.set(3);
        c.set(-1); // a purchase raises the level by one
        EXPECT_EQ(c.get(), 4) << c.key;
        // The fallback of -7 is no possible level, so a missing key cannot pass for a stored one.
        EXPECT_EQ(h.prefs.GetInt(c.key, -7), 4) << c.key;
        c.set(c.limit + 1);
        EXPECT_EQ(c.get(), 4) << c.key;
        EXPECT_EQ(h.log.AtLevel(LogLevel::Warning), std::vector<std::string>{refused}) << c.key;
        c.set(c.limit);
        EXPECT_EQ(c.get(), c.limit) << c.key;
        // A purchase at the limit is refused as well, instead of storing a level past it.
        c.set(-1);
        EXPECT_EQ(c.get(), c.limit) << c.key;
        EXPECT_EQ(h.log.AtLevel(LogLevel::Warning), (std::vector<std::string>{refused, refused})) << c.key;
        // Zero is a plain value for these setters and clears the level. SetRobotLevel treats 0
        // differently and steps up.
        c.set(0);
        EXPECT_EQ(c.get(), 0) << c.key;
    }
}

TEST(DataGame, ResetUpgradeClearsTheFourLevelsAndKeepsTheFactors) {
    Harness h;
    DataGame::SetSizeUp(5);
    DataGame::SetSpeed(6);
    DataGame::SetPower(7);
    DataGame::SetReward(8);
    DataGame::SetSpeedFactor(0.3f);
    DataGame::ResetUpgrade();
    for (const char* key : {"SIZE_UP", "SPEED", "POWER", "REWARD"}) {
        // The reset has to write zeros rather than delete the keys, which the -1 fallback below
        // would show as well.
        EXPECT_TRUE(h.prefs.HasKey(key)) << key;
        EXPECT_EQ(h.prefs.GetInt(key, -1), 0) << key;
    }
    // The factor was set to 0.3 and stored as 1 + 0.3. That sum is not exact in a float, hence the
    // tolerant comparison.
    EXPECT_FLOAT_EQ(DataGame::GetSpeedFactor(), 1.3f);
    EXPECT_TRUE(h.log.Errors().empty());
}

TEST(DataGame, FactorsAreStoredAsMultipliers) {
    struct Case {
        const char* key;
        void (*set)(float);
        float (*get)();
    };
    const Case cases[] = {
        {"SIZE_UP_FACTOR", DataGame::SetSizeUpFactor, DataGame::GetSizeUpFactor},
        {"SPEED_FACTOR", DataGame::SetSpeedFactor, DataGame::GetSpeedFactor},
        {"POWER_FACTOR", DataGame::SetPowerFactor, DataGame::GetPowerFactor},
        {"REWARD_FACTOR", DataGame::SetRewardFactor, DataGame::GetRewardFactor},
    };
    for (const auto& c : cases) {
        Harness h;
        // The setter takes the bonus and stores 1 plus that bonus: 0.5 becomes 1.5, and 0 becomes
        // the neutral 1. Both are exact in a float, so plain equality will do.
        c.set(0.5f);
        EXPECT_EQ(c.get(), 1.5f) << c.key;
        EXPECT_EQ(h.prefs.GetFloat(c.key, -1.0f), 1.5f) << c.key;
        c.set(0.0f);
        EXPECT_EQ(c.get(), 1.0f) << c.key;
    }
}

TEST(DataGame, RobotLevelAdvancesOnZeroAndHasNoUpperLimit) {
    Harness h;
    // From the default of 1, zero moves one level up to 2. A negative number also moves up by just
    // one, whatever its size: -3 gives 3. A positive number is stored as given.
    DataGame::SetRobotLevel(0);
    EXPECT_EQ(DataGame::GetRobotLevel(), 2);
    DataGame::SetRobotLevel(-3);
    EXPECT_EQ(DataGame::GetRobotLevel(), 3);
    DataGame::SetRobotLevel(9);
    EXPECT_EQ(DataGame::GetRobotLevel(), 9);
    DataGame::SetRobotLevel(0);
    EXPECT_EQ(DataGame::GetRobotLevel(), 10);
    // ROBOT_MAX_LEVEL does not hold the setter back: the level is already above it here.
    EXPECT_GT(DataGame::GetRobotLevel(), DataGame::ROBOT_MAX_LEVEL);
    EXPECT_EQ(h.prefs.GetInt("ROBOT_LEVEL"), 10);
}

TEST(DataGame, TutorialCounters) {
    Harness h;
    // The arrow is shown until the third call: after two calls it is still on, and the third
    // switches it off.
    DataGame::SetTutorArrow();
    DataGame::SetTutorArrow();
    EXPECT_TRUE(DataGame::IsTutorArrow());
    DataGame::SetTutorArrow();
    EXPECT_FALSE(DataGame::IsTutorArrow());
    EXPECT_EQ(h.prefs.GetInt("TUTOR_ARROW"), 3);

    // Four calls, but the counter stops at 3.
    for (int i = 0; i < 4; i++)
        DataGame::SetTutorUpgradeCount();
    EXPECT_EQ(h.prefs.GetInt("TUTOR_UPGRADE_COUNT"), 3);
    EXPECT_FALSE(DataGame::IsTutorUpgradeCount());
    DataGame::ResetTutorUpgradeCount();
    EXPECT_TRUE(DataGame::IsTutorUpgradeCount());
    // The reset stores a 0 rather than removing the key, as the -1 fallback shows.
    EXPECT_EQ(h.prefs.GetInt("TUTOR_UPGRADE_COUNT", -1), 0);
}

TEST(DataGame, FreeGemClaimsCountDownToZeroAndReset) {
    Harness h;
    // Three claims are available at first, and each call takes one away.
    for (int i = 0; i < 3; i++)
        DataGame::SetFreeGem();
    EXPECT_EQ(h.prefs.GetInt("FREE_GEM", -1), 0);
    EXPECT_FALSE(DataGame::IsFreeGem());
    // A claim with none left keeps the count at 0 instead of going to -1.
    DataGame::SetFreeGem();
    EXPECT_EQ(h.prefs.GetInt("FREE_GEM", -1), 0);
    DataGame::ResetFreeGem();
    EXPECT_EQ(h.prefs.GetInt("FREE_GEM", -1), 3);
    EXPECT_TRUE(DataGame::IsFreeGem());
}

TEST(DataGame, BooleansAreOneAndZero) {
    Harness h;
    DataGame* data = CreateDataGame(h);
    // std::function rather than a function pointer, because the music and sound setters are
    // methods that need the component, which the lambdas capture.
    struct Case {
        const char* key;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"TUTOR_UPGRADE", DataGame::SetTutorUpgrade},
        {"MUSIC", [data](bool on) { data->SetMusicOn(on); }},
        {"SOUND", [data](bool on) { data->SetSoundOn(on); }},
    };
    for (const auto& c : cases) {
        c.set(true);
        EXPECT_EQ(h.prefs.GetInt(c.key, -1), 1) << c.key;
        c.set(false);
        EXPECT_EQ(h.prefs.GetInt(c.key, -1), 0) << c.key;
    }
    EXPECT_EQ(data->GetMusicOn(), 0);
    EXPECT_EQ(data->GetSoundOn(), 0);
    // The tutorial flag is true for any stored value but 0.
    h.prefs.SetInt("TUTOR_UPGRADE", 2);
    EXPECT_TRUE(DataGame::GetTutorUpgrade());
}

TEST(DataGame, ItemKeysEndInTheItemNumber) {
    Harness h;
    DataGame::SetHoleBuy(7, 1);
    DataGame::SetHoleBuy(12, 1);
    DataGame::SetEffectBuy(3, 1);
    DataGame::SetWorldBuy(2, 1);
    DataGame::SetWorldBuy(-1, 5); // stored as it comes
    for (const char* key : {"HOLE_BUY_7", "HOLE_BUY_12", "EFFECT_BUY_3", "WORLD_BUY_2"})
        EXPECT_EQ(h.prefs.GetInt(key), 1) << key;
    EXPECT_EQ(h.prefs.GetInt("WORLD_BUY_-1"), 5);
    // The number is appended whole and without padding: owning 12 must not count as owning 1, and
    // 12 is not written as 012.
    EXPECT_FALSE(h.prefs.HasKey("HOLE_BUY_1"));
    EXPECT_FALSE(h.prefs.HasKey("HOLE_BUY_012"));
    EXPECT_EQ(DataGame::GetHoleBuy(12), 1);
    EXPECT_EQ(DataGame::GetHoleBuy(1), 0);
}

TEST(DataGame, SelectionsBalancesAndModeUseTheirKeys) {
    Harness h;
    DataGame::SetMode(GameMode::Battle);
    DataGame::SetCurrentCoin(-50); // balances are not clamped
    DataGame::SetCurrentGem(1200);
    DataGame::SetCurrentHole(4);
    DataGame::SetCurrentEffect(2);
    DataGame::SetCurrentWorld(2);
    // Comparing the whole log shows that, of the six setters called, only the one for the world
    // writes a line.
    EXPECT_EQ(h.log.Messages(), std::vector<std::string>{"<color=4f252f> Set world 2</color>"});
    // The mode is stored as its number, so Battle is 1. The fallback of -999 below differs from
    // each expected value, so a missing key fails.
    const std::pair<const char*, int> stored[] = {{"CURRENT_MODE", 1}, {"COIN", -50}, {"GEM", 1200},
                                                  {"HOLE", 4},         {"EFFECT", 2}, {"WORLD", 2}};
    for (auto [key, value] : stored)
        EXPECT_EQ(h.prefs.GetInt(key, -999), value) << key;
    EXPECT_EQ(DataGame::GetMode(), GameMode::Battle);
    EXPECT_EQ(DataGame::GetCurrentCoin(), -50);
    EXPECT_EQ(DataGame::GetCurrentGem(), 1200);
    EXPECT_EQ(DataGame::GetCurrentHole(), 4);
    EXPECT_EQ(DataGame::GetCurrentEffect(), 2);
    EXPECT_EQ(DataGame::GetCurrentWorld(), 2);
}
