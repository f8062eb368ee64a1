// The home screen and its shop laid out on phones upright and on their side, from 360x640 to
// 1920x1080, and after the window changes shape under them (F11 both ways, a resize): the banner
// keeps a phone banner's height and covers nothing the player presses, no button is cut or lies
// over another, the carousel, the upgrade cards and Play stand apart, and every word fits its box.
#include "../home/HomeFixture.h"
#include "LayoutAudit.h"
#include "content/services/ServiceScreens.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "screens/freegems/CountDownFreeGem.h"
#include "screens/home/HomeBackKey.h"
#include "screens/settings/SettingManager.h"
#include "screens/shop/ShopManager.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/save/DataGame.h"

#include <ostream>
#include <string>

using namespace LayoutAudit;

namespace {

struct Size {
    int width, height;
};
std::string Name(Size s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}
// A failing case names its size, not the bytes of the struct.
void PrintTo(Size s, std::ostream* out) {
    *out << Name(s);
}
constexpr Size SIZES[] = {{360, 640}, {720, 1280}, {1080, 2400}, {1000, 560}, {1080, 608}, {1280, 720}, {1920, 1080}};

class HomeLayout : public HomeFixture {
public:
    ~HomeLayout() override { Resize({720, 1280}); }
    static void Resize(Size s) {
        Screen::width = s.width;
        Screen::height = s.height;
    }
    void Open(Size s) {
        Resize(s);
        UiSystem::Install(h.engine); // lays the screens out each frame, as in the game
        overlay = ServiceScreens::BuildAdOverlay();
        OpenHome();
        LocalAdNetwork::Instance()->LoadBanner();
        LocalAdNetwork::Instance()->DisplayBanner();
        Settle();
    }
    GameObject* Banner() const { return overlay->GetTransform()->Find("Banner")->GetGameObject(); }
    GameObject* Canvas() const { return Home()->GetGameObject(); }

    // What the home screen shows in the current mode, at the current size.
    void Check(const std::string& where) {
        ASSERT_TRUE(Shown(Banner())) << where;
        Rect banner = ScreenRect(Banner());
        // A phone's banner is about a twelfth of the screen's height at most, whatever the shape.
        EXPECT_LE(banner.height, 0.10f * Screen::height) << where << ": the banner is " << banner.height << " high";
        EXPECT_GE(banner.height, 0.04f * Screen::height) << where;
        ButtonsOnScreenAndApart(Canvas(), where);
        TextsFit(Canvas(), where);
        GameObject* title = FindChildNamed(Canvas(), "TitleRibbon");
        for (Button* b : ShownUnder<Button>(Canvas())) {
            EXPECT_FALSE(Overlap(ScreenRect(b->GetGameObject()), banner))
                << where << ": the banner covers " << PathOf(b->GetGameObject());
            if (Shown(title)) {
                EXPECT_FALSE(Overlap(ScreenRect(b->GetGameObject()), ScreenRect(title)))
                    << where << ": the title's plate over " << PathOf(b->GetGameObject());
            }
        }
        Rect carousel = ScreenRect(Home()->content->GetTransform()->GetParent()->GetGameObject());
        EXPECT_TRUE(OnScreen(carousel)) << where;
        EXPECT_FALSE(Overlap(carousel, banner)) << where << ": the banner covers the carousel";
        if (Shown(Panel()->GetGameObject())) {
            Rect cards = ScreenRect(Panel()->GetGameObject());
            EXPECT_TRUE(OnScreen(cards)) << where;
            EXPECT_FALSE(Overlap(cards, carousel)) << where << ": the upgrade cards over the carousel";
            EXPECT_FALSE(Overlap(cards, banner)) << where;
        }
    }

    GameObject* overlay = nullptr;
};

} // namespace

class HomeAtSize : public HomeLayout, public ::testing::WithParamInterface<Size> {};

TEST_P(HomeAtSize, InBothModes) {
    Size s = GetParam();
    Open(s);
    std::string where = Name(s);
    Check(where + " Single");
    Home()->btnRight->onClick.Invoke();
    Settle();
    Check(where + " Battle");
}

INSTANTIATE_TEST_SUITE_P(Sizes, HomeAtSize, ::testing::ValuesIn(SIZES),
                         [](const ::testing::TestParamInfo<Size>& info) { return Name(info.param); });

