/*
 * Puts the ad network behind one component that decides whether an ad may show, passes requests to
 * the rewarded, interstitial and banner wrappers, and forwards impression data to analytics. Init
 * connects the network's events, starts the network and then builds the wrappers; requests that
 * pass their gates initialise it on demand. Two pieces of state reach beyond this class: the time
 * of the last ad in the session context, which caps interstitials, and the app-open service's
 * `CanShow`, lowered before a full-screen ad and raised again by SetLastTimeShowed.
 */
#include "services/ads/AdManager.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/ads/AdLog.h"
#include "services/ads/AdmobAppOpenService.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/ads/LocalAppOpenNetwork.h"
#include "services/analytics/Analytics.h"
#include "services/remoteconfig/MerrowRemoteConfig.h"
#include "services/save/DataManager.h"
#include "services/session/SessionContext.h"
#include "services/startup/AppConfig.h"

#include <fmt/format.h>

AdManager::AdManager() : AppKey(AppConfig::AppKey) {}

void AdManager::OnEnable() {
    // A second copy removes itself and must not hear the service.
    if (!sdkConnections.empty() || _instance.Get() != this)
        return;
    auto& e = LocalAdNetwork::Instance()->events;
    sdkConnections.push_back(e.sdkInitializationCompleted.Connect([this] { SdkInitializationCompletedEvent(); }));
    sdkConnections.push_back(
        e.impressionSuccess.Connect([this](const ImpressionData& d) { ImpressionSuccessEvent(d); }));
    sdkConnections.push_back(
        e.impressionDataReady.Connect([this](const ImpressionData& d) { ImpressionDataReadyEvent(d); }));
    sdkConnections.push_back(e.presentationChanged.Connect([this] { CheckFullScreen(); }));
    sdkConnections.push_back(
        LocalAppOpenNetwork::Instance()->presentationChanged.Connect([this] { CheckFullScreen(); }));
}

void AdManager::CheckFullScreen() {
    // Drawn in front of the player, that is. A headless run has no view: its ads end by themselves
    // in a moment and the match is not held for them (its report stays the same for a seed).
    LocalAdNetwork* ads = LocalAdNetwork::Instance();
    LocalAppOpenNetwork* appOpen = LocalAppOpenNetwork::Instance();
    bool showing = (ads->HasView() && ads->Current() != LocalAdNetwork::Showing::None) ||
                   (appOpen->HasView() && appOpen->Current() != nullptr);
    // Both networks report here, and the signal goes out only when the combined state flips. If
    // one ad replaces another with no gap between them, listeners hear nothing.
    if (showing == fullScreenShowing)
        return;
    fullScreenShowing = showing;
    fullScreenChanged.Emit(showing);
}

bool AdManager::IsRewardedVideoReady() const {
    return LocalAdNetwork::Instance()->IsRewardedVideoAvailable();
}
bool AdManager::IsInterstitialLoaded() const {
    return LocalAdNetwork::Instance()->IsInterstitialReady();
}

void AdManager::Init() {
    // `_rewarded` is the last wrapper built, so it doubles as the mark that initialisation has
    // finished; IsInitialised and EnsureInit rely on that order.
    if (_rewarded)
        return;
    // Connected before the network starts, so that an event raised during its Init is not missed.
    OnEnable();
    LocalAdNetwork* sdk = LocalAdNetwork::Instance();
    sdk->Init(AppKey, {"REWARDED_VIDEO", "INTERSTITIAL", "BANNER"});
    sdk->networkStateTracking = true;
    sdk->clientSideCallbacks = true;
    sdk->adaptersDebug = false;
    // Each wrapper subscribes its events and then loads, once the facade holds it: a failed load
    // starts its retry through the facade.
    _banner = std::make_unique<ISBanner>(*this);
    _banner->LoadBanner();
    _interstitial = std::make_unique<ISInterstitial>(*this);
    _interstitial->LoadInterstitialAd();
    _rewarded = std::make_unique<ISRewarded>(*this);
}

void AdManager::EnsureInit() {
    // Start-up initialises the facade; one asked before that (a test, a tool) initialises on first use.
    if (!_rewarded)
        Init();
}

void AdManager::SetConsent() {
    // A player with no stored choice counts as consenting, because the default is 1; any stored
    // value other than 1 counts as refusal.
    bool consent = PlayerPrefs::GetInt("IronSource_Consent", 1) == 1;
    LocalAdNetwork::Instance()->SetConsent(consent);
    AdLog::Info(consent ? "True" : "False");
}

