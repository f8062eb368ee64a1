#pragma once

#include "services/analytics/AnalyticsParameter.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The analytics service behind the queued sink.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// The install-attribution service: in-app events, ad revenue and the push token.
class IAttributionService {
public:
    using Texts = std::vector<std::pair<std::string, std::string>>;
    virtual ~IAttributionService() = default;
    virtual void Start(const std::string& appId, const std::string& devKey, bool getConversionData) = 0;
    virtual void SendEvent(const std::string& name, const Texts& values) = 0;
    virtual void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                              double revenue, const std::string& currency, const Texts& additional) = 0;
    virtual void UpdateServerUninstallToken(const std::string& token) = 0;
};

// The services in use. Until the game sets its own, both record into the current event outbox.
class AnalyticsPlatform {
public:
    static IAnalyticsService& Analytics();
    static IAttributionService& Attribution();
    static void Use(std::shared_ptr<IAnalyticsService> analytics, std::shared_ptr<IAttributionService> attribution);
    static void Reset();
    // The attribution service's name for the ad-mediation service.
    static constexpr const char* MEDIATION_NETWORK = "local_mediation";
};
