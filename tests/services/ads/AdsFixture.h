/*
 * Gives each ad test a facade over the local network, starting from reset services and a clock
 * that stands still until told to move. The constructor clears the shared state and installs the
 * clock, and the destructor puts the real clocks back. A test calls Remote first if it needs
 * remote values, then Ads or InterstitialShown, with Advance in between to let capping time pass.
 */
#pragma once

#include "engine/platform/AppEvents.h"
#include "engine/platform/NetworkReachability.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdmobAppOpenService.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/ads/LocalAppOpenNetwork.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/EventOutbox.h"
#include "services/analytics/UserLogServer.h"
#include "services/remoteconfig/HttpRemoteConfigService.h"
#include "services/remoteconfig/MerrowRemoteConfig.h"
#include "services/startup/AppConfig.h"
#include "services/startup/ServiceRunner.h"
#include "services/util/MainThreadDispatcher.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

// The ad facade initialised over the local ad network, headless, with a clock the test moves.
struct AdsFixture {
    // Static, so that Now can be called without a fixture object; two fixtures alive at once would
    // share this time.
    static inline AdManager::Clock::time_point now{};
    static AdManager::Clock::time_point Now() { return now; }

    AdsFixture() {
        MainThreadDispatcher::Clear();
        MerrowRemoteConfig::Reset();
        UserLogServer::Reset();
        AnalyticsPlatform::Reset();
        EventOutbox::Open(OutboxSettings{});
        AppConfig::Reset();
        now = AdManager::Clock::now();
        AdManager::Now = &Now;
        AdmobOpenApp::Now = &Now;
        ServiceRunner::Instance();
        net = LocalAdNetwork::Instance();
    }
    ~AdsFixture() {
        // Without this, later tests would still read the frozen time.
        AdManager::Now = [] { return AdManager::Clock::now(); };
        AdmobOpenApp::Now = [] { return AdmobOpenApp::Clock::now(); };
        EventOutbox::Close();
        UserLogServer::Reset();
        MerrowRemoteConfig::Reset();
    }
    AdManager* Ads() {
        AdManager* ads = AdManager::Instance();
        // Init runs again on every call, also through InterstitialShown, so a repeated Init must
        // not disturb the capping time.
        ads->Init();
        return ads;
    }
    void Advance(double seconds) {
        now += std::chrono::duration_cast<AdManager::Clock::duration>(std::chrono::duration<double>(seconds));
    }
    // Remote values served by a loopback server, fetched and activated.
    void Remote(const std::string& json) {
        // Both lambdas copy the text, because requests are answered after this function's argument
        // may be gone.
        server = std::make_unique<LoopbackServer>([json](httplib::Server& s) {
            s.Get("/c", [json](const httplib::Request&, httplib::Response& res) {
                res.set_content(json, "application/json");
            });
        });
        MerrowRemoteConfig::Use(
            std::make_shared<HttpRemoteConfigService>(HttpRemoteConfigService::Settings{server->Url("/c")}));
        MerrowRemoteConfig::FetchData();
        // Waits for the fetch, so that an Ads() call after Remote finds the values in place.
        MerrowRemoteConfig::WaitIdle(30.0);
    }
    // Shows an interstitial and lets it play to its close; whether one was shown.
    bool InterstitialShown(const std::string& placement) {
        // Earlier shows stay in the list, so only growth during this call counts.
        size_t before = net->shownPlacements.size();
        Ads()->ShowInterstitial(placement);
        h.RunFor(1.0f);
        return net->shownPlacements.size() > before;
    }

    // Declared first, so it is built before the constructor body uses the services and destroyed
    // after the server.
    Harness h;
    LocalAdNetwork* net = nullptr;
    std::unique_ptr<LoopbackServer> server;
};
