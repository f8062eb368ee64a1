/*
 * Shows rewarded videos and translates the network's events into a ShowResult for the requester. A
 * request with a callback stores it and clears answered; reward, failure and close events then
 * reach it through GiveRewardResult. The order of events matters: LocalAdNetwork emits
 * rewardedRewarded before rewardedClosed, so after a full view the close handler finds answered
 * set and does not report Skipped.
 */
#include "services/ads/ISRewarded.h"

#include "services/ads/AdLog.h"
#include "services/ads/AdManager.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/analytics/Analytics.h"

ISRewarded::ISRewarded(AdManager& adsClient) : _adsClient(adsClient) {
    auto& e = LocalAdNetwork::Instance()->events;
    connections.push_back(e.rewardedOpened.Connect([] { AdLog::Info("I got RewardedVideoAdOpenedEvent"); }));
    connections.push_back(
        e.rewardedClicked.Connect([](const AdPlacement&) { AdLog::Info("I Clicked RewardedVideoAdClickedEvent"); }));
    // With a 5 second video, closing after 3 seconds brings this event alone and the caller gets
    // Skipped. Closing after 6 seconds comes after the reward event, so Finished has already been
    // given.
    connections.push_back(e.rewardedClosed.Connect([this] {
        AdLog::Info("I got RewardedVideoAdClosedEvent");
        AdManager::Instance()->SetLastTimeShowed();
        // Closed before its end: the caller hears that the video was not finished.
        if (!answered)
            GiveRewardResult(ShowResult::Skipped);
    }));
    connections.push_back(e.rewardedAvailabilityChanged.Connect([](bool value) {
        AdLog::Info(std::string("I got RewardedVideoAvailabilityChangedEvent, value = ") + (value ? "True" : "False"));
    }));
    connections.push_back(e.rewardedStarted.Connect([] { AdLog::Info("I got RewardedVideoAdStartedEvent"); }));
    connections.push_back(e.rewardedEnded.Connect([] { AdLog::Info("I got RewardedVideoAdEndedEvent"); }));
    connections.push_back(e.rewardedRewarded.Connect([this](const AdPlacement& placement) {
        AdLog::Info("I got RewardedVideoAdRewardedEvent, amount = " + std::to_string(placement.rewardAmount) +
                    " name = " + placement.rewardName);
        GiveRewardResult(ShowResult::Finished);
    }));
    connections.push_back(e.rewardedShowFailed.Connect([this](const AdError&) {
        AdLog::Info("I got RewardedVideoAdShowFailedEvent");
        GiveRewardResult(ShowResult::Failed);
    }));
    connections.push_back(e.rewardedLoadFailed.Connect([this](const AdError& error) {
        AdLog::Info("I got RewardedVideoAdShowFailedEvent, code :  " + std::to_string(error.code) +
                    ", description : " + error.description);
        GiveRewardResult(ShowResult::Failed);
    }));
}

bool ISRewarded::IsLoaded() const {
    return LocalAdNetwork::Instance()->IsRewardedVideoAvailable();
}

void ISRewarded::ShowRewardedAd(const std::string& placementName, IAdsClient::RewardCallback onRewarded) {
    // The callback and the flag must be set before the show starts, because LocalAdNetwork can
    // emit rewardedShowFailed inside ShowRewardedVideo and that handler answers through them.
    _onRewarded = std::move(onRewarded);
    answered = false;
    if (IsLoaded()) {
        LocalAdNetwork::Instance()->ShowRewardedVideo(placementName);
        Analytics::LogMonetize("monetize_show_video_reward", placementName);
    } else {
        // No show was started, so no event will follow; the caller is answered here, before this
        // method returns.
        GiveRewardResult(ShowResult::Failed);
    }
}

void ISRewarded::ShowRewardedAd(const std::string& placement) {
    LocalAdNetwork::Instance()->ShowRewardedVideo(placement);
}

void ISRewarded::GiveRewardResult(ShowResult result) {
    // Set before the callback runs: a callback that requests another video clears the flag for the
    // new show, and setting it afterwards would mark that show as answered.
    answered = true;
    // A copy: the callback may ask for the next video, which replaces the stored one.
    if (IAdsClient::RewardCallback callback = _onRewarded)
        callback(result);
}
