/*
 * Plays the part of an ad network inside the process: the fill settings decide whether requests
 * succeed, and signals report the outcome. Load calls emit their result before they return, while
 * a shown ad runs on in Update until EndShow. The single showing value allows one full-screen ad
 * at a time; the banner has its own flags and is independent of it.
 */
#include "services/ads/LocalAdNetwork.h"

#include "engine/core/Time.h"

#include <algorithm>

void LocalAdNetwork::Init(const std::string& key, const std::vector<std::string>& units) {
    appKey = key;
    adUnits = units;
    // Completion is reported within this call, so a listener has to be connected before Init to
    // hear it.
    events.sdkInitializationCompleted.Emit();
}

void LocalAdNetwork::ShowRewardedVideo(const std::string& where) {
    // A headless outcome of Failed is handled here by refusing the show, so Update deals with just
    // Finished and Skipped. With a view attached the setting has no effect.
    if (!IsRewardedVideoAvailable() || (!HasView() && headlessOutcome == ShowResult::Failed)) {
        events.rewardedShowFailed.Emit(AdError{NO_FILL, "No rewarded video to show"});
        return;
    }
    // Must come before the new state is written: EndShow reads showing to choose the closed event
    // and then resets it.
    if (showing == Showing::Interstitial)
        EndShow();
    showing = Showing::Rewarded;
    placement = where;
    shownSeconds = 0.0f;
    rewardedEndReported = false;
    shownPlacements.push_back(where);
    events.rewardedAvailabilityChanged.Emit(false);
    events.rewardedOpened.Emit();
    events.rewardedStarted.Emit();
    Impression("rewarded_video");
    events.presentationChanged.Emit();
}

void LocalAdNetwork::LoadInterstitial() {
    interstitialLoads++;
    if (interstitialFill) {
        interstitialReady = true;
        events.interstitialReady.Emit();
    } else {
        interstitialReady = false;
        events.interstitialLoadFailed.Emit(AdError{NO_FILL, "No interstitial to load"});
    }
}

void LocalAdNetwork::ShowInterstitial(const std::string& where) {
    if (!IsInterstitialReady()) {
        events.interstitialShowFailed.Emit(AdError{NO_FILL, "No interstitial is ready"});
        return;
    }
    // The loaded ad is consumed by the show; another LoadInterstitial must succeed before the next
    // one.
    interstitialReady = false;
    showing = Showing::Interstitial;
    placement = where;
    shownSeconds = 0.0f;
    shownPlacements.push_back(where);
    events.interstitialOpened.Emit();
    events.interstitialShowSucceeded.Emit();
    Impression("interstitial");
    events.presentationChanged.Emit();
}

void LocalAdNetwork::LoadBanner() {
    bannerLoads++;
    if (bannerFill) {
        bannerLoaded = true;
        events.bannerLoaded.Emit();
    } else {
        // Unlike a failed interstitial load, this leaves the loaded flag alone, so a banner loaded
        // earlier can still be displayed.
        events.bannerLoadFailed.Emit(AdError{NO_FILL, "No banner to load"});
    }
}

void LocalAdNetwork::DisplayBanner() {
    if (!bannerLoaded || bannerVisible)
        return;
    bannerVisible = true;
    events.presentationChanged.Emit();
}

void LocalAdNetwork::HideBanner() {
    if (!bannerVisible)
        return;
    bannerVisible = false;
    events.presentationChanged.Emit();
}

float LocalAdNetwork::SecondsLeft() const {
    float total = showing == Showing::Rewarded ? videoSeconds : interstitialCloseSeconds;
    // Clamped at zero: 3 seconds into a 5 second video leaves 2, and 7 seconds in leaves 0 rather
    // than -2.
    return std::max(0.0f, total - shownSeconds);
}

bool LocalAdNetwork::CanClose() const {
    // A rewarded video may be closed at any time (early closes go unrewarded).
    return showing == Showing::Rewarded || (showing == Showing::Interstitial && SecondsLeft() <= 0.0f);
}

void LocalAdNetwork::Close() {
    if (showing == Showing::None || !CanClose())
        return;
    EndShow();
}

void LocalAdNetwork::EndShow() {
    Showing was = showing;
    // Cleared before any signal goes out, so handlers see a free screen and can load or show
    // another ad; the saved copy still tells which closed event to send.
    showing = Showing::None;
    events.presentationChanged.Emit();
    if (was == Showing::Rewarded) {
        events.rewardedClosed.Emit();
        events.rewardedAvailabilityChanged.Emit(IsRewardedVideoAvailable());
    } else {
        events.interstitialClosed.Emit();
    }
}

void LocalAdNetwork::Update() {
    if (showing == Showing::None)
        return;
    // Ads play on while the game is frozen.
    shownSeconds += Time::unscaledDeltaTime;
    // The flag limits the reward to one per show, since the video stays on screen after its
    // countdown until it is closed.
    if (showing == Showing::Rewarded && !rewardedEndReported && shownSeconds >= videoSeconds) {
        rewardedEndReported = true;
        events.rewardedEnded.Emit();
        events.rewardedRewarded.Emit(AdPlacement{placement});
    }
    if (HasView() || shownSeconds < headlessSeconds)
        return;
    // Headless: nobody watches, so the ad ends as the settings say.
    if (showing == Showing::Rewarded && headlessOutcome == ShowResult::Finished && !rewardedEndReported) {
        // With the default settings a headless ad ends at 0.5 seconds, long before the 5 second
        // countdown, so the reward is given here. For Skipped this block is passed over and
        // listeners hear the close without a reward.
        rewardedEndReported = true;
        events.rewardedEnded.Emit();
        events.rewardedRewarded.Emit(AdPlacement{placement});
    }
    EndShow();
}

// Reads the placement member, so a show must set it before calling this. The same record goes out
// on both impression signals.
void LocalAdNetwork::Impression(const std::string& unit) {
    ImpressionData data;
    data.adNetwork = "local";
    data.adUnit = unit;
    data.instanceName = unit;
    data.placement = placement;
    data.revenue = revenuePerImpression;
    data.allData = "{\"adNetwork\":\"local\",\"adUnit\":\"" + unit + "\",\"placement\":\"" + placement + "\"}";
    events.impressionSuccess.Emit(data);
    events.impressionDataReady.Emit(data);
}
