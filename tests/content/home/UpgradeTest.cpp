/*
 * Checks the upgrade panel of the home screen from the saved level to its effects: the item's
 * texts and buttons, coins, the hole's size and camera, the upgrade tutorial and the match that
 * follows. Saved preferences are both the input and the main output: a case writes balance and
 * levels, opens the home screen, presses buttons or calls the item's methods, then reads the
 * preferences back. The fixture puts one price table under both the panel and the hole, so prices
 * and growth come from the same numbers. Preferences have to be written before the screen opens,
 * and a balance changed later needs UpdateItems before the buttons are read. The target choice of
 * the tutorial is also tested alone, on bare items without a screen.
 */
#include "HomeFixture.h"
#include "content/arena/ArenaLevel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/flow/GameManager.h"
#include "screens/upgrades/ScriptableUpgradeData.h"
#include "screens/upgrades/TutorialUpgrade.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/save/DataGame.h"
#include "services/save/UpgradeReset.h"
#include "world/hole/ScriptableHoleData.h"
#include "world/player/PlayerController.h"
#include "world/pools/PoolingObject.h"

namespace {

// A table whose numbers the cases name: size 0.1 a level, speed 0.05, power 0.1.
ScriptableUpgradeData Table(int sizePrice, int speedPrice, int powerPrice) {
    return ScriptableUpgradeData({{"Size", UpgradeType::SizeUp, nullptr, 0.1f, {sizePrice}},
                                  {"Speed", UpgradeType::Speed, nullptr, 0.05f, {speedPrice}},
                                  {"Fortress", UpgradeType::FortressPower, nullptr, 0.1f, {powerPrice}}});
}

class Upgrades : public HomeFixture {
public:
    // The home screen with the given balance and saved levels, on `table`.
    void Open(int coins, int size = 0, int speed = 0, int power = 0) {
        // Saved values go in before OpenHome, so the screen comes up on this balance and these
        // levels.
        h.prefs.SetInt("COIN", coins);
        h.prefs.SetInt("SIZE_UP", size);
        h.prefs.SetInt("SPEED", speed);
        h.prefs.SetInt("POWER", power);
        OpenHome();
        Settle();
        // Panel and hole get the address of the fixture's own table, so a case can assign new
        // contents to `table` before Open without handing out a new pointer. UpdateItems must
        // follow, because the items were first filled from other prices.
        Panel()->upgradeDatas = &table;
        Hole()->datas = &table;
        Panel()->UpdateItems();
        Settle();
    }
    // Counts the lit pips by each pip's own active flag, so the result does not depend on whether
    // the panel around them is shown.
    int Pips(ItemUpgrade* item) {
        int on = 0;
        // An empty slot counts as unlit; the test before the && keeps it from being dereferenced.
        for (auto& pip : item->upgradeLevels)
            on += pip && pip->GetGameObject()->IsActiveSelf();
        return on;
    }
    // Counts the pool's objects that are switched on, which are the effects showing now, not the
    // ones waiting for use. Empty slots are skipped.
    int FreeEffects(Ref<PoolingObject>& pool) {
        int active = 0;
        for (auto& o : pool->pooledObjects)
            active += o && o->IsActiveSelf();
        return active;
    }
    // Panel and hole keep pointing here after Open, so this member has to stay in place while the
    // screen runs.
    ScriptableUpgradeData table = Table(100, 100, 100);
};

} // namespace

