/*
 * Loads, keeps and shows one app-open ad at a time. Loading runs as a coroutine on the owning
 * service and tries the unit ids in order until one yields an ad, which is stored with its load
 * time and counts as available until it reaches MAX_AGE. The first show waits for the service to
 * ask through ShowFirstWhenDue; later ones come through ShowAdIfAvailable. Closing or failing
 * drops the ad and starts the next load.
 */
#include "services/ads/AdmobOpenApp.h"

#include "engine/core/Debug.h"
#include "services/ads/AdmobAppOpenService.h"
#include "services/ads/LocalAppOpenNetwork.h"
#include "services/save/DataManager.h"

#include <fmt/format.h>

namespace {
// One load attempt's answer, shared by the routine and the service's completion.
struct Attempt {
    // Tells an answer without an ad from no answer yet; `ad` is null in both cases.
    bool reported = false;
    std::shared_ptr<AppOpenAd> ad;
};
} // namespace

AdmobOpenApp::AdmobOpenApp(std::vector<std::string> adsUnitIds, int orientation, AdmobAppOpenService& adsClient)
    : _adsUnitIds(std::move(adsUnitIds)), _orientation(orientation), _adsClient(adsClient) {}

bool AdmobOpenApp::IsAdAvailable() const {
    return _ad && Now() - _loadTime < MAX_AGE;
}

void AdmobOpenApp::LoadAd() {
    if (_adsUnitIds.empty() || IsAdAvailable())
        return;
    _adsClient.StartCoroutine(LoadRoutine());
}

Routine AdmobOpenApp::LoadRoutine() {
    // Iterates over a copy kept in the coroutine's frame, so the loop does not depend on the
    // member staying unchanged across the waits.
    for (const std::string& unitId : std::vector<std::string>(_adsUnitIds)) {
        auto attempt = std::make_shared<Attempt>();
        // The raw pointer stays valid during the wait because `attempt` lives in the suspended
        // coroutine's frame. The completion holds its own share, so a late answer still has
        // somewhere to write.
        Attempt* waiting = attempt.get();
        LocalAppOpenNetwork::Instance()->Load(
            unitId, _orientation, [this, attempt](std::shared_ptr<AppOpenAd> ad, const std::string& error) {
                attempt->reported = true;
                if (!ad) {
                    Debug::Log(fmt::format("Failed to load the ad. (reason: {0})", error));
                    return;
                }
                attempt->ad = std::move(ad);
                // Not over the start-up loader: the service shows it once the loader has gone.
                if (!IsFirstTimeShowingAd)
                    _firstShowDue = true;
            });
        co_await WaitUntil{[waiting] { return waiting->reported; }};
        if (attempt->ad) {
            _ad = attempt->ad;
            _loadTime = Now();
            co_return;
        }
    }
}

void AdmobOpenApp::ShowFirstWhenDue() {
    // The completion sets `_firstShowDue` before the routine has stored the ad. Testing
    // availability here keeps the flag raised until a later call finds the ad in place.
    if (!_firstShowDue || IsFirstTimeShowingAd || !IsAdAvailable())
        return;
    _firstShowDue = false;
    ShowAdIfAvailable();
}

void AdmobOpenApp::ShowAdIfAvailable() {
    Debug::LogDebug("show appopen ads");
    if (DataManager::IsNoAds())
        return; // bought off, like the banner and the interstitials
    // An expired ad is replaced rather than shown, so this call displays nothing and the new ad
    // serves a later one.
    if (!IsAdAvailable() || _isShowingAd) {
        LoadAd();
        return;
    }
    // Handlers are attached before Show, so that an event raised during the call already finds
    // them.
    _ad->OnAdFullScreenContentClosed = [this] { HandleAdFullScreenContentClosed(); };
    _ad->OnAdFullScreenContentFailed = [this](const std::string& e) { HandleAdFullScreenContentFailed(e); };
    _ad->OnAdFullScreenContentOpened = [this] { HandleAdFullScreenContentOpened(); };
    _ad->OnAdImpressionRecorded = [this] { HandleAdImpressionRecorded(); };
    _ad->OnAdPaid = [this](const std::string& currency, double value) { HandleAdPaid(currency, value); };
    // Despite its name, true means that the first show has been started. Nothing here resets it,
    // which keeps later loads from raising `_firstShowDue` again.
    IsFirstTimeShowingAd = true;
    _ad->Show();
}

void AdmobOpenApp::HandleAdFullScreenContentClosed() {
    Debug::Log("Closed app open ad");
    // Must precede LoadAd, which returns early while an unexpired ad is still held.
    _ad.reset();
    _isShowingAd = false;
    LoadAd();
}

void AdmobOpenApp::HandleAdFullScreenContentFailed(const std::string& error) {
    Debug::Log(fmt::format("app open Failed to present the ad (reason: {0})", error));
    _ad.reset();
    LoadAd();
}

void AdmobOpenApp::HandleAdFullScreenContentOpened() {
    Debug::Log("Displayed app open ad");
    _isShowingAd = true;
}

void AdmobOpenApp::HandleAdImpressionRecorded() {
    Debug::Log("app open Recorded ad impression");
}

void AdmobOpenApp::HandleAdPaid(const std::string& currency, double value) {
    Debug::Log(fmt::format("app open Received paid event. (currency: {0}, value: {1}", currency, value));
}
