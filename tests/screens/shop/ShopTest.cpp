/*
 * Builds the real home scene on saved balances and purchases, then drives its shop the way a
 * player would and checks what is shown, saved, logged and played. A test prepares the prefs
 * first, builds the scene, opens a tab and clicks or calls an item, and then steps frames before
 * it looks at the outcome. Results are read back through the same singletons the game uses: the
 * shop manager, the home showcase, the ad and sound managers and the saved data. The table tests
 * at the top need no scene and work on the shop document directly, spoiling copies of a good one.
 */
#include "content/home/HomeScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "screens/home/HomeShowcase.h"
#include "screens/shop/ItemShop.h"
#include "screens/shop/ScriptableShopData.h"
#include "screens/shop/ShopManager.h"
#include "services/ads/AdManager.h"
#include "services/audio/MusicsManager.h"
#include "services/save/DataGame.h"
#include "support/Harness.h"
#include "world/resources/HoleGameResources.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <vector>

// Declared by hand because no header included here is relied on for it. The signature has to match
// the definition, or the test program fails to link.
std::string_view BuiltinShopDataJson();

namespace {

using Tab = ShopManager::ShopType;

// The real home scene with its shop, on a saved state the test prepares before it is built.
struct Shop {
    // Holds the prefs, the log and the frame clock, so it has to exist before balances are written
    // and before the scene is built.
    Harness h;
    // The balances go into the prefs here, ahead of Build, so the scene finds them when it starts.
    // Further saved state, such as owned items, is also set between this constructor and Build.
    explicit Shop(int coins = 0, int gems = 0, float frameTime = 0.02f) : h(frameTime) {
        h.prefs.SetInt("COIN", coins);
        h.prefs.SetInt("GEM", gems);
    }
    // Pass 0 frames to look at the scene exactly as it was built, before any animation has moved;
    // the pop-in test depends on that.
    void Build(int frames = 2) {
        {
            // The inner block ends this scope before the first frame is stepped.
            BuildScope scope;
            HomeScene::Build();
        }
        h.Step(frames);
    }
    // Looks the instance up on each call, so it is meaningful only after Build.
    ShopManager* S() const { return ShopManager::instance.Get(); }
    ItemShop* Item(Tab tab, int id) const { return S()->Item(tab, id); }
    // An unset reference counts as not shown. A false result therefore does not prove that the
    // widget exists and is hidden.
    static bool Shown(const Ref<GameObject>& go) { return go && go->IsActiveSelf(); }
    static bool Shown(const Ref<Button>& b) { return b && b->GetGameObject()->IsActiveSelf(); }
    // Hole has no click of its own because a shop that was closed opens on that tab. The other two
    // are reached through their real tab buttons.
    void OpenTab(Tab tab) {
        S()->OpenShop(true);
        if (tab == Tab::Effect)
            S()->btnEffect->onClick.Invoke();
        else if (tab == Tab::World)
            S()->btnWorld->onClick.Invoke();
        h.Step(1);
    }
    // Gives the name of the first model under the holder, or an empty string when there is none. A
    // model made from prefab 5 is named "5(Clone)".
    std::string HomeSkin() const {
        Transform* holder = HomeShowcase::instance->holeSkin.Get();
        return holder->GetChildCount() ? holder->GetChild(0)->GetGameObject()->name : "";
    }
    // Insists on exactly one child: if the old world model were still there after a switch, the
    // result would be empty and the comparison would fail.
    std::string HomeWorld() const {
        Transform* holder = HomeShowcase::instance->worldHolder.Get();
        return holder->GetChildCount() == 1 ? holder->GetChild(0)->GetGameObject()->name : "";
    }
};

} // namespace