TEST_F(Upgrades, AnItemShowsItsLevelPipsAndMaximumAndSavesTheFactor) {
    // The saved factor is 1 + level x the table's step: speed 4 gives 1 + 4 x 0.05 = 1.2, and
    // power 99 gives 1 + 99 x 0.1 = 10.9. Pips stop at ten, so ten lit pips do not mean the
    // maximum: power 99 has ten and can still rise. At the maximum the name loses its "+ n", as it
    // does at level 0.
    struct Case {
        UpgradeType type;
        int level;
        const char* name;
        int pips;
        bool max;
        const char* key;
        float stored;
    } cases[] = {
        {UpgradeType::Speed, 4, "Speed + 4", 4, false, "SPEED_FACTOR", 1.2f},
        {UpgradeType::Speed, 0, "Speed", 0, false, "SPEED_FACTOR", 1.0f},
        {UpgradeType::SizeUp, 20, "Size", 10, true, "SIZE_UP_FACTOR", 3.0f},
        {UpgradeType::Speed, 15, "Speed", 10, true, "SPEED_FACTOR", 1.75f},
        {UpgradeType::FortressPower, 100, "Fortress", 10, true, "POWER_FACTOR", 11.0f},
        {UpgradeType::FortressPower, 99, "Fortress + 99", 10, false, "POWER_FACTOR", 10.9f},
    };
    for (const Case& c : cases) {
        // The level goes to the upgrade under test and the other two stay at 0.
        Open(0, c.type == UpgradeType::SizeUp ? c.level : 0, c.type == UpgradeType::Speed ? c.level : 0,
             c.type == UpgradeType::FortressPower ? c.level : 0);
        ItemUpgrade* item = Item(c.type);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->txtName->text, c.name) << c.name << " " << c.level;
        EXPECT_EQ(Pips(item), c.pips) << c.name << " " << c.level;
        EXPECT_EQ(item->IsMax(), c.max) << c.name << " " << c.level;
        EXPECT_EQ(item->maxLevelPanel->IsActiveSelf(), c.max);
        EXPECT_NEAR(h.prefs.GetFloat(c.key), c.stored, 1e-4f) << c.key << " " << c.level;
    }
}

TEST_F(Upgrades, TheVideoButtonTakesTheBuyButtonsPlaceWhenTheBalanceIsShort) {
    // The price is 100, so the three balances lie just below, on and just above it; equality
    // counts as enough. The two buttons must be opposite in each case, never both on or both off.
    for (auto [coins, videoShown] : {std::pair{90, true}, std::pair{100, false}, std::pair{101, false}}) {
        Open(coins);
        ItemUpgrade* item = Item(UpgradeType::Speed);
        EXPECT_EQ(item->btnBuyAds->GetGameObject()->IsActiveSelf(), videoShown) << coins;
        EXPECT_EQ(item->btnBuy->GetGameObject()->IsActiveSelf(), !videoShown) << coins;
        EXPECT_EQ(item->textPrice->text, "<sprite=0> 100");
    }
}

TEST_F(Upgrades, ACoinPurchaseSpendsAtOnceRaisesTheLevelAndGrowsTheHole) {
    Open(250);
    // Size and camera are measured before the purchase, since the later checks are ratios to these
    // values.
    Vector3 before = Hole()->GetTransform()->GetLocalScale();
    float camBefore = Hole()->GetCamDist();
    Item(UpgradeType::SizeUp)->btnBuy->onClick.Invoke();
    EXPECT_EQ(h.prefs.GetInt("COIN"), 150) << "saved at once";
    EXPECT_EQ(DataGame::GetSizeUp(), 1);
    EXPECT_NEAR(h.prefs.GetFloat("SIZE_UP_FACTOR"), 1.1f, 1e-5f);
    EXPECT_EQ(FreeEffects(Hole()->poolHealth), 1) << "a health-up effect shows";
    EXPECT_EQ(MusicsManager::Get()->Count("Upgrade"), 1);
    EXPECT_EQ(Item(UpgradeType::SizeUp)->txtName->text, "Size + 1");
    // Fifteen steps land inside the growth, so the scale must lie strictly between the old size
    // and 1.1 times it. A jump to the final size would fail the upper bound.
    Step(15);
    float half = Hole()->GetTransform()->GetLocalScale().x;
    EXPECT_GT(half, before.x);
    EXPECT_LT(half, before.x * 1.1f) << "growing over half a second, not at once";
    Settle();
    EXPECT_NEAR(Hole()->GetTransform()->GetLocalScale().x, before.x * 1.1f, 0.02f);
    // The camera moves back by less than the hole grows: 0.08 for one level against 0.1 in size.
    // Three levels give 1.24 against 1.3 in the panel-closing case below.
    EXPECT_NEAR(Hole()->GetCamDist(), camBefore * 1.08f, 0.05f);

    // Each upgrade with enough coins, then not enough: the buy is refused and nothing changes.
    Item(UpgradeType::Speed)->btnBuy->onClick.Invoke();
    EXPECT_EQ(FreeEffects(Hole()->poolUpgrade), 1) << "speed shows the upgrade effect";
    EXPECT_EQ(DataGame::GetSpeed(), 1);
    EXPECT_EQ(h.prefs.GetInt("COIN"), 50);
    // 250 coins less two purchases at 100 leave 50, short of the third price, so the video button
    // is up.
    ItemUpgrade* power = Item(UpgradeType::FortressPower);
    EXPECT_TRUE(power->btnBuyAds->GetGameObject()->IsActiveSelf());
    // BuyItem is called directly because the buy button is hidden; the method itself has to
    // refuse, not just the button.
    power->BuyItem();
    EXPECT_EQ(h.prefs.GetInt("COIN"), 50) << "never overdrawn";
    EXPECT_EQ(DataGame::GetPower(), 0);
    // This writes the balance behind the panel's back, so UpdateItems has to run before the buy
    // button can be expected to work.
    h.prefs.SetInt("COIN", 130);
    Panel()->UpdateItems();
    ASSERT_TRUE(power->btnBuy->IsInteractable());
    power->btnBuy->onClick.Invoke();
    EXPECT_EQ(DataGame::GetPower(), 1);
    EXPECT_EQ(h.prefs.GetInt("COIN"), 30);
    EXPECT_NEAR(h.prefs.GetFloat("POWER_FACTOR"), 1.1f, 1e-5f);
    EXPECT_EQ(FreeEffects(Hole()->poolHealth), 1)
        << "fortress power shows the health-up effect too (the first has gone)";
}

