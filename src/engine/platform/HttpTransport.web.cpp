#include "engine/platform/HttpClient.h"

#include <cstdlib>
#include <emscripten.h>

// The page speaks HTTP through the browser. The exchange is synchronous, like the desktop's, because
// callers run it between frames here (engine/platform/Background.h); the browser decides the
// certificates and refuses cross-origin peers that do not allow the page.
namespace {
// Returns the status (0: no answer); the body, or why it failed, in a malloc'ed string at *out.
EM_JS(int, XhrSend,
      (const char* method, const char* url, const char* headers, const char* body, int bodyLength, double cap,
       char** out),
      {
          var reply = "";
          var status = 0;
          try {
              var xhr = new XMLHttpRequest();
              xhr.open(UTF8ToString(method), UTF8ToString(url), false);
              UTF8ToString(headers).split("\n").forEach(function(line) {
                  var colon = line.indexOf(":");
                  if (colon > 0)
                      xhr.setRequestHeader(line.slice(0, colon).trim(), line.slice(colon + 1).trim());
              });
              xhr.send(bodyLength > 0 ? HEAPU8.slice(body, body + bodyLength) : null);
              status = xhr.status;
              reply = xhr.responseText || "";
              if (lengthBytesUTF8(reply) > cap) {
                  status = -status;
                  reply = "";
              }
          } catch (e) {
              status = 0;
              reply = "the browser refused the exchange (" + e.name + ")";
          }
          var size = lengthBytesUTF8(reply) + 1;
          var ptr = _malloc(size);
          stringToUTF8(reply, ptr, size);
          HEAPU32[out >> 2] = ptr;
          return status;
      });
} // namespace

HttpResponse HttpClient::Send(const HttpRequest& request) {
    HttpResponse response;
    std::string headers;
    for (const auto& h : request.headers)
        headers += h + "\n";
    char* text = nullptr;
    int status = XhrSend(request.method.c_str(), request.url.c_str(), headers.c_str(), request.body.data(),
                         static_cast<int>(request.body.size()), static_cast<double>(request.maxBodyBytes), &text);
    std::string reply = text ? text : "";
    std::free(text);
    if (status < 0) {
        response.status = -status;
        response.error = "the answer is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
    } else if (status == 0) {
        response.error = reply.empty() ? "no answer" : reply;
    } else {
        response.status = status;
        response.body = std::move(reply);
    }
    return response;
}

bool HttpClient::Usable() {
    return true;
}
