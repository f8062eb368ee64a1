#pragma once

#include <functional>
#include <string>
#include <vector>

// One HTTP exchange, made synchronously on the calling thread (callers run it in the background:
// engine/platform/Background.h). HTTPS
// peers and host names are always verified; the answer's body is capped, and an answer that grows
// past the cap fails as a whole.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::string body;
    std::vector<std::string> headers; // "Name: value"
    double timeoutSeconds = 10.0;
    size_t maxBodyBytes = 1 << 20;
    std::string caFile; // certificates to trust instead of the system's ("" = the system's)
};

struct HttpResponse {
    int status = 0;    // 0 when no answer came
    std::string body;  // empty unless an answer came within the cap
    std::string error; // why the exchange failed, without the address: "" on any answer
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

class HttpClient {
public:
    static HttpResponse Send(const HttpRequest& request);
    // The exchange without holding up the caller; `done` gets the answer. The desktop runs Send in the
    // background and calls `done` there; the browser makes an asynchronous request (the only kind that
    // takes a time-out in a page) and calls `done` on the main thread when it ends.
    static void SendAsync(HttpRequest request, std::function<void(HttpResponse)> done);
    // Whether HTTPS can be spoken here at all (the client starts and has TLS).
    static bool Usable();
    // "scheme://host:port" of a URL, without path, query or credentials: what a log line may show.
    static std::string Origin(const std::string& url);
};
