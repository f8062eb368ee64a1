/*
 * Loads and shows interstitials through LocalAdNetwork and reacts to its events. Load outcomes go
 * to AdManager through ReLoadIntertisial, with true after a failure and false after a success.
 * Closing an ad requests the next one, so that it can be ready before the next show.
 */
#include "services/ads/ISInterstitial.h"

#include "services/ads/AdLog.h"
#include "services/ads/AdManager.h"
#include "services/ads/LocalAdNetwork.h"

ISInterstitial::ISInterstitial(AdManager& adsClient) : _adsClient(adsClient) {
    auto& e = LocalAdNetwork::Instance()->events;
    connections.push_back(e.interstitialReady.Connect([this] {
        AdLog::Info("I got InterstitialAdReadyEvent");
        _adsClient.ReLoadIntertisial(false);
    }));
    connections.push_back(e.interstitialLoadFailed.Connect([this](const AdError& error) {
        AdLog::Info("I got InterstitialAdLoadFailedEvent, code: " + std::to_string(error.code) +
                    ", description : " + error.description);
        _adsClient.ReLoadIntertisial(true);
    }));
    connections.push_back(
        e.interstitialShowSucceeded.Connect([] { AdLog::Info("I got InterstitialAdShowSucceededEvent"); }));
    connections.push_back(e.interstitialShowFailed.Connect([this](const AdError& error) {
        AdLog::Info("I got InterstitialAdShowFailedEvent, code :  " + std::to_string(error.code) +
                    ", description : " + error.description);
        LoadInterstitialAd();
    }));
    connections.push_back(e.interstitialClicked.Connect([] { AdLog::Info("I got InterstitialAdClickedEvent"); }));
    connections.push_back(e.interstitialOpened.Connect([] { AdLog::Info("I got InterstitialAdOpenedEvent"); }));
    connections.push_back(e.interstitialClosed.Connect([] {
        AdLog::Info("I got InterstitialAdClosedEvent");
        // Showing used up the loaded ad, so without this request IsLoaded would stay false until
        // some other load succeeded.
        LocalAdNetwork::Instance()->LoadInterstitial();
        AdManager::Instance()->SetLastTimeShowed();
    }));
}

bool ISInterstitial::IsLoaded() const {
    return LocalAdNetwork::Instance()->IsInterstitialReady();
}

void ISInterstitial::LoadInterstitialAd() {
    LocalAdNetwork::Instance()->LoadInterstitial();
}

// A request that finds nothing ready is not remembered: it starts a load, and the caller has to
// ask again to get an ad on screen.
void ISInterstitial::ShowInterstitialAd(const std::string& placement) {
    if (IsLoaded())
        LocalAdNetwork::Instance()->ShowInterstitial(placement);
    else
        LoadInterstitialAd();
}

// Waits for the given time and then requests a load without checking whether an ad has become
// ready meanwhile.
Routine ISInterstitial::ReloadInterAds(float time) {
    co_await WaitForSeconds{time};
    LoadInterstitialAd();
}