TEST_F(Upgrades, TheRewardedPathGrantsALevelForAFinishedVideoOnly) {
    struct Case {
        ShowResult result;
        int level;
        const char* message;
    } cases[] = {{ShowResult::Finished, 1, nullptr},
                 {ShowResult::Skipped, 0, "Ads skipped"},
                 {ShowResult::Failed, 0, "Ads failed"}};
    for (const Case& c : cases) {
        // Ten coins are below the price of 100, which puts the video button in place, and the
        // unchanged balance later shows that no coins were taken.
        Open(10);
        // The outcome is set before the press, because a failing show answers during the press
        // itself.
        LocalAdNetwork::Instance()->headlessOutcome = c.result;
        ItemUpgrade* item = Item(UpgradeType::FortressPower);
        item->btnBuyAds->onClick.Invoke();
        // A show that fails at once answers at once, and the panel is closed again.
        if (c.result != ShowResult::Failed) {
            EXPECT_TRUE(Shown(Home()->panelLoadingAds)) << "waiting for the video";
        }
        EXPECT_EQ(AdManager::Instance()->rewardedRequests.back(), "Upgrade");
        ASSERT_TRUE(StepUntil([&] { return !Shown(Home()->panelLoadingAds); }, 1200)) << "the video ends";
        EXPECT_EQ(DataGame::GetPower(), c.level);
        EXPECT_EQ(h.prefs.GetInt("COIN"), 10) << "a video costs no coins";
        if (c.message) {
            EXPECT_TRUE(h.log.Contains(c.message));
        }
        h.prefs.SetInt("POWER", 0);
    }
    // Offline, the press must open the no-internet panel and must not leave the loading panel up,
    // as no video would come to close it.
    Network::Force(NetworkReachability::NotReachable);
    Item(UpgradeType::FortressPower)->btnBuyAds->onClick.Invoke();
    EXPECT_TRUE(Shown(Home()->panelNoInternet));
    EXPECT_FALSE(Shown(Home()->panelLoadingAds));
}

TEST_F(Upgrades, AtItsLimitAnUpgradeIsNeitherBoughtNorGrantedAgain) {
    // A million coins rules out the price as the reason for a refusal, so the level limit alone is
    // tested.
    Open(1000000, DataGame::MAX_SIZE_UPGRADE);
    ItemUpgrade* size = Item(UpgradeType::SizeUp);
    ASSERT_TRUE(size->IsMax());
    EXPECT_FALSE(size->btnBuy->interactable);
    // Both calls go past the disabled button, so the coin path and the video path each have to
    // hold the limit themselves.
    size->BuyItem();
    EXPECT_EQ(h.prefs.GetInt("COIN"), 1000000);
    EXPECT_EQ(DataGame::GetSizeUp(), 20);
    size->BuyItemAds();
    ASSERT_TRUE(StepUntil([&] { return !Shown(Home()->panelLoadingAds); }, 1200));
    EXPECT_EQ(DataGame::GetSizeUp(), 20);
    // A level still at 20 could also come from a limit applied while saving, so the missing log
    // line is checked separately.
    EXPECT_FALSE(h.log.Contains("MAX_UPGRADE: 20")) << "not even asked past the limit";
}

