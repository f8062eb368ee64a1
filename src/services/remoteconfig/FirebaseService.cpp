/*
 * Runs the online start-up as one coroutine, begun in OnAwake, whose steps depend on their order.
 * Analytics is told the outcome of the library check before the token subscription and the
 * configuration fetch, and those two happen only if the check succeeded.
 */
#include "services/remoteconfig/FirebaseService.h"

#include "engine/platform/NetworkReachability.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/UserLogServer.h"
#include "services/remoteconfig/MerrowRemoteConfig.h"
#include "services/remoteconfig/PushMessaging.h"
#include "services/remoteconfig/ServiceLibraries.h"

#include <fmt/format.h>

void FirebaseService::OnAwake() {
    StartCoroutine(StartUp());
}

bool FirebaseService::InternetAvailable() const {
    return Network::IsReachable();
}

Routine FirebaseService::StartUp() {
    co_await WaitForSecondsRealtime{1.0f};
    // Polls once a second with no limit, so an offline game stays here and IsBooted() remains
    // false.
    while (!InternetAvailable())
        co_await WaitForSecondsRealtime{1.0f};
    DependencyCheck check = DependencyCheck::CheckAndFixDependenciesAsync();
    while (!check.IsCompleted())
        co_await NextFrame{};
    // The result is read only when the check didn't fault.
    _fixResult = !check.IsFaulted() && check.Result() == DependencyStatus::Available;
    UserLogServer::LogServer().InitComplete(_fixResult);
    Debug::Log(fmt::format("Firebase initialize : {}", _fixResult ? "True" : "False"));
    if (_fixResult) {
        tokenConnection = PushMessaging::OnTokenReceived(
            [this](const std::string& sender, const std::string& token) { OnTokenReceived(sender, token); });
        MerrowRemoteConfig::FetchData();
    }
    // Set after a failed check too: IsBooted() means the sequence has ended, FixResult() whether
    // it succeeded.
    booted = true;
}

void FirebaseService::OnTokenReceived(const std::string& sender, const std::string& token) {
    (void)sender;
    // The token goes to the attribution service only; it is never written to the log.
    AnalyticsPlatform::Attribution().UpdateServerUninstallToken(token);
}