// Ids run from 0 to the count less one, so with 12 holes the id 12 is the first one past the end.
// Both bad lookups return a usable default and leave one log line, and neither throws.
TEST(ShopTables, TheAssetHoldsEveryTabsItemsAndRefusesIdsPastTheEnd) {
    Harness h;
    EXPECT_EQ(ScriptableShopData::Holes()->GetItemCount(), ShopManager::MAX_HOLE);
    EXPECT_EQ(ScriptableShopData::Effects()->GetItemCount(), ShopManager::MAX_EFFECT);
    EXPECT_EQ(ScriptableShopData::Worlds()->GetItemCount(), ShopManager::MAX_WORLD);
    EXPECT_EQ(ScriptableShopData::Holes()->GetPrice(12), 0);
    EXPECT_EQ(h.log.Count("Price of fish 12 not found!"), 1);
    // A negative id is refused like one that is too large, and the default currency is Coin.
    EXPECT_EQ(ScriptableShopData::Worlds()->GetCurrency(-1), Currency::Coin);
    EXPECT_EQ(h.log.Count("Currency of fish -1 not found!"), 1);
}

// A shop document with one fault anywhere is refused whole, with the fault named: the built-in tables
// then serve, so ids, prices and currencies never come from a half-read file.
TEST(ShopTables, AFaultyDocumentIsRefusedWithItsFaultAndChangesNothing) {
    // The built-in document is the starting point, so each case below differs from a valid one by
    // a single fault.
    nlohmann::json good = nlohmann::json::parse(BuiltinShopDataJson());
    ScriptableShopData::Tables tables;
    std::string error;
    // Fills the tables before any fault is tried, which gives the later checks something that a
    // refused document could damage.
    ASSERT_TRUE(ScriptableShopData::Parse(good.dump(), tables, error)) << error;
    EXPECT_EQ(tables.worlds.GetPrice(2), ScriptableShopData::Worlds()->GetPrice(2));
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        // A fragment that the error has to contain; the rest of the message is free to change.
        const char* reason;
    } cases[] = {
        {"a tab missing", [](nlohmann::json& d) { d.erase("effects"); }, "has no \"effects\" list"},
        {"a row too few", [](nlohmann::json& d) { d["holes"].erase(11); }, "holes: has 11 rows, not 12"},
        {"a row too many", [](nlohmann::json& d) { d["worlds"].push_back(d["worlds"][0]); }, "worlds: has 4 rows"},
        {"no name", [](nlohmann::json& d) { d["holes"][1].erase("name"); }, "holes row 1: no name"},
        {"a long name", [](nlohmann::json& d) { d["holes"][1]["name"] = std::string(65, 'x'); }, "longer than 64"},
        {"a currency of shells", [](nlohmann::json& d) { d["effects"][2]["currency"] = "shells"; }, "'shells'"},
        {"a currency that is a number", [](nlohmann::json& d) { d["effects"][2]["currency"] = 1; }, "currency"},
        {"a negative price", [](nlohmann::json& d) { d["worlds"][1]["price"] = -4; }, "price is not a whole"},
        {"a price past an int", [](nlohmann::json& d) { d["worlds"][1]["price"] = 3000000000LL; }, "price"},
        {"a colour that is no colour", [](nlohmann::json& d) { d["holes"][0]["color"] = "#zz0000"; }, "color"},
        {"an item that is a number", [](nlohmann::json& d) { d["holes"][0]["item"] = 5; }, "item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so faults do not pile up and hide one another.
        nlohmann::json doc = good;
        c.spoil(doc);
        // Cleared so that the message of the previous case cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(ScriptableShopData::Parse(doc.dump(), tables, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // For the case with a row too few, a parser that wrote as it read would leave 11 holes
        // here instead of 12.
        EXPECT_EQ(tables.holes.GetItemCount(), ShopManager::MAX_HOLE) << "the tables are left as they were";
    }
    error.clear();
    // The text is not JSON at all, so the fault is found before any list is looked at.
    EXPECT_FALSE(ScriptableShopData::Parse("{not json", tables, error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
}

TEST(ShopItems, AFirstStartOwnsAndChoosesItemZeroOfEveryTab) {
    // No purchase or choice is saved, just two zero balances, so whatever is owned here comes from
    // the defaults.
    Shop f;
    f.Build();
    for (Tab tab : {Tab::Hole, Tab::Effect, Tab::World}) {
        f.OpenTab(tab);
        int count = static_cast<int>(f.S()->Items(tab).size());
        EXPECT_EQ(count, tab == Tab::Hole ? 12 : 3);
        for (int id = 0; id < count; id++) {
            ItemShop* item = f.Item(tab, id);
            // Owned and chosen are shown by separate widgets: item 0 has the tick and no lock, and
            // the others the reverse.
            EXPECT_EQ(Shop::Shown(item->tick), id == 0) << static_cast<int>(tab) << " " << id;
            EXPECT_EQ(Shop::Shown(item->lockedItem), id != 0) << static_cast<int>(tab) << " " << id;
        }
        f.S()->OpenShop(false);
        // Time for the panel to slide out, so the next tab is opened from a closed shop.
        f.h.RunFor(0.5f);
    }
    EXPECT_EQ(f.HomeSkin(), "0(Clone)") << "the home hole wears skin 0";
}

// Each currency with a balance one short of the price and with exactly the price.
TEST(ShopItems, BuyingWithTooLittleAndWithEnoughOfEachCurrency) {
    struct Case {
        Tab tab;
        int id;
        Currency currency;
        int price;
    };
    // Hole 5 is tried with 299 coins and then with 300. The four rows cover a coin item and a gem
    // item, and both currencies on the World tab.
    for (Case c : {Case{Tab::Hole, 5, Currency::Coin, 300}, Case{Tab::Effect, 2, Currency::Gem, 25},
                   Case{Tab::World, 1, Currency::Coin, 1000}, Case{Tab::World, 2, Currency::Gem, 60}}) {
        bool coins = c.currency == Currency::Coin;
        for (int balance : {c.price - 1, c.price}) {
            // The other currency stays at 0, so a purchase charged to the wrong balance could not
            // go through unnoticed.
            Shop f(coins ? balance : 0, coins ? 0 : balance);
            f.Build();
            f.OpenTab(c.tab);
            ItemShop* item = f.Item(c.tab, c.id);
            ASSERT_NE(item, nullptr);
            Button* buy = coins ? item->btnBuy.Get() : item->btnBuyGem.Get();
            EXPECT_TRUE(Shop::Shown(coins ? item->btnBuy : item->btnBuyGem));
            EXPECT_FALSE(Shop::Shown(coins ? item->btnBuyGem : item->btnBuy));
            // The price carries the icon of the currency it is paid in.
            SpriteId icon = coins ? SpriteId::Coin : SpriteId::Gem;
            EXPECT_EQ((coins ? item->textPrice : item->textGemPrice)->text,
                      "<sprite=" + std::to_string(static_cast<int>(icon)) + "> " + std::to_string(c.price));
            // A balance equal to the price is enough; the boundary is inclusive.
            bool enough = balance >= c.price;
            EXPECT_EQ(buy->interactable, enough) << c.id << " with " << balance;
            // The button's click, even where it is disabled: the item's own check refuses it.
            if (coins)
                item->BuyItem();
            else
                item->BuyItemGem();
            // At the default 0.02 s a frame this is two seconds, which lets whatever the purchase
            // sets off settle before the checks.
            f.h.Step(100);
            EXPECT_EQ(item->IsOwned(), enough);
            // The balance was either the price or one less, so it ends at 0 after a sale and is
            // untouched after a refusal.
            EXPECT_EQ(f.h.prefs.GetInt(coins ? "COIN" : "GEM"), enough ? 0 : balance) << "never overdrawn";
            // A refused purchase must have no side effects: no ad request and no purchase sound.
            // The checks after this block hold for a sale, hence the continue.
            if (!enough) {
                EXPECT_TRUE(AdManager::Instance()->interstitialRequests.empty());
                EXPECT_EQ(MusicsManager::Get()->Count("Purchased"), 0);
                continue;
            }
            EXPECT_TRUE(Shop::Shown(item->tick)) << "bought is chosen";
            EXPECT_FALSE(Shop::Shown(item->lockedItem));
            EXPECT_FALSE(Shop::Shown(item->btnBuy));
            EXPECT_FALSE(Shop::Shown(item->btnBuyGem));
            EXPECT_FALSE(Shop::Shown(f.Item(c.tab, 0)->tick)) << "one chosen item per tab";
            // Comparing the whole list proves there was one request and no more, although the item
            // was both bought and chosen.
            EXPECT_EQ(AdManager::Instance()->interstitialRequests, std::vector<std::string>{"ItemShop"});
            EXPECT_EQ(MusicsManager::Get()->Count("Purchased"), 1);
            if (c.tab == Tab::Hole) {
                // The literal 5 stands for the one Hole row in the table above; another Hole row
                // would need c.id here.
                EXPECT_EQ(DataGame::GetCurrentHole(), 5);
                EXPECT_EQ(f.HomeSkin(), "5(Clone)");
            }
            if (c.tab == Tab::World) {
                EXPECT_EQ(DataGame::GetCurrentWorld(), c.id);
            }
            // A gem purchase logs the state of the same id in all three tabs. After buying effect
            // 2, hole 2 and world 2 must still read 0, which shows that the purchase did not spill
            // over to an item sharing the id.
            if (!coins) {
                std::string id = std::to_string(c.id);
                EXPECT_EQ(f.h.log.Count("Hole " + id + " is 0"), 1);
                EXPECT_EQ(f.h.log.Count("Effect " + id + " is " + (c.tab == Tab::Effect ? "1" : "0")), 1);
                EXPECT_EQ(f.h.log.Count("World " + id + " is " + (c.tab == Tab::World ? "1" : "0")), 1);
            }
        }
    }
}

TEST(ShopItems, AnItemNotForSaleShowsTheLockAndCannotBeBoughtOrChosen) {
    // Plenty of both currencies, so a refusal cannot be put down to the balance.
    Shop f(100000, 100000);
    f.Build();
    f.OpenTab(Tab::Hole);
    ItemShop* item = f.Item(Tab::Hole, 11);
    ASSERT_EQ(item->currency, Currency::None);
    EXPECT_TRUE(Shop::Shown(item->btnLock));
    EXPECT_TRUE(Shop::Shown(item->lockedItem));
    EXPECT_FALSE(Shop::Shown(item->btnBuy));
    EXPECT_FALSE(Shop::Shown(item->btnBuyGem));
    // The handlers are called directly because both buy buttons are hidden. The item has to refuse
    // by itself, whatever the screen shows.
    item->BuyItem();
    item->BuyItemGem();
    // Choosing goes through ownership as well: the click leaves hole 0 chosen.
    item->btnChoose->onClick.Invoke();
    EXPECT_FALSE(item->IsOwned());
    EXPECT_EQ(DataGame::GetCurrentHole(), 0);
    EXPECT_EQ(f.h.prefs.GetInt("COIN"), 100000);
    EXPECT_EQ(f.h.prefs.GetInt("GEM"), 100000);
    EXPECT_TRUE(AdManager::Instance()->interstitialRequests.empty());
}

TEST(ShopItems, ChoosingAnOwnedWorldSavesItAndChangesTheHomeModelAndTheObstaclePool) {
    Shop f;
    // Ownership is saved under a key made of the tab and the id. It is written before Build so the
    // items start out owned.
    f.h.prefs.SetInt("WORLD_BUY_1", 1);
    f.h.prefs.SetInt("EFFECT_BUY_2", 1);
    f.Build();
    EXPECT_EQ(f.HomeWorld(), "0(Clone)");
    f.OpenTab(Tab::World);
    ItemShop* world = f.Item(Tab::World, 1);
    EXPECT_FALSE(Shop::Shown(world->lockedItem)) << "owned";
    EXPECT_FALSE(Shop::Shown(world->tick)) << "not chosen yet";
    world->btnChoose->onClick.Invoke();
    // One frame for the home scene to swap its model before it is looked at.
    f.h.Step(1);
    EXPECT_EQ(f.h.prefs.GetInt("WORLD"), 1);
    EXPECT_EQ(f.h.log.Count("<color=4f252f> Set world 1</color>"), 1);
    EXPECT_TRUE(Shop::Shown(world->tick));
    EXPECT_FALSE(Shop::Shown(f.Item(Tab::World, 0)->tick));
    EXPECT_EQ(f.HomeWorld(), "1(Clone)") << "the home shows the island";
    ASSERT_NE(HoleGameResources::GetPoolingObstacle(), nullptr);
    // The chosen world's id is part of the path, so world 1 brings its own set of obstacles.
    EXPECT_EQ(HoleGameResources::GetPoolingObstacle()->path, "PoolingObstacles/1/PoolingObstacles");

    // Switches tabs without closing the shop, to show that a choice on one tab leaves the other's
    // saved value alone.
    f.S()->btnEffect->onClick.Invoke();
    f.Item(Tab::Effect, 2)->btnChoose->onClick.Invoke();
    EXPECT_EQ(f.h.prefs.GetInt("EFFECT"), 2);
    EXPECT_EQ(f.h.prefs.GetInt("WORLD"), 1) << "each tab keeps its own choice";
    // One request for each of the two choices; opening the shop and switching tabs add none.
    EXPECT_EQ(AdManager::Instance()->interstitialRequests.size(), 2u);
}

TEST(ShopScreen, OpensOnceSlidesOutAndReopensOnTheHoleTab) {
    Shop f;
    f.Build();
    EXPECT_FALSE(f.S()->GetGameObject()->IsActiveSelf()) << "starts closed";
    ShopManager::Open();
    // Long enough for the panel to finish sliding in, so its position can be checked against its
    // resting place.
    f.h.RunFor(0.3f);
    ASSERT_TRUE(f.S()->GetGameObject()->IsActiveSelf());
    EXPECT_NEAR(f.S()->panelShop->GetLocalPosition().x, 0.0f, 0.01f);
    f.S()->btnWorld->onClick.Invoke();
    EXPECT_EQ(f.S()->_shopType, Tab::World);
    EXPECT_TRUE(Shop::Shown(f.S()->worldView));
    EXPECT_FALSE(Shop::Shown(f.S()->holeView));
    // The open tab's label is white, while the Hole label, no longer selected, goes to the blue.
    EXPECT_EQ(f.S()->textWorld->color, (Vector4{1, 1, 1, 1}));
    EXPECT_EQ(f.S()->textHole->color, ShopManager::BLUE);
    // World is selected at this point, so a second open that reset the shop would show up as a
    // jump back to Hole.
    ShopManager::Open();
    f.h.RunFor(0.3f);
    EXPECT_EQ(f.S()->_shopType, Tab::World) << "opening an open shop does nothing";
    f.S()->OpenShop(false);
    // The object is switched off by the end of the slide, so the check has to wait for it.
    f.h.RunFor(0.3f);
    EXPECT_FALSE(f.S()->GetGameObject()->IsActiveSelf());
    ShopManager::Open();
    f.h.RunFor(0.3f);
    // The World tab picked earlier is forgotten once the shop has been closed.
    EXPECT_EQ(f.S()->_shopType, Tab::Hole);
    EXPECT_TRUE(Shop::Shown(f.S()->holeView));
    EXPECT_NEAR(f.S()->panelShop->GetLocalPosition().x, 0.0f, 0.01f) << "the panel comes back to its place";
}

namespace {
// Reads x alone, which is enough to follow the pop; the checks of the final size compare all three
// axes.
float CardScale(ItemShop* item) {
    return item->GetTransform()->GetLocalScale().x;
}
} // namespace

// Sampled every hundredth of a second from the moment the tabs are filled, hole item i shows at
// frame k + 5i the size item 0 showed at frame k: the same pop, 0.05 s x i later.
TEST(ShopPopIn, EachItemPopsTheSameWayAFixedStaggerAfterThePreviousOne) {
    Shop f(0, 0, 0.01f);
    // No frame has run yet, so sample 0 below is the size the cards were given when the tabs were
    // filled.
    f.Build(0);
    const int stagger = 5; // frames in APPEAR_STAGGER
    // Ties the frame count to the shop's own constant: 5 frames of 0.01 s are 0.05 s. If the
    // constant changes, the test stops here and does not compare the wrong frames.
    ASSERT_FLOAT_EQ(ShopManager::APPEAR_STAGGER, 0.01f * stagger);
    std::vector<std::vector<float>> scales(ShopManager::MAX_HOLE);
    // Each pass samples before it steps, so index k holds the size after k frames. There are 101
    // samples for each item.
    for (int frame = 0; frame <= 100; frame++) {
        for (int id = 0; id < ShopManager::MAX_HOLE; id++)
            scales[id].push_back(CardScale(f.Item(Tab::Hole, id)));
        f.h.Step(1);
    }
    const std::vector<float>& first = scales[0];
    EXPECT_LT(first[0], 0.5f) << "small at once";
    EXPECT_GT(first[1], first[0]) << "item 0 starts at once";
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 1.0f) << "overshoots";
    // The last item, 11, lags by 55 frames, so its samples 55 to 100 are compared with frames 0 to
    // 45 of item 0. The bound on k keeps the index inside the samples taken.
    for (int id = 1; id < ShopManager::MAX_HOLE; id++)
        for (int k = 0; k + stagger * id < static_cast<int>(first.size()); k++)
            EXPECT_NEAR(scales[id][k + stagger * id], first[k], 1e-3f) << "item " << id << " frame " << k;
    // Lets the latest pops finish. The comparison after it is exact, so a pop that stopped just
    // short of 1 would fail.
    f.h.RunFor(1.0f);
    for (Tab tab : {Tab::Hole, Tab::Effect, Tab::World})
        for (ItemShop* item : f.S()->Items(tab))
            EXPECT_EQ(item->GetTransform()->GetLocalScale(), Vector3(1.0f)) << static_cast<int>(tab) << " " << item->id;
}

// Whatever the player does while the items pop, each ends at exactly its full size, and opening a
// tab afterwards leaves it there.
TEST(ShopPopIn, ItemsEndAtFullSizeWhateverHappensDuringThePop) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture and have to work through
        // the manager they are given.
        void (*during)(ShopManager*);
    };
    for (Case c : {Case{"open the shop", [](ShopManager* s) { s->OpenShop(true); }},
                   Case{"open and switch tabs",
                        [](ShopManager* s) {
                            s->OpenShop(true);
                            // Both clicks fall in the same frame, so the Hole tab is left and
                            // shown again while its cards are still growing.
                            s->btnEffect->onClick.Invoke();
                            s->btnHole->onClick.Invoke();
                        }},
                   Case{"open and close",
                        [](ShopManager* s) {
                            s->OpenShop(true);
                            // Closes in the frame that opened, with the pops still running.
                            s->OpenShop(false);
                        }},
                   Case{"fill the tabs again", [](ShopManager* s) {
                            // Fills tabs whose cards are already popping, so a second pop meets an
                            // unfinished first one.
                            s->InitShopHole();
                            s->InitShopEffect();
                            s->InitShopWorld();
                        }}}) {
        Shop f;
        f.Build();
        f.h.RunFor(0.2f);
        // About 0.24 s have passed since the build and item 8 waits 0.4 s for its turn. This
        // guards the premise: with the pop already over, the case would prove nothing.
        ASSERT_LT(CardScale(f.Item(Tab::Hole, 8)), 1.0f) << "still popping";
        c.during(f.S());
        // The last hole starts 0.55 s after a fill, so this covers even the case that fills the
        // tabs again.
        f.h.RunFor(1.5f);
        for (Tab tab : {Tab::World, Tab::Effect, Tab::Hole}) {
            f.OpenTab(tab);
            f.h.RunFor(0.5f);
            for (ItemShop* item : f.S()->Items(tab))
                EXPECT_EQ(item->GetTransform()->GetLocalScale(), Vector3(1.0f))
                    << c.what << ": tab " << static_cast<int>(tab) << " item " << item->id;
        }
    }
}

