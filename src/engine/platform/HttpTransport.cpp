/*
 * Carries out HTTP exchanges with a fresh libcurl handle for each request. Send turns the request
 * into options, blocks until the transfer ends and sorts the outcome into status, body or error,
 * while Write gathers the body into a Collected on Send's stack. SendAsync wraps the same call in
 * background work.
 */
#include "engine/platform/HttpClient.h"

#include "engine/platform/Background.h"

#include <curl/curl.h>
#include <mutex>

// The desktop speaks HTTP through libcurl.

namespace {
struct Collected {
    std::string body;
    size_t cap = 0;
    bool overflow = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* collected = static_cast<Collected*>(user);
    size_t bytes = size * count;
    // Checked before appending, so the body never exceeds the cap: with a cap of 10 and 8 bytes
    // held, a chunk of 3 is dropped whole.
    if (collected->body.size() + bytes > collected->cap) {
        collected->overflow = true;
        return 0; // stops the transfer
    }
    collected->body.append(data, bytes);
    return bytes;
}

bool GlobalInit() {
    // Send may run on several threads at once, so the process-wide set-up goes through call_once;
    // later calls get the stored result.
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ok;
}
} // namespace

HttpResponse HttpClient::Send(const HttpRequest& request) {
    GlobalInit();
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "the HTTP client could not start";
        return response;
    }
    Collected collected;
    collected.cap = request.maxBodyBytes;
    curl_slist* headers = nullptr;
    for (const auto& h : request.headers)
        headers = curl_slist_append(headers, h.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
    // Keeps libcurl from using signals for time-outs, which are unsuitable in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A redirect is returned as the answer itself, with its 3xx status, for which Ok is false.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000.0));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000.0));
    // Refuses an answer that announces too large a size up front; Write counts the bytes that
    // really arrive.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &collected);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps only the pointer, so the body must stay put until the transfer ends; the
        // explicit size lets it contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Tested before the general case because a stop by Write comes back as a write error, whose
    // text would hide the real reason.
    if (collected.overflow || rc == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
    } else if (rc != CURLE_OK) {
        response.error = curl_easy_strerror(rc);
    } else {
        response.body = std::move(collected.body);
    }
    if (!response.error.empty())
        response.body.clear();
    // libcurl uses the header list without copying it, so it is freed only after the transfer.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

void HttpClient::SendAsync(HttpRequest request, std::function<void(HttpResponse)> done) {
    // The closure owns the request and the callback, so the caller's own may be gone before the
    // work runs.
    RunInBackground([request = std::move(request), done = std::move(done)] { done(Send(request)); });
}

bool HttpClient::Usable() {
    if (!GlobalInit())
        return false;
    curl_version_info_data* version = curl_version_info(CURLVERSION_NOW);
    return version && (version->features & CURL_VERSION_SSL);
}
