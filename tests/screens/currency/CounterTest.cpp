#include "../../match/flow/MatchFixture.h"
#include "content/home/HomeScene.h"
#include "engine/core/GameObject.h"
#include "screens/currency/CurrencyCounter.h"
#include "screens/home/HomeCounters.h"
#include "services/audio/MusicsManager.h"
#include "services/save/Balance.h"
#include "world/pools/PoolingObject.h"

#include <climits>
#include <gtest/gtest.h>
#include <map>
#include <set>

TEST(CurrencyIcons, TheIconCountFollowsTheAmountAdded) {
    struct Case {
        long long amount;
        int hudCoins, gems, homeCoins;
    };
    for (Case c : {Case{5000, 20, 20, 20}, Case{2000, 20, 20, 20}, Case{1999, 15, 20, 20}, Case{1000, 15, 20, 20},
                   Case{999, 10, 20, 20},  Case{500, 10, 20, 20},  Case{499, 5, 20, 20},   Case{50, 5, 20, 20},
                   Case{49, 5, 20, 15},    Case{25, 5, 20, 15},    Case{24, 5, 15, 15},    Case{20, 5, 15, 15},
                   Case{19, 5, 15, 10},    Case{15, 5, 15, 10},    Case{14, 5, 10, 10},    Case{10, 5, 10, 10},
                   Case{9, 5, 5, 5},       Case{5, 5, 5, 5},       Case{4, 4, 4, 1},       Case{3, 3, 3, 1},
                   Case{1, 1, 1, 1},       Case{0, 0, 0, 0},       Case{-100, 0, 0, 0}}) {
        EXPECT_EQ(CurrencyCounter::IconCount(IconRule::HudCoins, c.amount), c.hudCoins) << c.amount;
        EXPECT_EQ(CurrencyCounter::IconCount(IconRule::Gems, c.amount), c.gems) << c.amount;
        EXPECT_EQ(CurrencyCounter::IconCount(IconRule::HomeCoins, c.amount), c.homeCoins) << c.amount;
    }
}

TEST(CurrencyBalance, SumsStopAtTheLargestValueAndPricesNeverOverdraw) {
    LogCapture log;
    EXPECT_EQ(Balance::AfterReward(100, 950), 1050);
    EXPECT_EQ(Balance::AfterReward(INT_MAX - 5, 5), INT_MAX);
    EXPECT_FALSE(log.ContainsSubstring("stops at"));
    EXPECT_EQ(Balance::AfterReward(INT_MAX - 5, 6), INT_MAX);
    EXPECT_EQ(Balance::AfterReward(10, 1LL << 40, "gems"), INT_MAX);
    EXPECT_EQ(log.Count("The gems balance stops at 2147483647: 10 + 1099511627776 would pass it"), 1);
    EXPECT_EQ(Balance::AfterReward(10, -3), 10) << "a negative reward is refused";
    int after = -1;
    EXPECT_TRUE(Balance::AfterPrice(500, 500, after));
    EXPECT_EQ(after, 0);
    after = -1;
    EXPECT_FALSE(Balance::AfterPrice(499, 500, after));
    EXPECT_FALSE(Balance::AfterPrice(499, -1, after));
    EXPECT_EQ(after, -1) << "a refused price leaves the result alone";
}

namespace {

// Watches one counter's pool: every icon that has left it, and how many are in the air.
struct IconWatch {
    explicit IconWatch(PoolingObject* watched, Transform* landing = nullptr) : pool(watched), target(landing) {}
    PoolingObject* pool;
    Transform* target;
    std::set<GameObject*> flown;
    std::map<GameObject*, Vector3> lastSeen;
    int landedAway = 0; // icons that went back to the pool away from the landing target
    void Look() {
        for (auto& icon : pool->pooledObjects) {
            if (!icon)
                continue;
            if (icon->IsActiveSelf()) {
                flown.insert(icon.Get());
                lastSeen[icon.Get()] = icon->GetTransform()->GetPosition();
            } else if (auto seen = lastSeen.find(icon.Get()); seen != lastSeen.end()) {
                if (target && glm::length(seen->second - target->GetPosition()) > 1.0f)
                    landedAway++;
                lastSeen.erase(seen);
            }
        }
    }
    int InAir() const {
        int n = 0;
        for (auto& icon : pool->pooledObjects)
            n += icon && icon->IsActiveSelf();
        return n;
    }
};

// A HUD whose counters the test drives, one physics step per frame.
struct HudCounters : MatchFixture {
    HudCounters() { Build(GameMode::Battle); }
    CurrencyCounter* Coins() { return canvas->currency.coinCounter.Get(); }
    CurrencyCounter* Gems() { return canvas->currency.gemCounter.Get(); }
    int Sounds(const char* name) { return MusicsManager::Get()->Count(name); }
    // Frames until the counter's group goes (or `frames` pass), watching the icons; returns the
    // frames run and the numbers the text showed.
    int RunWatching(IconWatch& watch, std::vector<std::string>* shown, const Text* text, int frames = 400) {
        int run = 0;
        for (; run < frames; run++) {
            watch.Look();
            if (shown && (shown->empty() || shown->back() != text->text))
                shown->push_back(text->text);
            h.Step(1);
        }
        return run;
    }
};

} // namespace