// A tap on a card still growing reaches its choose button.
TEST(ShopPopIn, AnItemCanBeChosenWhileItPops) {
    Shop f;
    // Marks hole 8 as owned ahead of Build; an item that is not owned would ignore the tap.
    DataGame::SetHoleBuy(8, 1);
    // The other tests invoke onClick directly. This one sends real pointer events, so the UI
    // system has to be installed to turn them into a click.
    UiSystem::Install(f.h.engine);
    f.Build();
    ShopManager::Open();
    f.h.RunFor(0.4f); // the panel is in; item 8 waits 0.4 s for its turn
    ItemShop* item = f.Item(Tab::Hole, 8);
    // The two bounds that follow make sure the tap lands during the pop, neither before it nor
    // after it.
    float scale = CardScale(item);
    EXPECT_GT(scale, 0.3f);
    EXPECT_LT(scale, 0.9f) << "mid-pop";
    Vector2 centre = item->GetComponent<RectTransform>()->GetScreenRect().Center();
    // Press and release go to the same point in separate frames, as a real tap would.
    Input::Queue(InputEvent::Pointer(InputEvent::Type::PointerDown, 0, centre));
    f.h.Step(1);
    Input::Queue(InputEvent::Pointer(InputEvent::Type::PointerUp, 0, centre));
    f.h.Step(1);
    // Input is reached through static calls, so it is cleared here and nothing of the tap is left
    // queued.
    Input::Reset();
    f.h.Step(1);
    EXPECT_EQ(DataGame::GetCurrentHole(), 8);
    EXPECT_TRUE(Shop::Shown(item->tick));
    EXPECT_EQ(f.HomeSkin(), "8(Clone)");
}

