#pragma once

#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/EventOutbox.h"
#include "services/analytics/FirebaseLogServer.h"
#include "services/analytics/UserLogServer.h"
#include "services/startup/ServiceRunner.h"
#include "services/util/MainThreadDispatcher.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// A fresh analytics stack: the sinks as configured, the real services over an outbox in memory that
// does not send (so what reached the service can be read back), and the main-thread runner.
struct AnalyticsFixture {
    explicit AnalyticsFixture(int serverType = UserLogServer::Firebase) {
        MainThreadDispatcher::Clear();
        UserLogServer::Reset(serverType);
        AnalyticsPlatform::Reset();
        EventOutbox::Open(OutboxSettings{});
        ServiceRunner::Instance();
    }
    ~AnalyticsFixture() {
        EventOutbox::Close();
        UserLogServer::Reset();
        MainThreadDispatcher::Clear();
    }

    // What reached the analytics and attribution services, oldest first.
    std::vector<nlohmann::json> Sent() { return EventOutbox::Current().Waiting(1000); }
    std::vector<std::string> SentNames() {
        std::vector<std::string> names;
        for (auto& r : Sent())
            names.push_back(r.value("name", r.value("kind", "")));
        return names;
    }
    void Ready() { UserLogServer::LogServer().InitComplete(true); }

    Harness h;
};

// The parameters of a record as (name, value) JSON pairs.
inline nlohmann::json Params(const nlohmann::json& record) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& p : record.at("params"))
        out.push_back({p.at("name"), p.at("value")});
    return out;
}
