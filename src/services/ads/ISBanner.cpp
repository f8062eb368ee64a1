/*
 * Connects the local ad network's banner events to the ad manager and passes banner requests on to
 * the network. A load is answered through an event: success is reported to the manager and may
 * show the banner at once, while failure is only reported and logged.
 */
#include "services/ads/ISBanner.h"

#include "services/ads/AdLog.h"
#include "services/ads/AdManager.h"
#include "services/ads/LocalAdNetwork.h"

// The handlers capture `this`, so the object must stay at the same address while they are
// connected.
ISBanner::ISBanner(AdManager& adsClient) : _adsClient(adsClient) {
    auto& e = LocalAdNetwork::Instance()->events;
    connections.push_back(e.bannerLoaded.Connect([this] {
        AdLog::Info("I got BannerAdLoadedEvent");
        _adsClient.ReLoadBanner(false);
        // A banner that finishes loading after the player bought no ads stays hidden.
        if (AdManager::MayShowAds())
            ShowBanner();
    }));
    connections.push_back(e.bannerLoadFailed.Connect([this](const AdError& error) {
        _adsClient.ReLoadBanner(true);
        AdLog::Info("I got BannerAdLoadFailedEvent, code: " + std::to_string(error.code) +
                    ", description : " + error.description);
    }));
    connections.push_back(e.bannerClicked.Connect([] { AdLog::Info("I got BannerAdClickedEvent"); }));
    connections.push_back(e.bannerScreenPresented.Connect([] { AdLog::Info("I got BannerAdScreenPresentedEvent"); }));
    connections.push_back(e.bannerScreenDismissed.Connect([] { AdLog::Info("I got BannerAdScreenDismissedEvent"); }));
    connections.push_back(e.bannerLeftApplication.Connect([] { AdLog::Info("I got BannerAdLeftApplicationEvent"); }));
}

void ISBanner::LoadBanner() {
    // The standard size, adaptive, at the bottom.
    Debug::Log("Start load Banner Ad...");
    LocalAdNetwork::Instance()->LoadBanner();
}

// Both sizes are ignored: asking for 320 by 100 requests the same banner as LoadBanner does.
void ISBanner::LoadCustomBanner(int width, int height) {
    (void)width;
    (void)height;
    LocalAdNetwork::Instance()->LoadBanner();
}

void ISBanner::ShowBanner() {
    LocalAdNetwork::Instance()->DisplayBanner();
}
void ISBanner::HideBanner() {
    LocalAdNetwork::Instance()->HideBanner();
}

// The coroutine uses this object again after `time` seconds, so the object must outlive the wait.
Routine ISBanner::ReloadBannerAds(float time) {
    co_await WaitForSeconds{time};
    Debug::Log("Banner Ad Load Failed. Try again after 1s");
    LoadBanner();
}