// An item bought once is owned: asked to sell it again, the shop takes nothing, whichever currency
// it sells for (hole 5 for 300 coins, effect 2 for 25 gems).
TEST(ShopItems, AnOwnedItemIsNotSoldAgain) {
    struct Case {
        Tab tab;
        int id;
        bool coins;
        int price;
    };
    for (Case c : {Case{Tab::Hole, 5, true, 300}, Case{Tab::Effect, 2, false, 25}}) {
        SCOPED_TRACE(c.id);
        // 1000 leaves 700 coins or 975 gems after the first sale, enough for a second one. Only
        // ownership can be the reason for the refusal.
        Shop f(c.coins ? 1000 : 0, c.coins ? 0 : 1000);
        f.Build();
        f.OpenTab(c.tab);
        ItemShop* item = f.Item(c.tab, c.id);
        ASSERT_NE(item, nullptr);
        // Calls the item's handler and not its button, which is hidden once the item is owned.
        auto buy = [&] { c.coins ? item->BuyItem() : item->BuyItemGem(); };
        buy();
        f.h.Step(100);
        // Asserted, since the second purchase tests nothing unless the first went through.
        ASSERT_TRUE(item->IsOwned());
        const char* key = c.coins ? "COIN" : "GEM";
        ASSERT_EQ(f.h.prefs.GetInt(key), 1000 - c.price);
        buy();
        f.h.Step(100);
        EXPECT_EQ(f.h.prefs.GetInt(key), 1000 - c.price) << "the balance stays as it was";
        // The count stays at the one sound of the first sale, so the refusal is silent too.
        EXPECT_EQ(MusicsManager::Get()->Count("Purchased"), 1);
    }
}
