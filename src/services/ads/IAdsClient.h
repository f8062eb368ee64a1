/*
 * Abstract interface through which callers ask whether ads are ready, show them and pass on
 * application pauses, without depending on a concrete ad class; the outcome of a rewarded video
 * comes back through a callback.
 */
#pragma once

#include "services/ads/ShowResult.h"

#include <functional>
#include <string>

// What screens ask of the advertisement service.
class IAdsClient {
public:
    using RewardCallback = std::function<void(ShowResult)>;

    virtual ~IAdsClient() = default;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void OnApplicationPause(bool isPause) = 0;
    virtual void ShowRewardedVideo(const std::string& placementName, RewardCallback onRewarded) = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;
    virtual void ToggleBanner(bool isActive) = 0;
};