TEST_F(Upgrades, ClosingThePanelShrinksTheHoleAndReopeningGrowsItBack) {
    Open(0, 3);
    float grown = Hole()->GetTransform()->GetLocalScale().x;
    // The hole's original scale is the reference for both states: 1 + 3 x 0.1 = 1.3 times it with
    // the panel open, and exactly it, within tolerance, once the panel is gone.
    float origin = Hole()->oriScale.x;
    EXPECT_NEAR(grown, origin * 1.3f, 0.03f) << "SizeUp(3) with 0.1 aims at 1.3 x";
    EXPECT_NEAR(Hole()->GetCamDist(), Hole()->oriCamDis * 1.24f, 0.1f);
    Home()->btnRight->onClick.Invoke();
    Settle();
    EXPECT_NEAR(Hole()->GetTransform()->GetLocalScale().x, origin, 0.03f);
    EXPECT_NEAR(Hole()->GetCamDist(), Hole()->oriCamDis, 0.1f);
    Home()->btnLeft->onClick.Invoke();
    Settle();
    EXPECT_NEAR(Hole()->GetTransform()->GetLocalScale().x, grown, 0.03f);
}

TEST(TutorialTarget, TheCheapestAffordableItemNearestTheStartOfTheList) {
    struct Case {
        int prices[3];
        bool max[3];
        int coins;
        int target; // -1 = none
    } cases[] = {
        {{150, 100, 100}, {false, false, false}, 120, 1}, {{150, 100, 100}, {false, false, false}, 90, -1},
        {{100, 100, 100}, {false, false, false}, 100, 0}, {{50, 80, 60}, {true, false, false}, 100, 2},
        {{50, 80, 60}, {true, true, true}, 1000, -1},
    };
    for (const Case& c : cases) {
        // Plain items with just a price and a maximum flag are enough here. The list borrows
        // pointers into this array, which is why subtracting `items` from the result gives its
        // index; null becomes -1.
        ItemUpgrade items[3];
        std::vector<ItemUpgrade*> list;
        for (int i = 0; i < 3; i++) {
            items[i].price = c.prices[i];
            items[i].isMax = c.max[i];
            list.push_back(&items[i]);
        }
        // With prices 150, 100, 100 and 120 coins the first item is too dear and the other two
        // tie, so the earlier one, index 1, wins. With 50, 80, 60 and the first at its maximum,
        // the 60 at index 2 is chosen.
        ItemUpgrade* got = TutorialUpgrade::CheapestAffordable(list, c.coins);
        EXPECT_EQ(got ? static_cast<int>(got - items) : -1, c.target) << c.coins;
    }
}