// HUD coins + 1000: shown, saved from the first moment, 15 icons fly in with the coin sound on each
// landing, the number counts up and ends on the new balance, and the group goes 0.5 s later.
TEST(HudCounter, ARewardCountsUpWithItsIconsAndTheGroupGoesAfter) {
    HudCounters m;
    m.h.prefs.SetInt("COIN", 250);
    ASSERT_FALSE(m.canvas->currency.coin->IsActiveSelf());
    m.canvas->SetCoin(1250);
    EXPECT_EQ(m.h.prefs.GetInt("COIN"), 1250) << "saved before the count";
    EXPECT_TRUE(m.canvas->currency.coin->IsActiveSelf());
    EXPECT_TRUE(m.h.log.Contains("15")) << "the HUD's coin counter logs the icons it starts";
    IconWatch watch(m.Coins()->pool.Get(), m.canvas->currency.targetCoin.Get());
    std::vector<std::string> shown;
    bool groupGone = false;
    int countEnd = -1, goneAt = -1;
    for (int frame = 0; frame < 200 && !groupGone; frame++) {
        watch.Look();
        if (shown.empty() || shown.back() != m.canvas->currency.textCoin->text) {
            shown.push_back(m.canvas->currency.textCoin->text);
            countEnd = frame; // the last change is the exact balance
        }
        m.h.Step(1);
        if (!m.canvas->currency.coin->IsActiveSelf()) {
            groupGone = true;
            goneAt = frame + 1;
        }
    }
    ASSERT_TRUE(groupGone);
    // The last icons are still landing when the group goes.
    m.RunWatching(watch, nullptr, nullptr, 30);
    EXPECT_EQ(watch.flown.size(), 15u);
    EXPECT_EQ(watch.InAir(), 0) << "every icon went back to its pool";
    EXPECT_EQ(watch.landedAway, 0) << "each icon lands on the counter's icon";
    EXPECT_GT(
        glm::length(m.Coins()->pool->GetTransform()->GetPosition() - m.canvas->currency.targetCoin->GetPosition()),
        100.0f)
        << "far from where they leapt";
    EXPECT_EQ(m.Sounds("CoinIncrease"), 15);
    EXPECT_EQ(m.Sounds("GemIncrease"), 0);
    EXPECT_GT(shown.size(), 50u) << "the number counts up frame by frame";
    // Counting up; the counted number may pass the balance by one step before the exact value is set.
    for (size_t i = 1; i + 1 < shown.size(); i++)
        EXPECT_GE(std::stoi(shown[i]), std::stoi(shown[i - 1]));
    EXPECT_LE(std::stoi(shown[shown.size() - 2]), 1250 + 14);
    EXPECT_EQ(shown.back(), "1250");
    // About 1.5 s of steps to count (76 frames of one step), then half a second before the group goes.
    EXPECT_NEAR(countEnd, 77, 2);
    EXPECT_NEAR(goneAt - countEnd, 25, 2);
}

// The robot's defeat pays 3 gems: 3 gem icons, the gem sound three times.
TEST(HudCounter, ThreeGemsFlyThreeIcons) {
    HudCounters m;
    m.h.prefs.SetInt("GEM", 4);
    m.canvas->SetGem(m.h.prefs.GetInt("GEM") + 3);
    EXPECT_EQ(m.h.prefs.GetInt("GEM"), 7);
    IconWatch watch(m.Gems()->pool.Get());
    m.RunWatching(watch, nullptr, nullptr, 150);
    EXPECT_EQ(watch.flown.size(), 3u);
    EXPECT_EQ(m.Sounds("GemIncrease"), 3);
    EXPECT_EQ(m.canvas->currency.textGem->text, "7");
    EXPECT_FALSE(m.canvas->currency.gem->IsActiveSelf());
}

// A lower balance drops at once and is saved: no count, no icon, the group as it was.
TEST(HudCounter, ALowerBalanceDropsAtOnce) {
    for (bool groupShown : {false, true}) {
        HudCounters m;
        m.h.prefs.SetInt("COIN", 500);
        m.canvas->currency.coin->SetActive(groupShown);
        m.canvas->SetCoin(400);
        EXPECT_EQ(m.canvas->currency.textCoin->text, "400");
        EXPECT_EQ(m.h.prefs.GetInt("COIN"), 400);
        IconWatch watch(m.Coins()->pool.Get());
        m.RunWatching(watch, nullptr, nullptr, 120);
        EXPECT_TRUE(watch.flown.empty());
        EXPECT_EQ(m.canvas->currency.coin->IsActiveSelf(), groupShown);
        EXPECT_EQ(m.canvas->currency.textCoin->text, "400");
    }
}

