/*
 * Drives the ad facade over a local ad network and checks which ads get through, what callers are
 * told and what is forwarded to the network. A test sets its conditions on the fixture, calls the
 * facade, runs the engine so that loads, shows and closes can happen, then reads the network's
 * records. Two times are in play: RunFor steps the engine, which brings retries and callbacks,
 * while Advance alone moves the clock behind the capping time. Conditions that must hold from the
 * first load are set before the first Ads() call, because that call runs Init, which already asks
 * for a banner and an interstitial.
 */
#include "AdsFixture.h"
#include "services/ads/GDPRPopup.h"
#include "services/save/DataManager.h"

TEST(AdFacade, TheRemoteSwitchOffStopsVideosInterstitialsAndBannerToggling) {
    AdsFixture f;
    f.Remote(R"({"isturnonads":false})");
    AdManager* ads = f.Ads();
    EXPECT_TRUE(f.net->IsBannerLoaded());
    EXPECT_FALSE(f.net->IsBannerVisible()) << "a loaded banner stays hidden while ads are off";
    int calls = 0;
    ads->ShowRewardedVideo("AddTime", [&](ShowResult) { calls++; });
    // Two seconds of frames give a late callback the chance to arrive and be counted.
    f.h.RunFor(2.0f);
    EXPECT_EQ(calls, 0) << "no callback at all";
    EXPECT_FALSE(f.InterstitialShown("EndGame"));
    ads->ToggleBanner(true);
    EXPECT_FALSE(f.net->IsBannerVisible());
    EXPECT_TRUE(f.net->shownPlacements.empty());
}

TEST(AdFacade, TheNoAdsFlagStopsInterstitialsAndTheBannerButNotRewardedVideos) {
    AdsFixture f;
    AdManager* ads = f.Ads();
    EXPECT_TRUE(f.net->IsBannerVisible());
    // Set only after Init, so that a banner is already on screen and hiding it can be tested apart
    // from showing it.
    DataManager::SetIsNoAds(true);
    ads->ToggleBanner(false);
    EXPECT_FALSE(f.net->IsBannerVisible()) << "the banner on screen can be hidden after the purchase";
    ads->ToggleBanner(true);
    EXPECT_FALSE(f.net->IsBannerVisible());
    // Goes straight to the network, past ToggleBanner, so the flag must also be respected when a
    // load completes.
    f.net->LoadBanner();
    EXPECT_FALSE(f.net->IsBannerVisible()) << "a banner that finishes loading stays hidden";
    EXPECT_FALSE(f.InterstitialShown("EndGame"));
    std::vector<ShowResult> results;
    ads->ShowRewardedVideo("Bigger", [&](ShowResult r) { results.push_back(r); });
    f.h.RunFor(1.0f);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
}

TEST(AdFacade, InterstitialsAreCappedFromTheLastCloseAndTheFirstIsNeverHeldBack) {
    AdsFixture f;
    f.Ads();
    EXPECT_TRUE(f.InterstitialShown("EndGame")) << "the first one right after start";
    // The field after counts from the previous step, not from the last close, so refused attempts
    // add up: 10 and 14 seconds are refused, 15 passes and its close restarts the count, 14.9 is
    // refused, and 34.9 passes.
    struct Step {
        double after;
        bool shown;
    };
    // 15 seconds by default; an elapsed time equal to the capping time passes.
    for (Step s : {Step{10, false}, Step{4, false}, Step{1, true}, Step{14.9, false}, Step{20, true}}) {
        // Only this moves the capping clock; the second of frames inside InterstitialShown adds
        // nothing to it, which keeps the sums exact.
        f.Advance(s.after);
        EXPECT_EQ(f.InterstitialShown("HalfTime"), s.shown) << "after " << s.after;
    }
    EXPECT_TRUE(f.h.log.Contains("Ads-script: I got InterstitialAdClosedEvent"));
}

TEST(AdFacade, TheRemoteCappingTimeAndARewardedCloseHoldTheNextInterstitialBack) {
    AdsFixture f;
    f.Remote(R"({"cappingtimeinter":"30"})");
    AdManager* ads = f.Ads();
    // No interstitial has been shown yet, and a first one is not held back, so only the video's
    // close can cause the refusal below. With the limit at 30, 20 seconds are too few and 20 + 10
    // just suffice.
    ads->ShowRewardedVideo("FreeGem", nullptr);
    f.h.RunFor(1.0f);
    f.Advance(20);
    EXPECT_FALSE(f.InterstitialShown("ItemShop")) << "the video's close restarted the clock";
    f.Advance(10);
    EXPECT_TRUE(f.InterstitialShown("ItemShop"));
}

TEST(AdFacade, RewardedVideosReportHowTheyEnded) {
    // One row: whether the network has a video, how it would end, what the callback must receive
    // and which line must be logged. Skipped logs the same line as Finished, so only the
    // callback's result tells them apart. The row without a video keeps the outcome Finished, so
    // that its Failed can come only from the missing video.
    struct Case {
        bool fill;
        ShowResult outcome;
        ShowResult reported;
        const char* line;
    };
    for (Case c :
         {Case{true, ShowResult::Finished, ShowResult::Finished, "<color=green>Show Video Reward</color>"},
          Case{true, ShowResult::Skipped, ShowResult::Skipped, "<color=green>Show Video Reward</color>"},
          Case{true, ShowResult::Failed, ShowResult::Failed, "Ads-script: I got RewardedVideoAdShowFailedEvent"},
          Case{false, ShowResult::Finished, ShowResult::Failed, "<color=green>ShowRewardedAdFailed</color>"}}) {
        AdsFixture f;
        AdManager* ads = f.Ads();
        f.net->rewardedFill = c.fill;
        f.net->headlessOutcome = c.outcome;
        std::vector<ShowResult> results;
        ads->ShowRewardedVideo("Upgrade", [&](ShowResult r) { results.push_back(r); });
        f.h.RunFor(1.0f);
        // Comparing the whole list also proves that the callback ran exactly once.
        EXPECT_EQ(results, std::vector<ShowResult>{c.reported}) << static_cast<int>(c.outcome) << c.fill;
        EXPECT_TRUE(f.h.log.Contains(c.line)) << c.line;
    }
}

