#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

// A real HTTP server on 127.0.0.1 at a free port, serving from its own thread for the life of the
// object. Handlers run on the server's threads. They are set up by `routes` before the server
// listens: a client already knocking at the port (an outbox retrying) must not be served while the
// handler list is still being filled in. Whatever the handlers use must outlive the server, so a
// holder declares its server after that state, and the server stops (joining its threads) first.
class LoopbackServer {
public:
    using Routes = std::function<void(httplib::Server&)>;

    // A free port, or the given one (to bring a stopped server back where it was); `port` is -1 when
    // that port cannot be had.
    explicit LoopbackServer(const Routes& routes = {}, int fixedPort = 0) {
        if (routes)
            routes(server);
        if (fixedPort == 0)
            port = server.bind_to_any_port("127.0.0.1");
        else
            port = server.bind_to_port("127.0.0.1", fixedPort) ? fixedPort : -1;
        if (port <= 0)
            return; // nothing listens, and waiting for it would never end
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Stop() {
        server.stop();
        if (thread.joinable())
            thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    int port = 0;

private:
    std::thread thread;
};

// Waits for `done` to hold, checking every few milliseconds, for at most `maxSeconds`.
template <class F> bool WaitFor(F&& done, double maxSeconds = 20.0) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
