#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/ads/IAdsClient.h"

#include <string>
#include <vector>

// The advertisement facade. This build carries a local ad service: a rewarded video "plays" for
// `rewardedSeconds` of real time and then reports `rewardedResult`; interstitials are only
// recorded. Every rewarded flow of the game therefore runs end to end without a network.
class AdManager : public Component, public IAdsClient {
public:
    static inline Ref<AdManager> instance;

    float rewardedSeconds = 0.5f;
    ShowResult rewardedResult = ShowResult::Finished;
    bool bannerVisible = false;
    std::vector<std::string> rewardedRequests;
    std::vector<std::string> interstitialRequests;

    // The one facade, made on first use and kept across scene loads.
    static AdManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    bool IsRewardedVideoReady() const override { return !playing; }
    bool IsInterstitialLoaded() const override { return true; }
    void OnApplicationPause(bool isPause) override;
    void ShowRewardedVideo(const std::string& placementName, RewardCallback onRewarded) override;
    void ShowInterstitial(const std::string& placementName) override;
    void ToggleBanner(bool isActive) override { bannerVisible = isActive; }

private:
    Routine playRewarded(RewardCallback onRewarded);
    bool playing = false;
};
