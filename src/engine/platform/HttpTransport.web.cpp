/*
 * Carries an HttpRequest to the browser's XMLHttpRequest and brings the outcome back as an
 * HttpResponse. Headers cross into JavaScript as one text of lines, and the outcome crosses back
 * as a number and a malloc'ed string that the C++ side frees. A negative number marks an answer
 * over the size cap and 0 marks no answer; Answer turns both into an error. Send gets its result
 * within one call, while SendAsync files its callback in Pending under an id, and
 * sinkhole_http_done looks it up there when the request ends.
 */
#include "engine/platform/HttpClient.h"

#include <cstdlib>
#include <emscripten.h>
#include <map>
#include <memory>

// The page speaks HTTP through the browser, which decides the certificates and refuses cross-origin
// peers that do not allow the page. Send is synchronous, like the desktop's, and so cannot take a
// time-out in a page (the browser's own applies); SendAsync can, and is what the services use.
extern "C" void EMSCRIPTEN_KEEPALIVE sinkhole_http_done(int id, int status, char* text);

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
              // Each line splits at its first colon, so "X-Time: 10:30" gives the name X-Time and
              // the value 10:30. The empty piece after the last line break has no colon and is
              // skipped.
              UTF8ToString(headers).split("\n").forEach(function(line) {
                  var colon = line.indexOf(":");
                  if (colon > 0)
                      xhr.setRequestHeader(line.slice(0, colon).trim(), line.slice(colon + 1).trim());
              });
              xhr.send(bodyLength > 0 ? HEAPU8.slice(body, body + bodyLength) : null);
              status = xhr.status;
              reply = xhr.responseText || "";
              // The cap counts UTF-8 bytes, not JavaScript characters: "é" has length 1 but takes
              // 2 bytes. With a cap of 10, an 11-byte reply to a 200 comes back as -200 with no
              // text.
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
// Starts an asynchronous request; its end (answer, failure or time-out) comes to sinkhole_http_done.
EM_JS(void, XhrStart,
      (int id, const char* method, const char* url, const char* headers, const char* body, int bodyLength,
       double cap, double timeoutMs),
      {
          function done(status, reply) {
              var size = lengthBytesUTF8(reply) + 1;
              var ptr = _malloc(size);
              stringToUTF8(reply, ptr, size);
              _sinkhole_http_done(id, status, ptr);
          }
          try {
              var xhr = new XMLHttpRequest();
              xhr.open(UTF8ToString(method), UTF8ToString(url), true);
              xhr.timeout = timeoutMs;
              UTF8ToString(headers).split("\n").forEach(function(line) {
                  var colon = line.indexOf(":");
                  if (colon > 0)
                      xhr.setRequestHeader(line.slice(0, colon).trim(), line.slice(colon + 1).trim());
              });
              xhr.onload = function() {
                  var reply = xhr.responseText || "";
                  if (lengthBytesUTF8(reply) > cap)
                      done(-xhr.status, "");
                  else
                      done(xhr.status, reply);
              };
              xhr.onerror = function() { done(0, "no answer"); };
              xhr.ontimeout = function() { done(0, "no answer within " + timeoutMs / 1000 + " s"); };
              // slice copies the body out of the heap, so the caller's buffer may go once XhrStart
              // returns.
              xhr.send(bodyLength > 0 ? HEAPU8.slice(body, body + bodyLength) : null);
          } catch (e) {
              done(0, "the browser refused the exchange (" + e.name + ")");
          }
      });

// Both kinds of exchange end in a status and a text: the answer's body, or why there is none.
HttpResponse Answer(int status, std::string reply, size_t cap) {
    HttpResponse response;
    // A status of -200 means the server answered 200 with a body over the cap: the response keeps
    // 200 but carries an error and no body.
    if (status < 0) {
        response.status = -status;
        response.error = "the answer is larger than " + std::to_string(cap) + " bytes";
    } else if (status == 0) {
        response.error = reply.empty() ? "no answer" : std::move(reply);
    } else {
        response.status = status;
        response.body = std::move(reply);
    }
    return response;
}

std::string HeaderLines(const HttpRequest& request) {
    std::string lines;
    for (const auto& h : request.headers)
        lines += h + "\n";
    return lines;
}

// What the end of a request needs after SendAsync has returned and its request is gone.
struct Waiting {
    size_t cap = 0;
    std::function<void(HttpResponse)> done;
};
std::map<int, Waiting>& Pending() {
    static std::map<int, Waiting> pending;
    return pending;
}
} // namespace

extern "C" void EMSCRIPTEN_KEEPALIVE sinkhole_http_done(int id, int status, char* text) {
    std::string reply = text ? text : "";
    std::free(text);
    auto it = Pending().find(id);
    if (it == Pending().end())
        return;
    // Taken out of the map before the callback runs, so that the callback can start another
    // request and this id cannot end twice.
    Waiting waiting = std::move(it->second);
    Pending().erase(it);
    waiting.done(Answer(status, std::move(reply), waiting.cap));
}

void HttpClient::SendAsync(HttpRequest request, std::function<void(HttpResponse)> done) {
    static int next = 0;
    int id = ++next;
    // Filed before XhrStart, because a request the browser refuses at once calls
    // sinkhole_http_done from inside XhrStart; done may therefore run before SendAsync returns.
    Pending()[id] = Waiting{request.maxBodyBytes, std::move(done)};
    std::string headers = HeaderLines(request);
    XhrStart(id, request.method.c_str(), request.url.c_str(), headers.c_str(), request.body.data(),
             static_cast<int>(request.body.size()), static_cast<double>(request.maxBodyBytes),
             request.timeoutSeconds * 1000.0);
}

HttpResponse HttpClient::Send(const HttpRequest& request) {
    std::string headers = HeaderLines(request);
    char* text = nullptr;
    int status = XhrSend(request.method.c_str(), request.url.c_str(), headers.c_str(), request.body.data(),
                         static_cast<int>(request.body.size()), static_cast<double>(request.maxBodyBytes), &text);
    std::string reply = text ? text : "";
    std::free(text);
    return Answer(status, std::move(reply), request.maxBodyBytes);
}

bool HttpClient::Usable() {
    return true;
}