// Each of the home screen's dialogs, opened alone over it: the settings, the question to quit, the
// message panels and the free-gem notices read whole and keep their words off their buttons.
TEST_P(HomeAtSize, EachDialogReadsWhole) {
    Size s = GetParam();
    Open(s);
    std::vector<GameObject*> dialogs{FindObjectOfType<SettingManager>(true)->dialog.Get(),
                                     Home()->GetComponent<HomeBackKey>()->quitDialog.Get(),
                                     Home()->panelNoInternet.Get(), Home()->panelLoadingAds.Get()};
    CountDownFreeGem* gems = FindObjectOfType<CountDownFreeGem>(true);
    ASSERT_NE(gems, nullptr);
    dialogs.push_back(gems->panelNoInternet.Get());
    dialogs.push_back(gems->panelLoadingAds.Get());
    for (GameObject* dialog : dialogs) {
        ASSERT_NE(dialog, nullptr);
        dialog->SetActive(true);
        Step(1);
        DialogReads(dialog, Name(s) + " " + PathOf(dialog));
        dialog->SetActive(false);
    }
}

// The window changes shape under the open home screen: it is laid out again for the new shape.
TEST_F(HomeLayout, FullScreenBothWaysAndAResizeLayTheScreenOutAgain) {
    Open({720, 1280});
    Check("720x1280");
    for (Size s : {Size{1920, 1080}, Size{720, 1280}, Size{1000, 560}, Size{360, 640}}) {
        Resize(s);
        Step(2);
        Check("after a change to " + Name(s));
    }
}

// The shop over the home screen: its items scroll above the banner and the balance is in sight.
class ShopAtSize : public HomeLayout, public ::testing::WithParamInterface<Size> {};

TEST_P(ShopAtSize, ScrollsAboveTheBannerAndShowsTheBalance) {
    Size s = GetParam();
    Open(s);
    std::string where = Name(s);
    Home()->OpenShop(true);
    Settle();
    ShopManager* shop = ShopManager::instance.Get();
    ASSERT_NE(shop, nullptr);
    Rect banner = ScreenRect(Banner());
    GameObject* page = shop->holeView.Get();
    Rect view = ScreenRect(page);
    EXPECT_FALSE(Overlap(view, banner)) << where << ": the item window " << Describe(view)
                                        << " reaches under the banner " << Describe(banner) << " panel "
                                        << Describe(ScreenRect(shop->panelShop->GetGameObject()));
    EXPECT_TRUE(OnScreen(view)) << where;
    ButtonsOnScreenAndApart(shop->GetGameObject(), where + " shop");
    // The coin and gem balances stand over the shop, outside its window of items.
    for (const char* counter : {"Coin", "Gem"}) {
        GameObject* go = FindChildNamed(Canvas(), counter);
        ASSERT_NE(go, nullptr) << counter;
        EXPECT_TRUE(Shown(go)) << where << ": " << counter << " hidden in the shop";
        EXPECT_FALSE(Overlap(ScreenRect(go), ScreenRect(shop->panelShop->GetGameObject())))
            << where << ": " << counter << " behind the shop";
    }
    // The last item can be scrolled into the window, and its buy button pressed there.
    auto* scroll = page->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr) << where << ": the items do not scroll";
    Transform* items = shop->itemHoleList.Get();
    ASSERT_GT(items->GetChildCount(), 0);
    GameObject* last = items->GetChild(items->GetChildCount() - 1)->GetGameObject();
    scroll->ScrollBy({0.0f, static_cast<float>(Screen::height) * 4.0f});
    Step(1);
    Rect lastRect = ScreenRect(last);
    EXPECT_GE(lastRect.y, view.y - 1.0f) << where << ": the last item stays below the window";
    EXPECT_LE(lastRect.y + lastRect.height, view.y + view.height + 1.0f) << where;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopAtSize, ::testing::ValuesIn(SIZES),
                         [](const ::testing::TestParamInfo<Size>& info) { return Name(info.param); });

// Bought levels lengthen the upgrade names ("Fortress + 12"): they stay on one line above the pips.
TEST_F(HomeLayout, UpgradeNamesWithTheirLevelsFitAboveThePips) {
    DataGame::SetSizeUp(3);
    DataGame::SetSpeed(7);
    DataGame::SetPower(12);
    Open({360, 640});
    Check("360x640 with levels");
    for (UpgradeType type : {UpgradeType::SizeUp, UpgradeType::Speed, UpgradeType::FortressPower}) {
        Text* name = Item(type)->txtName.Get();
        EXPECT_NE(name->text.find(" + "), std::string::npos) << name->text;
        EXPECT_EQ(name->Layout().lineCount, 1) << name->text;
    }
}
