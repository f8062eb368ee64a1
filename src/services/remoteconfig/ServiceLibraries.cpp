/*
 * Decides whether the HTTP client is usable, off the calling thread unless an outcome is forced.
 */
#include "services/remoteconfig/ServiceLibraries.h"

#include "engine/platform/Background.h"
#include "engine/platform/HttpClient.h"

DependencyCheck DependencyCheck::CheckAndFixDependenciesAsync() {
    DependencyCheck check;
    if (forced) {
        *check.result = *forced;
        check.done->store(true);
        return check;
    }
    RunInBackground([done = check.done, result = check.result] {
        *result = HttpClient::Usable() ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
        // Stored last, so a poller that sees true also sees the finished result.
        done->store(true);
    });
    return check;
}
