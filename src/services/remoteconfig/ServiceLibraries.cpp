/*
 * Checks on a detached thread that the HTTP library starts and supports TLS.
 */
#include "services/remoteconfig/ServiceLibraries.h"

#include <curl/curl.h>
#include <thread>

DependencyCheck DependencyCheck::CheckAndFixDependenciesAsync() {
    DependencyCheck check;
    if (forced) {
        *check.result = *forced;
        check.done->store(true);
        return check;
    }
    // The thread shares ownership of both values, so the caller may drop its check early. The
    // result is written before done, so whoever sees done reads the final result.
    std::thread([done = check.done, result = check.result] {
        bool http = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        curl_version_info_data* version = curl_version_info(CURLVERSION_NOW);
        bool tls = version && (version->features & CURL_VERSION_SSL);
        *result = http && tls ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
        done->store(true);
    }).detach();
    return check;
}