// After a lost Single match the tutorial points at the cheapest affordable item; when nothing is
// affordable any more it stops and clears its flag.
TEST_F(Upgrades, TheTutorialPointsAtTheCheapestAffordableUntilNoneIsLeft) {
    table = Table(150, 100, 100);
    h.prefs.SetInt("TUTOR_UPGRADE", 1);
    h.prefs.SetInt("COIN", 220);
    OpenHome();
    // The panel's first frame ran on the asset's prices; run the tutorial's start again on the case's.
    Panel()->upgradeDatas = &table;
    Panel()->UpdateItems();
    h.prefs.SetInt("TUTOR_UPGRADE", 1);
    // Zeroing the count makes the 1 expected below the work of this one CheckTutor call.
    h.prefs.SetInt("TUTOR_UPGRADE_COUNT", 0);
    TutorialUpgrade* tutor = Panel()->tutorial.Get();
    tutor->CheckTutor(DataGame::GetCurrentCoin());
    ASSERT_TRUE(tutor->isTutor);
    // 220 coins afford all three items; size at 150 is dearer, and speed wins its tie with power
    // at 100 by standing earlier in the list.
    EXPECT_EQ(tutor->Target(), Item(UpgradeType::Speed));
    EXPECT_TRUE(tutor->guildHand->IsActiveSelf());
    // The `tutorUpgrade` object is off on the target and on over the size item, which is not the
    // target.
    EXPECT_FALSE(Item(UpgradeType::Speed)->tutorUpgrade->IsActiveSelf());
    EXPECT_TRUE(Item(UpgradeType::SizeUp)->tutorUpgrade->IsActiveSelf());
    EXPECT_EQ(h.prefs.GetInt("TUTOR_UPGRADE_COUNT"), 1);
    Step(30);
    Vector3 hand = tutor->guildHand->GetTransform()->GetPosition();
    Vector3 aim = Item(UpgradeType::Speed)->GetTransform()->GetPosition();
    EXPECT_LT(glm::distance(hand, aim), 40.0f) << "the hand has moved to its target";

    // The case does not call CheckTutor again between the purchases, so buying must itself make
    // the tutorial choose anew or stop.
    Item(UpgradeType::Speed)->btnBuy->onClick.Invoke(); // 120 left: speed at 100 still the cheapest
    EXPECT_EQ(tutor->Target(), Item(UpgradeType::Speed));
    Item(UpgradeType::Speed)->btnBuy->onClick.Invoke(); // 20 left: nothing affordable
    EXPECT_FALSE(tutor->isTutor);
    EXPECT_TRUE(h.log.Contains("STOP TUTOR"));
    EXPECT_EQ(h.prefs.GetInt("TUTOR_UPGRADE"), 0);
    EXPECT_FALSE(tutor->guildHand->IsActiveSelf());
}

// The robot's defeat resets every level and its factor; the next home screen shows level 0.
TEST_F(Upgrades, TheResetAfterADefeatedRobotClearsLevelsAndFactors) {
    Open(0, 5, 4, 7);
    // Without a raised factor to begin with, finding 1.0 after the reset would prove nothing.
    ASSERT_GT(h.prefs.GetFloat("SPEED_FACTOR"), 1.0f);
    UpgradeReset::AfterRobotDefeat();
    for (const char* key : {"SIZE_UP", "SPEED", "POWER", "REWARD"})
        EXPECT_EQ(h.prefs.GetInt(key), 0) << key;
    // Levels go back to 0 but factors to 1, the value that the formula 1 + level x step gives at
    // level 0.
    for (const char* key : {"SIZE_UP_FACTOR", "SPEED_FACTOR", "POWER_FACTOR"})
        EXPECT_FLOAT_EQ(h.prefs.GetFloat(key), 1.0f) << key;
    // Loading the scene again brings up a new panel, which has to read the cleared levels; a name
    // without "+ n" shows level 0.
    SceneManager::LoadScene(1);
    Step(3);
    EXPECT_EQ(Item(UpgradeType::Speed)->txtName->text, "Speed");
}

// What the panel saves is what the next match reads: a Single match starts with the size level's
// points and the base speed times the saved factor.
TEST_F(Upgrades, TheNextMatchStartsWithTheBoughtLevels) {
    // The default table is copied in, so this case runs on the game's own steps and prices instead
    // of the fixture's round numbers.
    table = *ScriptableUpgradeData::Default();
    Open(0, 4, 6, 2);
    float speedFactor = h.prefs.GetFloat("SPEED_FACTOR");
    ASSERT_GT(speedFactor, 1.0f);
    // The arena has to be registered as scene 2 before Play is pressed, since the press leads to
    // loading that scene.
    SceneManager::RegisterBuildScene(2, "Arena", [] { ArenaLevel::Build(200, 3); });
    Home()->btnPlay->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return loaded.back() == 2; }, 900));
    GameManager* gm = GameManager::instance.Get();
    ASSERT_NE(gm, nullptr);
    bool ready = false;
    // `ready` is set by this handler alone, so it must be connected before the event fires;
    // otherwise the wait below would run out.
    Connection c = gm->events.ready.Connect([&](GameMode) { ready = true; });
    ASSERT_TRUE(StepUntil([&] { return ready; }, 600));
    Step(1);
    PlayerController* player = GameManager::GetPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->score, ScriptableHoleData::Default()->GetPoint(4));
    // Guards the equality above against passing as 0 == 0.
    EXPECT_GT(player->score, 0);
    EXPECT_NEAR(player->oriSpeed, player->speed * speedFactor, 0.01f);
}

