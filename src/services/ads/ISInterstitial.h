/*
 * Declares the interstitial wrapper; it keeps a reference to AdManager, which must outlive it, and
 * the connections to the network's interstitial events.
 */
#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

#include <string>
#include <vector>

class AdManager;

// Full-screen interstitials.
class ISInterstitial {
public:
    explicit ISInterstitial(AdManager& adsClient);
    bool IsLoaded() const;
    void LoadInterstitialAd();
    void ShowInterstitialAd(const std::string& placement);
    Routine ReloadInterAds(float time);

private:
    AdManager& _adsClient;
    std::vector<Connection> connections;
};
