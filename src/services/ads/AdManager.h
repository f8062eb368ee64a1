#pragma once

#include "engine/core/Signal.h"
#include "services/ads/IAdsClient.h"
#include "services/ads/ISBanner.h"
#include "services/ads/ISInterstitial.h"
#include "services/ads/ISRewarded.h"
#include "services/ads/ImpressionData.h"
#include "services/startup/Singleton.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

enum class AdsAction { NoShow = 0, ShowAds = 1, ShowSale = 2 };
enum class BannerSize { Banner = 0, Large = 1, Rectangle = 2, Smart = 3 };

// The advertisement facade: rewarded videos, capped interstitials and the banner through the
// ad-mediation service, gated by the remote switch "isturnonads" and the saved no-ads flag.
class AdManager : public Singleton<AdManager>, public IAdsClient {
public:
    using Clock = std::chrono::system_clock;

    std::string AppKey;
    // A full-screen ad (rewarded video, interstitial, app-open ad) came on screen in front of the
    // player (true) or went.
    Signal<bool> fullScreenChanged;
    // Every request as the screens made it, in order (shown or not).
    std::vector<std::string> rewardedRequests;
    std::vector<std::string> interstitialRequests;

    AdManager();
    void OnEnable() override;

    bool IsFullScreenShowing() const { return fullScreenShowing; }
    bool IsRewardedVideoReady() const override;
    bool IsInterstitialLoaded() const override;
    void Init() override;
    bool IsInitialised() const { return _rewarded != nullptr; }
    void SetConsent();
    void OnApplicationPause(bool isPaused) override;
    void ShowRewardedVideo(const std::string& placementName, RewardCallback onRewarded) override;
    void ShowInterstitial(const std::string& placementName) override;
    void ToggleBanner(bool isActive) override;
    // Ads are on remotely and the player has not bought them off: the banner and interstitials may
    // show (rewarded videos are the player's own choice and always may).
    static bool MayShowAds();
    void ReLoadIntertisial(bool isLoad);
    void ReLoadBanner(bool isLoad);
    void SetLastTimeShowed();

    // The current time; tests move it.
    static inline Clock::time_point (*Now)() = [] { return Clock::now(); };

private:
    void SdkInitializationCompletedEvent();
    void ImpressionSuccessEvent(const ImpressionData& data);
    void ImpressionDataReadyEvent(const ImpressionData& data);
    void EnsureInit();

    std::unique_ptr<ISInterstitial> _interstitial;
    std::unique_ptr<ISRewarded> _rewarded;
    std::unique_ptr<ISBanner> _banner;
    RoutineHandle _reloadIntertisial;
    RoutineHandle _reloadBanner;
    void CheckFullScreen();
    std::vector<Connection> sdkConnections;
    bool fullScreenShowing = false;
};
