#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "play/SessionRunner.h"
#include "screens/upgrades/ScriptableUpgradeData.h"
#include "world/hole/ScriptableHoleData.h"

#include <gtest/gtest.h>

// The whole loop: scene 0, home, upgrades, Play, the match on the City, the payout and home again.
// Battle pays coins; the next visit spends them at the upgrade panel, and the Single match after
// that starts with what was bought.
TEST(HeadlessSession, TheLoopPaysThenBuysAndTheNextMatchPlaysWithTheBoughtLevels) {
    PlayerPrefs::Open(PrefsStore::MEMORY);
    bool console = Debug::IsConsoleEnabled();
    Debug::SetConsoleEnabled(false);
    SessionOptions options;
    options.matches = 2;
    options.mode = GameMode::Battle;
    options.seed = 3;
    SessionReport battle = RunHeadlessSession(options);
    ASSERT_TRUE(battle.reachedHome);
    ASSERT_EQ(battle.matches.size(), 2u);
    const ScriptableUpgradeData* table = ScriptableUpgradeData::Default();
    int spentTotal = 0;
    for (size_t i = 0; i < battle.matches.size(); i++) {
        const SessionMatch& m = battle.matches[i];
        EXPECT_TRUE(m.finished) << i;
        EXPECT_EQ(m.mode, "battle");
        EXPECT_EQ(m.scene, "City");
        EXPECT_EQ(m.coinsAfter, m.home.coinsAfter + m.coinsPaid) << "paid into the balance";
        if (i > 0) {
            EXPECT_EQ(m.home.coinsBefore, battle.matches[i - 1].coinsAfter) << "the same store throughout";
        }
        // What was bought is what the levels show, and it cost the table's prices.
        int levels[3] = {m.home.levelsBefore[0], m.home.levelsBefore[1], m.home.levelsBefore[2]};
        int spent = 0;
        for (const std::string& b : m.home.bought) {
            UpgradeType type = b == "SizeUp"  ? UpgradeType::SizeUp
                               : b == "Speed" ? UpgradeType::Speed
                                              : UpgradeType::FortressPower;
            int& level = levels[static_cast<int>(type)];
            spent += table->GetPrice(type, level);
            level++;
        }
        for (int t = 0; t < 3; t++)
            EXPECT_EQ(levels[t], m.home.levelsAfter[t]) << i << " type " << t;
        EXPECT_EQ(m.home.coinsBefore - m.home.coinsAfter, spent) << i;
        spentTotal += spent;
    }
    EXPECT_TRUE(battle.matches[0].home.bought.empty()) << "a fresh store has nothing to spend";
    EXPECT_GT(battle.matches[1].home.bought.size(), 0u) << "the first payout is spent";
    EXPECT_EQ(battle.coinsAtEnd,
              battle.coinsAtStart + battle.matches[0].coinsPaid + battle.matches[1].coinsPaid - spentTotal);

    // A Single match next, on the same store: it starts with the size level's points and the
    // speed factor of the bought levels.
    options.matches = 1;
    options.mode = GameMode::Single;
    SessionReport single = RunHeadlessSession(options);
    ASSERT_EQ(single.matches.size(), 1u);
    const SessionMatch& s = single.matches[0];
    EXPECT_EQ(s.mode, "single");
    int sizeLevel = s.home.levelsAfter[0];
    EXPECT_EQ(s.startScore, ScriptableHoleData::Default()->GetPoint(sizeLevel));
    float factor = 1.0f + table->GetUpgradeFactor(UpgradeType::Speed) * s.home.levelsAfter[1];
    EXPECT_NEAR(s.speedFactor, factor, 1e-4f);
    EXPECT_NEAR(s.startSpeed, 9.0f * factor, 1e-3f);
    EXPECT_NEAR(s.powerFactor, 1.0f + table->GetUpgradeFactor(UpgradeType::FortressPower) * s.home.levelsAfter[2],
                1e-4f);
    PlayerPrefs::Close();
    Debug::SetConsoleEnabled(console);
}
