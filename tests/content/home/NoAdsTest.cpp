// NO ADS keeps its word: the banner goes at the press, and with the flag saved a later start of the
// game shows no banner, interstitial or app-open ad; rewarded videos, the player's own choice, stay.
#include "HomeFixture.h"
#include "engine/platform/AppEvents.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/ads/AdmobAppOpenService.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/ads/LocalAppOpenNetwork.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/EventOutbox.h"
#include "services/analytics/UserLogServer.h"
#include "services/remoteconfig/MerrowRemoteConfig.h"
#include "services/save/DataManager.h"
#include "services/startup/AppConfig.h"
#include "services/startup/ApplicationStart.h"
#include "services/util/MainThreadDispatcher.h"
#include "support/TempFolder.h"

namespace {
// One start of the game on the saved state at `path`: the services as start-up makes them, the
// start-up loader, then the home screen.
struct Launch : HomeFixture {
    explicit Launch(const std::string& path) {
        PlayerPrefs::Use(std::make_unique<PrefsStore>(path));
        MainThreadDispatcher::Clear();
        MerrowRemoteConfig::Reset();
        UserLogServer::Reset();
        AnalyticsPlatform::Reset();
        EventOutbox::Open(OutboxSettings{});
        AppConfig::Reset();
        ApplicationStart::OnStartBeforeSceneLoad();
        SceneManager::LoadScene(0);
    }
    ~Launch() override {
        EventOutbox::Close();
        UserLogServer::Reset();
        MerrowRemoteConfig::Reset();
    }
    void TestBody() override {}
    bool AtHome() {
        return StepUntil([this] { return Home() != nullptr; }, 2000);
    }
    int AppOpenShows() const {
        int n = 0;
        for (const LogEntry& e : h.log.Entries())
            n += e.message == "Displayed app open ad";
        return n;
    }
};
} // namespace

TEST(NoAds, ThePressHidesTheBannerAndALaterStartShowsNoBannerInterstitialOrAppOpenAd) {
    TempFolder folder;
    const std::string path = (folder.path / "save.db").string();
    {
        Launch first(path);
        ASSERT_TRUE(first.AtHome());
        first.Step(120);
        LocalAdNetwork* net = LocalAdNetwork::Instance();
        ASSERT_TRUE(net->IsBannerVisible()) << "before the purchase the home screen has its banner";
        ASSERT_TRUE(first.Shown(first.Home()->btnNoAds->GetGameObject()));
        first.Home()->btnNoAds->onClick.Invoke();
        first.Step(1);
        EXPECT_FALSE(net->IsBannerVisible()) << "the banner goes at once";
        EXPECT_FALSE(first.Home()->btnNoAds->GetGameObject()->IsActiveSelf());
    }
    {
        Launch again(path);
        EXPECT_TRUE(DataManager::IsNoAds()) << "the flag was saved in the file";
        ASSERT_TRUE(again.AtHome());
        again.Step(240);
        LocalAdNetwork* net = LocalAdNetwork::Instance();
        EXPECT_FALSE(net->IsBannerVisible());
        EXPECT_FALSE(again.Home()->btnNoAds->GetGameObject()->IsActiveSelf()) << "nothing left to buy";
        // Back from another app: no app-open ad.
        AppEvents::StateChanged().Emit(AppState::Background);
        AppEvents::StateChanged().Emit(AppState::Foreground);
        again.Step(120);
        EXPECT_EQ(again.AppOpenShows(), 0);
        EXPECT_EQ(LocalAppOpenNetwork::Instance()->Current(), nullptr);
        // The end of a match asks for an interstitial: none plays.
        size_t shown = net->shownPlacements.size();
        AdManager::Instance()->ShowInterstitial("EndGame");
        again.Step(5);
        EXPECT_EQ(net->shownPlacements.size(), shown);
        // A rewarded video the player asks for still plays.
        ShowResult result = ShowResult::Skipped;
        AdManager::Instance()->ShowRewardedVideo("FreeGem", [&](ShowResult r) { result = r; });
        again.h.RunFor(1.0f);
        EXPECT_EQ(result, ShowResult::Finished);
    }
}
