#include "services/remoteconfig/ServiceLibraries.h"

#include "engine/platform/HttpClient.h"

#include <thread>

DependencyCheck DependencyCheck::CheckAndFixDependenciesAsync() {
    DependencyCheck check;
    if (forced) {
        *check.result = *forced;
        check.done->store(true);
        return check;
    }
    std::thread([done = check.done, result = check.result] {
        *result = HttpClient::Usable() ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
        done->store(true);
    }).detach();
    return check;
}