// The same balance again: nothing flies, the number stays; the HUD shows its group for the count
// and hides it after.
TEST(HudCounter, TheSameBalanceShowsTheGroupForTheCountOnly) {
    HudCounters m;
    m.h.prefs.SetInt("COIN", 300);
    m.canvas->SetCoin(300);
    EXPECT_TRUE(m.canvas->currency.coin->IsActiveSelf());
    IconWatch watch(m.Coins()->pool.Get());
    std::vector<std::string> shown;
    m.RunWatching(watch, &shown, m.canvas->currency.textCoin.Get(), 150);
    EXPECT_TRUE(watch.flown.empty());
    EXPECT_EQ(shown, std::vector<std::string>{"300"});
    EXPECT_FALSE(m.canvas->currency.coin->IsActiveSelf());
}

// A pool with 10 free icons and a rule asking for 20: 10 fly, the balance is saved whole.
TEST(HudCounter, AnEmptyingPoolFliesFewerIcons) {
    HudCounters m;
    PoolingObject* pool = m.Gems()->pool.Get();
    for (int i = 0; i < 10; i++)
        pool->pooledObjects[static_cast<size_t>(i)]->SetActive(true); // busy elsewhere
    IconWatch watch(pool);
    watch.Look();
    size_t busy = watch.flown.size();
    m.canvas->SetGem(100);
    m.RunWatching(watch, nullptr, nullptr, 45); // an icon every two steps, while the pool lasts
    EXPECT_EQ(watch.flown.size() - busy, 10u);
    EXPECT_EQ(m.h.prefs.GetInt("GEM"), 100);
    m.RunWatching(watch, nullptr, nullptr, 120);
    EXPECT_EQ(m.canvas->currency.textGem->text, "100");
}

// A negative balance is refused with an error line; nothing changes.
TEST(HudCounter, ANegativeBalanceIsRefused) {
    HudCounters m;
    m.h.prefs.SetInt("COIN", 80);
    m.canvas->SetCoin(-20);
    EXPECT_EQ(m.h.prefs.GetInt("COIN"), 80);
    EXPECT_TRUE(m.h.log.Contains("A coin balance of -20 is refused: balances are never negative"));
    EXPECT_FALSE(m.canvas->currency.coin->IsActiveSelf());
}

// Two rewards close together count side by side; the later target stays and is saved.
TEST(HudCounter, OverlappingRewardsEndOnTheLaterBalance) {
    HudCounters m;
    m.canvas->SetCoin(100);
    m.h.Step(10);
    m.canvas->SetCoin(m.h.prefs.GetInt("COIN") + 50);
    EXPECT_EQ(m.h.prefs.GetInt("COIN"), 150);
    m.h.Step(150);
    EXPECT_EQ(m.canvas->currency.textCoin->text, "150");
}

namespace {
struct HomeCountersFixture {
    Harness h{0.02f};
    HomeCounters* home = nullptr;
    explicit HomeCountersFixture(int coins, int gems) {
        h.prefs.SetInt("COIN", coins);
        h.prefs.SetInt("GEM", gems);
        {
            BuildScope scope;
            HomeScene::Build();
        }
        h.Step(1);
        home = HomeCounters::instance.Get();
    }
};
} // namespace

// The home screen shows the saved balances from its first frame; its coins start one icon for a
// small amount and land silently, its gems fly five icons for five with the gem sound.
TEST(HomeCounter, SmallRewardsOnTheHomeScreen) {
    HomeCountersFixture f(120, 9);
    ASSERT_NE(f.home, nullptr);
    EXPECT_EQ(f.home->coinCounter->text->text, "120");
    EXPECT_EQ(f.home->gemCounter->text->text, "9");
    IconWatch coins(f.home->coinCounter->pool.Get());
    f.home->SetCoin(123);
    for (int i = 0; i < 150; i++, f.h.Step(1))
        coins.Look();
    EXPECT_EQ(coins.flown.size(), 1u);
    EXPECT_EQ(MusicsManager::Get()->Count("CoinIncrease"), 0);
    EXPECT_TRUE(f.home->coinCounter->group->IsActiveSelf()) << "the home counters stay";

    IconWatch gems(f.home->gemCounter->pool.Get());
    f.home->SetGem(14);
    for (int i = 0; i < 150; i++, f.h.Step(1))
        gems.Look();
    EXPECT_EQ(gems.flown.size(), 5u);
    EXPECT_EQ(MusicsManager::Get()->Count("GemIncrease"), 5);
    EXPECT_EQ(f.h.prefs.GetInt("GEM"), 14);
    EXPECT_EQ(f.h.prefs.GetInt("COIN"), 123);
}

// The HUD's coins + 3 start 3 icons with the sound.
TEST(HudCounter, ThreeCoinsFlyThreeIcons) {
    HudCounters m;
    m.canvas->SetCoin(3);
    IconWatch watch(m.Coins()->pool.Get());
    m.RunWatching(watch, nullptr, nullptr, 150);
    EXPECT_EQ(watch.flown.size(), 3u);
    EXPECT_EQ(m.Sounds("CoinIncrease"), 3);
}
