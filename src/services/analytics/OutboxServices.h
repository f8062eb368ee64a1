#pragma once

#include "services/analytics/AnalyticsServices.h"

#include <nlohmann/json.hpp>

// The analytics service of this game: every event and user property becomes a record in the current
// event outbox, parameters in their order with their types.
class OutboxAnalyticsService : public IAnalyticsService {
public:
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    static nlohmann::json ToJson(const AnalyticsParameters& parameters);
};

// The install-attribution service of this game: it records what the game reports (in-app events, ad
// revenue, the push token) through the same outbox as analytics.
class OutboxAttributionService : public IAttributionService {
public:
    void Start(const std::string& appId, const std::string& devKey, bool getConversionData) override;
    void SendEvent(const std::string& name, const Texts& values) override;
    void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork, double revenue,
                      const std::string& currency, const Texts& additional) override;
    void UpdateServerUninstallToken(const std::string& token) override;
    bool IsStarted() const { return started; }
    const std::string& AppId() const { return appId; }

private:
    bool started = false;
    std::string appId;
};
