/*
 * Checks that the DataManager accessors are thin wrappers over the preference store, with no
 * instance and no cached copy. Both tests walk a table of key, getter and setter, comparing what
 * the accessor says with the raw key. Flags are stored as 1 or 0, and counters as plain integers.
 */
#include "services/save/DataManager.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

TEST(DataManager, FlagsAreTrueOnlyForAStoredOne) {
    struct Case {
        const char* key;
        bool (*get)();
        void (*set)(bool);
    };
    const Case cases[] = {
        {"FIRST_TIME_PLAY", DataManager::IsFirstTimePlay, DataManager::SetIsFirstTimePlay},
        {"IS_NO_ADS", DataManager::IsNoAds, DataManager::SetIsNoAds},
        {"THEME_ID", DataManager::ThemeID, DataManager::SetThemeID},
    };
    for (const auto& c : cases) {
        Harness h;
        // A key that was never written reads as false. The new harness for each case provides that
        // empty store.
        EXPECT_FALSE(c.get()) << c.key;
        c.set(true);
        EXPECT_EQ(h.prefs.GetInt(c.key, -1), 1) << c.key;
        EXPECT_TRUE(c.get()) << c.key;
        c.set(false);
        EXPECT_EQ(h.prefs.GetInt(c.key, -1), 0) << c.key;
        EXPECT_FALSE(c.get()) << c.key;
        // Writes past the setter. Only exactly 1 counts as true here, so 2 reads as false, unlike
        // the tutorial flag in DataGame, which accepts any value but 0.
        h.prefs.SetInt(c.key, 2);
        EXPECT_FALSE(c.get()) << c.key;
    }
}

TEST(DataManager, CountersGoStraightToTheirKeys) {
    struct Case {
        const char* key;
        int (*get)();
        void (*set)(int);
    };
    const Case cases[] = {
        {"CURRENT_LEVEL", DataManager::CurrentLevel, DataManager::SetCurrentLevel},
        {"TOTAL_DAYS_PLAYING", DataManager::TotalDaysPlayed, DataManager::SetTotalDaysPlayed},
        {"TOTAL_COIN_EARNED", DataManager::TotalCoinsEarned, DataManager::SetTotalCoinsEarned},
        {"TOTAL_COIN_SPENT", DataManager::TotalCoinsSpent, DataManager::SetTotalCoinsSpent},
    };
    for (const auto& c : cases) {
        Harness h;
        EXPECT_EQ(c.get(), 0) << c.key;
        c.set(41);
        EXPECT_EQ(h.prefs.GetInt(c.key), 41) << c.key;
        // Changing the key behind the accessor shows that the getter reads the store on each call,
        // and that negative values are returned without clamping.
        h.prefs.SetInt(c.key, -3);
        EXPECT_EQ(c.get(), -3) << c.key;
    }
}