// Coins exactly equal to the price buy the level, and nothing is left.
TEST_F(Upgrades, ABalanceOfExactlyThePriceBuysTheLevel) {
    Open(100);
    ItemUpgrade* speed = Item(UpgradeType::Speed);
    ASSERT_TRUE(speed->btnBuy->IsInteractable());
    speed->btnBuy->onClick.Invoke();
    EXPECT_EQ(DataGame::GetSpeed(), 1);
    EXPECT_EQ(h.prefs.GetInt("COIN"), 0);
}

// With several prices, level n costs the n-th, and every level past the table the last one.
TEST_F(Upgrades, EachLevelCostsItsOwnPriceAndLevelsPastTheTableTheLast) {
    table = ScriptableUpgradeData({{"Size", UpgradeType::SizeUp, nullptr, 0.1f, {100, 150, 220}},
                                   {"Speed", UpgradeType::Speed, nullptr, 0.05f, {80, 120}},
                                   {"Fortress", UpgradeType::FortressPower, nullptr, 0.1f, {60, 90, 130, 180}}});
    struct Case {
        UpgradeType type;
        int level, price;
    };
    // Levels index the price list from zero: size 1 costs the second price, 150, and size 5 lies
    // past the three entries and costs the last, 220.
    for (Case c :
         {Case{UpgradeType::SizeUp, 0, 100}, Case{UpgradeType::SizeUp, 1, 150}, Case{UpgradeType::SizeUp, 2, 220},
          Case{UpgradeType::SizeUp, 5, 220}, Case{UpgradeType::Speed, 1, 120}, Case{UpgradeType::FortressPower, 2, 130},
          Case{UpgradeType::FortressPower, 3, 180}}) {
        SCOPED_TRACE(testing::Message() << UpgradeTypeName(c.type) << " at " << c.level);
        // 1000 coins cover the highest price, 220, so the buy button is usable in every row.
        Open(1000, c.type == UpgradeType::SizeUp ? c.level : 0, c.type == UpgradeType::Speed ? c.level : 0,
             c.type == UpgradeType::FortressPower ? c.level : 0);
        ItemUpgrade* item = Item(c.type);
        EXPECT_EQ(item->textPrice->text, "<sprite=0> " + std::to_string(c.price));
        item->btnBuy->onClick.Invoke();
        EXPECT_EQ(h.prefs.GetInt("COIN"), 1000 - c.price) << "the purchase costs the price shown";
    }
}

// The tutorial's hand points at the panel: turning the carousel to Battle (no panel) takes it and its
// banner away, turning back to Single brings them back while the tutorial runs.
TEST_F(Upgrades, TheTutorialsHandLeavesWithThePanelInBattle) {
    h.prefs.SetInt("TUTOR_UPGRADE", 1);
    h.prefs.SetInt("TUTOR_UPGRADE_COUNT", 0);
    // The preferences are written by hand and OpenHome is called without Open, so the tutorial
    // starts by itself on the panel's own prices. The large balance keeps something affordable.
    h.prefs.SetInt("COIN", 5000);
    OpenHome();
    Settle();
    TutorialUpgrade* tutor = Panel()->tutorial.Get();
    ASSERT_TRUE(tutor->isTutor);
    ASSERT_TRUE(tutor->guildHand->IsActiveSelf());
    Home()->btnRight->onClick.Invoke(); // to Battle
    Settle();
    EXPECT_FALSE(Shown(Panel()->GetGameObject()));
    EXPECT_FALSE(tutor->guildHand->IsActiveSelf()) << "the hand points at a hidden panel";
    EXPECT_FALSE(tutor->tutorPanel->IsActiveSelf());
    Home()->btnLeft->onClick.Invoke(); // back to Single
    Settle();
    // The hand returns without a new start of the tutorial: hiding the panel must not end it.
    EXPECT_TRUE(tutor->guildHand->IsActiveSelf());
    EXPECT_TRUE(tutor->tutorPanel->IsActiveSelf());
}
