/*
 * Turns analytics and attribution calls into JSON records, told apart by their "kind" field, and
 * adds them to the current EventOutbox. The outbox is looked up anew on each call, so no service
 * keeps a reference to it. AnalyticsPlatform gives access to one service of each sort, held in two
 * slots that Use and Reset can refill.
 */
#include "services/analytics/OutboxServices.h"

#include "services/analytics/EventOutbox.h"

#include <memory>

namespace {
// Starts from an explicit array, so empty input gives [] and not null. One pair "a", "1" becomes
// [{"name":"a","value":"1"}].
nlohmann::json TextsJson(const IAttributionService::Texts& texts) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [key, value] : texts)
        out.push_back({{"name", key}, {"value", value}});
    return out;
}

// Made on first use, and returned as a reference to the pointer itself so that Use and Reset can
// replace what it holds.
std::shared_ptr<IAnalyticsService>& AnalyticsSlot() {
    static std::shared_ptr<IAnalyticsService> service = std::make_shared<OutboxAnalyticsService>();
    return service;
}
std::shared_ptr<IAttributionService>& AttributionSlot() {
    static std::shared_ptr<IAttributionService> service = std::make_shared<OutboxAttributionService>();
    return service;
}
} // namespace

nlohmann::json OutboxAnalyticsService::ToJson(const AnalyticsParameters& parameters) {
    nlohmann::json out = nlohmann::json::array();
    // The visitor passes on the value in the type it is held in, so a number isn't turned into
    // text on its way to JSON.
    for (const auto& p : parameters)
        std::visit([&](const auto& v) { out.push_back({{"name", p.name}, {"value", v}}); }, p.value);
    return out;
}

void OutboxAnalyticsService::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    EventOutbox::Current().Add({{"kind", "event"}, {"name", name}, {"params", ToJson(parameters)}});
}

void OutboxAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    EventOutbox::Current().Add({{"kind", "user_property"}, {"name", name}, {"value", value}});
}

void OutboxAttributionService::Start(const std::string& id, const std::string& devKey, bool getConversionData) {
    // The developer key stays in memory: it is not written to the outbox or the log.
    (void)devKey;
    // The id is kept for AppId() but is not part of the record, which carries only the conversion
    // flag.
    started = true;
    appId = id;
    EventOutbox::Current().Add({{"kind", "attribution_start"}, {"conversion_data", getConversionData}});
}

void OutboxAttributionService::SendEvent(const std::string& name, const Texts& values) {
    EventOutbox::Current().Add({{"kind", "attribution_event"}, {"name", name}, {"values", TextsJson(values)}});
}

void OutboxAttributionService::LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                                            double revenue, const std::string& currency, const Texts& additional) {
    EventOutbox::Current().Add({{"kind", "ad_revenue"},
                                {"monetization_network", monetizationNetwork},
                                {"mediation_network", mediationNetwork},
                                {"revenue", revenue},
                                {"currency", currency},
                                {"values", TextsJson(additional)}});
}

void OutboxAttributionService::UpdateServerUninstallToken(const std::string& token) {
    EventOutbox::Current().Add({{"kind", "push_token"}, {"token", token}});
}

// The slot keeps the ownership: don't store this reference across Use or Reset, which may destroy
// the object behind it.
IAnalyticsService& AnalyticsPlatform::Analytics() {
    return *AnalyticsSlot();
}
IAttributionService& AnalyticsPlatform::Attribution() {
    return *AttributionSlot();
}

// A null argument leaves that slot as it was, so one service can be replaced without the other.
void AnalyticsPlatform::Use(std::shared_ptr<IAnalyticsService> analytics,
                            std::shared_ptr<IAttributionService> attribution) {
    if (analytics)
        AnalyticsSlot() = std::move(analytics);
    if (attribution)
        AttributionSlot() = std::move(attribution);
}

// Builds new objects and doesn't clear the old ones, so attribution is back to not started with an
// empty app id.
void AnalyticsPlatform::Reset() {
    AnalyticsSlot() = std::make_shared<OutboxAnalyticsService>();
    AttributionSlot() = std::make_shared<OutboxAttributionService>();
}
