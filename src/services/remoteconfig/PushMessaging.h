#pragma once

#include "engine/core/Signal.h"

#include <string>

// The push-messaging client of this game: it has no message service to register with, so it makes a
// registration token of its own for the run and hands it to whoever listens, on the main thread.
class PushMessaging {
public:
    // Listeners hear (sender, token). Connecting asks for the token; it arrives on the next frame.
    static Connection OnTokenReceived(std::function<void(const std::string&, const std::string&)> handler);
    static const std::string& Token();
    static Signal<const std::string&, const std::string&>& TokenReceived();
};
