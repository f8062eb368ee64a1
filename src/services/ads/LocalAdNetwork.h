#pragma once

#include "engine/core/Signal.h"
#include "services/ads/AdError.h"
#include "services/ads/ImpressionData.h"
#include "services/ads/ShowResult.h"
#include "services/startup/Singleton.h"

#include <string>
#include <vector>

// The ad-mediation service of this game: a local ad network with no server. Its ads are drawn by the
// game itself when a view is attached (a full-screen card for rewarded videos and interstitials, a strip
// for the banner); without one (headless runs) a shown ad plays for `headlessSeconds` of real time and
// ends as `headlessOutcome` says. Whether each format fills, and what a headless video ends in, are
// settable for tests and from the development panel. Events are delivered on the main thread.
class LocalAdNetwork : public Singleton<LocalAdNetwork> {
public:
    enum class Showing { None, Rewarded, Interstitial };

    // Settings.
    bool rewardedFill = true;
    bool interstitialFill = true;
    bool bannerFill = true;
    ShowResult headlessOutcome = ShowResult::Finished; // Skipped: closed early; Failed: the show fails
    float headlessSeconds = 0.5f;
    float videoSeconds = 5.0f;             // a rewarded video's countdown on screen
    float interstitialCloseSeconds = 2.0f; // an interstitial can be closed after this long
    double revenuePerImpression = 0.002;

    // What the game asked of the service (the facade's calls in order): for tests and the panel.
    std::string appKey;
    std::vector<std::string> adUnits;
    bool networkStateTracking = false, clientSideCallbacks = false, adaptersDebug = true, consent = true;
    bool integrationValidated = false;
    bool paused = false;
    int interstitialLoads = 0, bannerLoads = 0;
    std::vector<std::string> shownPlacements;

    // The singleton's own Init stays callable beside the network's.
    using Singleton<LocalAdNetwork>::Init;
    void Init(const std::string& key, const std::vector<std::string>& units);
    void ValidateIntegration() { integrationValidated = true; }
    void SetConsent(bool value) { consent = value; }
    void OnApplicationPauseForward(bool isPaused) { paused = isPaused; }

    // A video is at hand unless one is playing. An interstitial still on screen gives way to it: a
    // player cannot reach a button under a drawn card, so this happens only in headless runs.
    bool IsRewardedVideoAvailable() const { return rewardedFill && showing != Showing::Rewarded; }
    void ShowRewardedVideo(const std::string& placement);
    bool IsInterstitialReady() const { return interstitialReady && showing == Showing::None; }
    void LoadInterstitial();
    void ShowInterstitial(const std::string& placement);
    void LoadBanner();
    void DisplayBanner();
    void HideBanner();
    bool IsBannerVisible() const { return bannerVisible; }
    bool IsBannerLoaded() const { return bannerLoaded; }

    // The ad on screen, and what a view needs to draw it.
    Showing Current() const { return showing; }
    const std::string& CurrentPlacement() const { return placement; }
    float SecondsShown() const { return shownSeconds; }
    float SecondsLeft() const; // rewarded: of the countdown; interstitial: until it may be closed
    bool CanClose() const;
    // The player closed the ad on screen (a rewarded video before its end is not rewarded).
    void Close();
    // A view that draws the ads is attached while its count is above 0.
    void AttachView() { views++; }
    void DetachView() { views--; }
    bool HasView() const { return views > 0; }

    void Update() override;

    struct Events {
        Signal<> sdkInitializationCompleted;
        Signal<const ImpressionData&> impressionSuccess, impressionDataReady;
        Signal<> bannerLoaded, bannerClicked, bannerScreenPresented, bannerScreenDismissed, bannerLeftApplication;
        Signal<const AdError&> bannerLoadFailed;
        Signal<> interstitialReady, interstitialShowSucceeded, interstitialClicked, interstitialOpened,
            interstitialClosed;
        Signal<const AdError&> interstitialLoadFailed, interstitialShowFailed;
        Signal<> rewardedOpened, rewardedClosed, rewardedStarted, rewardedEnded;
        Signal<const AdPlacement&> rewardedClicked, rewardedRewarded;
        Signal<bool> rewardedAvailabilityChanged;
        Signal<const AdError&> rewardedShowFailed, rewardedLoadFailed;
        // A view should show or hide the ad on screen / the banner.
        Signal<> presentationChanged;
    } events;

    static constexpr int NO_FILL = 509;

private:
    void Impression(const std::string& unit);
    void EndShow();

    Showing showing = Showing::None;
    std::string placement;
    float shownSeconds = 0.0f;
    bool rewardedEndReported = false;
    bool interstitialReady = false;
    bool bannerLoaded = false;
    bool bannerVisible = false;
    int views = 0;
};
