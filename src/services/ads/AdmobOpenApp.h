#pragma once

#include "engine/core/Routine.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class AdmobAppOpenService;
class AppOpenAd;

// Loads app-open ads, one attempt per unit identifier in list order, and shows the loaded one.
class AdmobOpenApp {
public:
    using Clock = std::chrono::system_clock;
    // After this age an ad is treated as missing, and the next LoadAd replaces it.
    static constexpr std::chrono::hours MAX_AGE{4};

    AdmobOpenApp(std::vector<std::string> adsUnitIds, int orientation, AdmobAppOpenService& adsClient);

    bool IsAdAvailable() const;
    void LoadAd();
    void ShowAdIfAvailable();
    bool IsFirstTimeShowingAd = false;
    // The first loaded ad is shown once the start-up loader has handed over (the service asks).
    void ShowFirstWhenDue();
    bool IsShowingAd() const { return _isShowingAd; }
    const AppOpenAd* LoadedAd() const { return _ad.get(); }

    // The current time; tests move it.
    static inline Clock::time_point (*Now)() = [] { return Clock::now(); };

private:
    Routine LoadRoutine();
    void HandleAdFullScreenContentClosed();
    void HandleAdFullScreenContentFailed(const std::string& error);
    void HandleAdFullScreenContentOpened();
    void HandleAdImpressionRecorded();
    void HandleAdPaid(const std::string& currency, double value);

    std::vector<std::string> _adsUnitIds;
    int _orientation;
    AdmobAppOpenService& _adsClient;
    std::shared_ptr<AppOpenAd> _ad;
    bool _isShowingAd = false;
    bool _firstShowDue = false;
    // Means something only while `_ad` is set.
    Clock::time_point _loadTime{};
};
