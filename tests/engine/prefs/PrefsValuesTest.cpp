/*
 * Pins down what typed reads give back from a PrefsStore made without a path: after a write, after
 * a change of type, after a delete, or when nothing was written. The last test goes through the
 * static PlayerPrefs calls instead, which reach the harness's store while a Harness lives and a
 * memory store otherwise.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

TEST(PrefsValues, AbsentKeysReadAsTheCallersDefault) {
    PrefsStore store;
    EXPECT_EQ(store.GetInt("COIN", 7), 7);
    EXPECT_EQ(store.GetInt("COIN"), 0);
    EXPECT_FLOAT_EQ(store.GetFloat("SPEED_FACTOR", 1.0f), 1.0f);
    EXPECT_EQ(store.GetString("GemTime", "none"), "none");
    EXPECT_EQ(store.GetString("GemTime"), "");
    EXPECT_FALSE(store.HasKey("COIN"));
}

TEST(PrefsValues, IntsKeepEveryThirtyTwoBitValue) {
    PrefsStore store;
    // The two limits would show a store that narrows a value or loses its sign. The default of 99
    // is not in the list, so a lost write cannot pass for a kept one.
    for (int value : {0, 1, -1, 12345, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        store.SetInt("COIN", value);
        EXPECT_EQ(store.GetInt("COIN", 99), value);
    }
}

TEST(PrefsValues, FloatsKeepTheirExactValue) {
    PrefsStore store;
    // 1.17549435e-38f is the smallest normal float and 1e-45f rounds to the smallest subnormal, so
    // a store that flushes tiny values to zero fails here. The comparison is exact, with no
    // tolerance.
    const float values[] = {
        0.0f, 1.5f, -0.1f, 3.4028235e38f, 1.17549435e-38f, 1e-45f, std::numeric_limits<float>::infinity()};
    for (float value : values) {
        store.SetFloat("F", value);
        EXPECT_EQ(store.GetFloat("F", 42.0f), value);
    }
    // NaN is unequal even to itself, so it needs isnan. Reading 42 would mean the value was taken
    // for an absent one.
    store.SetFloat("F", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(store.GetFloat("F", 42.0f)));
}

TEST(PrefsValues, StringsKeepTheirBytes) {
    PrefsStore store;
    // The explicit length of 10 (3 + 1 + 6) keeps the zero byte and what follows it; built from
    // the bare literal, the string would end at "nul".
    const std::string values[] = {"", "-8592549472854775808", "Ünïcødé ✓", std::string("nul\0inside", 10),
                                  std::string(100000, 'x')};
    for (const auto& value : values) {
        store.SetString("S", value);
        EXPECT_EQ(store.GetString("S", "default"), value);
        EXPECT_TRUE(store.HasKey("S"));
    }
}

TEST(PrefsValues, AValueOfAnotherTypeReadsAsTheDefault) {
    PrefsStore store;
    store.SetInt("I", 5);
    store.SetFloat("F", 2.5f);
    store.SetString("S", "12");
    // A mismatch is neither converted nor treated as absence: the string "12" does not read as the
    // int 12, yet HasKey stays true for it.
    EXPECT_FLOAT_EQ(store.GetFloat("I", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("I", "d"), "d");
    EXPECT_EQ(store.GetInt("F", -1), -1);
    EXPECT_EQ(store.GetString("F", "d"), "d");
    EXPECT_EQ(store.GetInt("S", -1), -1);
    EXPECT_FLOAT_EQ(store.GetFloat("S", -1.0f), -1.0f);
    for (const char* key : {"I", "F", "S"})
        EXPECT_TRUE(store.HasKey(key)) << key;

    // Writing another type replaces the value and its type.
    store.SetFloat("I", 0.25f);
    EXPECT_EQ(store.GetInt("I", -1), -1);
    EXPECT_FLOAT_EQ(store.GetFloat("I", -1.0f), 0.25f);
}

TEST(PrefsValues, KeysAreCaseSensitiveAndTakenLiterally) {
    PrefsStore store;
    store.SetInt("COIN", 1);
    store.SetInt("coin", 2);
    store.SetInt("Coin ", 3);
    // Pasted into SQL text, the quote would end the literal and the rest would run as statements.
    // As a plain key it must simply read back 4.
    const std::string hostile = "x'); DROP TABLE prefs; --";
    store.SetInt(hostile, 4);
    store.SetInt("", 5);
    EXPECT_EQ(store.GetInt("COIN"), 1);
    EXPECT_EQ(store.GetInt("coin"), 2);
    EXPECT_EQ(store.GetInt("Coin "), 3);
    EXPECT_EQ(store.GetInt(hostile), 4);
    EXPECT_EQ(store.GetInt(""), 5);
    EXPECT_FALSE(store.HasKey("Coin"));
}

TEST(PrefsValues, DeleteKeyMakesTheDefaultComeBack) {
    PrefsStore store;
    store.SetInt("GEM", 3);
    store.DeleteKey("GEM");
    EXPECT_FALSE(store.HasKey("GEM"));
    EXPECT_EQ(store.GetInt("GEM", 9), 9);
    store.DeleteKey("NEVER_WRITTEN");
    EXPECT_FALSE(store.HasKey("NEVER_WRITTEN"));
}

TEST(PlayerPrefsFacade, ReachesTheHarnessStoreAndFallsBackToMemoryWhenClosed) {
    {
        Harness h;
        PlayerPrefs::SetInt("COIN", 40);
        PlayerPrefs::SetFloat("POWER_FACTOR", 1.5f);
        PlayerPrefs::SetString("GemTime", "t");
        EXPECT_EQ(h.prefs.GetInt("COIN"), 40);
        // Comparing addresses shows that the facade works on the harness's own store, not on a
        // copy with equal values.
        EXPECT_EQ(&PlayerPrefs::Current(), &h.prefs);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("POWER_FACTOR", 1.0f), 1.5f);
        EXPECT_EQ(PlayerPrefs::GetString("GemTime"), "t");
        EXPECT_TRUE(PlayerPrefs::HasKey("COIN"));
        PlayerPrefs::Save(); // nothing to sync in memory, must not complain
        EXPECT_TRUE(h.log.Errors().empty());
    }
    // Each harness starts from an empty store; without one, calls still work on a fresh memory store.
    {
        Harness h;
        EXPECT_FALSE(PlayerPrefs::HasKey("COIN"));
    }
    PlayerPrefs::SetInt("GEM", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("GEM"), 2);
    EXPECT_FALSE(PlayerPrefs::Current().IsPersistent());
    PlayerPrefs::Close();
}