void AdManager::OnApplicationPause(bool isPaused) {
    AdLog::Info(std::string("OnApplicationPause = ") + (isPaused ? "True" : "False"));
    LocalAdNetwork::Instance()->OnApplicationPauseForward(isPaused);
}

void AdManager::ShowRewardedVideo(const std::string& placementName, RewardCallback onRewarded) {
    // Recorded ahead of every gate, so the list also holds requests that showed nothing.
    rewardedRequests.push_back(placementName);
    if (!MerrowRemoteConfig::GetBoolConfig("isturnonads", true))
        return;
    EnsureInit();
    if (_rewarded->IsLoaded()) {
        Debug::Log("<color=green>Show Video Reward</color>");
        // Lowered before the ad opens: coming back to the foreground from it would otherwise bring
        // up an app-open ad on top.
        AdmobAppOpenService::Instance()->CanShow = false;
        _rewarded->ShowRewardedAd(placementName, std::move(onRewarded));
        return;
    }
    Debug::Log("<color=green>ShowRewardedAdFailed</color>");
    if (onRewarded)
        onRewarded(ShowResult::Failed);
}

void AdManager::ShowInterstitial(const std::string& placementName) {
    interstitialRequests.push_back(placementName);
    if (!MayShowAds())
        return;
    int capping = MerrowRemoteConfig::GetIntConfig("cappingtimeinter", 15);
    Clock::time_point last = SessionContext::Current().lastAdShown;
    // time_point::min() stands for no ad yet and must be tested first, since subtracting it from
    // the current time would overflow. With a cap of 15 seconds and an ad closed at 12:00:00, a
    // request at 12:00:14 is dropped and one at 12:00:15 goes on.
    if (last != Clock::time_point::min() && Now() - last < std::chrono::seconds(capping))
        return;
    EnsureInit();
    AdmobAppOpenService::Instance()->CanShow = false;
    _interstitial->ShowInterstitialAd(placementName);
}

void AdManager::ToggleBanner(bool isActive) {
    // Hiding is always allowed: the no-ads purchase hides the banner already on screen.
    if (isActive && !MayShowAds())
        return;
    // Needed for hiding too: `_banner` is null until Init has run.
    EnsureInit();
    if (isActive)
        _banner->ShowBanner();
    else
        _banner->HideBanner();
}

bool AdManager::MayShowAds() {
    return MerrowRemoteConfig::GetBoolConfig("isturnonads", true) && !DataManager::IsNoAds();
}

// The wrapper's retry routine runs on this component, and the handle kept here is what a later
// call with false stops. Before Init there is no wrapper, and a call with true does nothing.
void AdManager::ReLoadIntertisial(bool isLoad) {
    if (isLoad) {
        if (_interstitial)
            _reloadIntertisial = StartCoroutine(_interstitial->ReloadInterAds(5.0f));
    } else if (_reloadIntertisial) {
        StopCoroutine(_reloadIntertisial);
    }
}

void AdManager::ReLoadBanner(bool isLoad) {
    if (isLoad) {
        if (_banner)
            _reloadBanner = StartCoroutine(_banner->ReloadBannerAds(1.0f));
    } else if (_reloadBanner) {
        StopCoroutine(_reloadBanner);
    }
}

// Starts the interstitial cap afresh and lets app-open ads show again, so it has to run when a
// full-screen ad is over; without it `CanShow` would stay false.
void AdManager::SetLastTimeShowed() {
    // The close of the last full-screen ad carries over to the next match.
    SessionContext::Current().lastAdShown = Now();
    AdmobAppOpenService::Instance()->CanShow = true;
}

void AdManager::SdkInitializationCompletedEvent() {
    AdLog::Info("I got SdkInitializationCompletedEvent");
    LocalAdNetwork::Instance()->ValidateIntegration();
}

void AdManager::ImpressionSuccessEvent(const ImpressionData& data) {
    AdLog::Impression("I got ImpressionSuccessEvent ToString(): " + data.ToString());
    AdLog::Impression("I got ImpressionSuccessEvent allData: " + data.allData);
    // Revenue without a network name is logged but not reported.
    if (!data.adNetwork.empty())
        Analytics::LogAdRevenueIronSource_Firebase(data);
}

// The two impression events feed different receivers, this one AppsFlyer and the other Firebase,
// so swapping or merging the handlers would change what each receives.
void AdManager::ImpressionDataReadyEvent(const ImpressionData& data) {
    AdLog::Impression("I got ImpressionDataReadyEvent ToString(): " + data.ToString());
    AdLog::Impression("I got ImpressionDataReadyEvent allData: " + data.allData);
    if (!data.adNetwork.empty())
        Analytics::LogAdRevenueIronSource_AppsFlyer(data);
}
