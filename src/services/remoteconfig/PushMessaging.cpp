/*
 * Makes one random token per run, on first request, and announces it through a shared signal.
 */
#include "services/remoteconfig/PushMessaging.h"

#include "services/util/MainThreadDispatcher.h"

#include <fmt/format.h>
#include <random>

Signal<const std::string&, const std::string&>& PushMessaging::TokenReceived() {
    static Signal<const std::string&, const std::string&> signal;
    return signal;
}

const std::string& PushMessaging::Token() {
    // Two 64-bit numbers, zero-padded to 16 hex digits each, give 32 characters.
    static const std::string token = [] {
        std::random_device device;
        std::mt19937_64 bits(device());
        return fmt::format("{:016x}{:016x}", bits(), bits());
    }();
    return token;
}

Connection PushMessaging::OnTokenReceived(std::function<void(const std::string&, const std::string&)> handler) {
    Connection connection = TokenReceived().Connect(std::move(handler));
    // Posted after connecting, so the new handler is already listening; the signal is shared, so
    // earlier listeners hear the token again.
    MainThreadDispatcher::Post([] { TokenReceived().Emit("PushMessaging", Token()); });
    return connection;
}