TEST(AdFacade, AShownVideoIsReportedToAnalyticsWithItsPlacementAndRevenue) {
    AdsFixture f;
    UserLogServer::LogServer().InitComplete(true);
    f.Ads()->ShowRewardedVideo("SingleBonusCoin", nullptr);
    f.h.RunFor(1.0f);
    std::vector<std::string> names;
    for (auto& r : EventOutbox::Current().Waiting(100))
        names.push_back(r.value("name", r.value("kind", "")));
    // The order and the repeated last entry both count: a missing, extra or swapped record fails.
    EXPECT_EQ(names, (std::vector<std::string>{"ad_impression_ironsource", "ad_revenue", "monetize_show_video_reward",
                                               "rewarded_video_show", "rewarded_video_show"}));
}

TEST(AdFacade, AFailingBannerIsLoadedAgainEverySecondUntilItLoads) {
    AdsFixture f;
    f.net->bannerFill = false;
    f.Ads();
    EXPECT_EQ(f.net->bannerLoads, 1);
    // The extra 0.02 seconds put each check just past a retry: 1.02, 2.02 and 3.02 seconds find 2,
    // 3 and 4 loads.
    f.h.RunFor(1.02f);
    EXPECT_EQ(f.net->bannerLoads, 2);
    f.h.RunFor(1.0f);
    EXPECT_EQ(f.net->bannerLoads, 3);
    // Two lines against three loads: the first load came from Init, not from a retry.
    EXPECT_EQ(f.h.log.Count("Banner Ad Load Failed. Try again after 1s"), 2);
    f.net->bannerFill = true;
    f.h.RunFor(1.0f);
    EXPECT_EQ(f.net->bannerLoads, 4);
    EXPECT_TRUE(f.net->IsBannerVisible());
    f.h.RunFor(3.0f);
    EXPECT_EQ(f.net->bannerLoads, 4) << "the first success stops the retries";
}

TEST(AdFacade, AnInterstitialThatFailsToLoadIsRetriedAfterFiveSeconds) {
    AdsFixture f;
    f.net->interstitialFill = false;
    AdManager* ads = f.Ads();
    EXPECT_EQ(f.net->interstitialLoads, 1);
    // The checks lie on both sides of the retry, at 4.9 and 5.1 seconds.
    f.h.RunFor(4.9f);
    EXPECT_EQ(f.net->interstitialLoads, 1);
    f.h.RunFor(0.2f);
    EXPECT_EQ(f.net->interstitialLoads, 2);
    ads->ShowInterstitial("EndGame");
    EXPECT_EQ(f.net->interstitialLoads, 3) << "not ready: a load is asked for instead";
    EXPECT_TRUE(f.net->shownPlacements.empty());
    EXPECT_FALSE(AdmobAppOpenService::Instance()->CanShow) << "until the next close of a full-screen ad";
}

TEST(AdFacade, PauseAndConsentAreForwardedToTheAdService) {
    AdsFixture f;
    f.Ads();
    f.h.engine.SendApplicationPause(true);
    EXPECT_TRUE(f.net->paused);
    EXPECT_TRUE(f.h.log.Contains("Ads-script: OnApplicationPause = True"));
    f.h.engine.SendApplicationPause(false);
    EXPECT_FALSE(f.net->paused);
    // SetConsent takes the choice from the saved value, so the value is written before each call:
    // 0 refuses and 1 agrees.
    f.h.prefs.SetInt("IronSource_Consent", 0);
    f.Ads()->SetConsent();
    EXPECT_FALSE(f.net->consent);
    f.h.prefs.SetInt("IronSource_Consent", 1);
    f.Ads()->SetConsent();
    EXPECT_TRUE(f.net->consent);
    EXPECT_TRUE(f.net->integrationValidated) << "validated once the service reported its start";
    EXPECT_FALSE(f.net->adaptersDebug);
    EXPECT_EQ(f.net->adUnits, (std::vector<std::string>{"REWARDED_VIDEO", "INTERSTITIAL", "BANNER"}));
}

TEST(AdFacade, TheConsentPopupPassesTheChoiceAndHides) {
    AdsFixture f;
    auto* popup = f.h.Create("Consent")->AddComponent<GDPRPopup>();
    popup->OnClikNoAgree();
    EXPECT_FALSE(f.net->consent);
    EXPECT_FALSE(popup->GetGameObject()->IsActiveSelf());
    // The first choice hid the popup; unless it is shown again, the last check would hold without
    // OnClickAgree hiding anything.
    popup->GetGameObject()->SetActive(true);
    popup->OnClickAgree();
    EXPECT_TRUE(f.net->consent);
    EXPECT_FALSE(popup->GetGameObject()->IsActiveSelf());
}
