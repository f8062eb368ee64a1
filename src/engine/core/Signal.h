#pragma once

#include "engine/core/Debug.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Ends a signal connection when it goes out of scope, so a subscriber that dies stops hearing.
// Safe whichever of the two, the signal or the connection, is destroyed first.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> alive) : alive(std::move(alive)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : alive(std::move(other.alive)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            alive = std::move(other.alive);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto flag = alive.lock())
            *flag = false;
        alive.reset();
    }
    bool IsConnected() const {
        auto flag = alive.lock();
        return flag && *flag;
    }

private:
    std::weak_ptr<bool> alive;
};

// A lower layer tells whoever listens above it that something happened, without naming them.
// Handlers run at once, in the order they connected, within the emitting call. A handler may
// connect or disconnect others while it runs: one connected during an emit first hears the next
// one, one disconnected is not called again. A handler that throws is reported; the rest still run.
template <class... Args> class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::make_shared<bool>(true), std::move(handler)});
        Prune();
        slots.push_back(slot);
        return Connection(slot->alive);
    }

    void Emit(Args... args) {
        auto snapshot = slots;
        for (const auto& slot : snapshot) {
            if (!*slot->alive)
                continue;
            try {
                slot->handler(args...);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("Signal handler failed: ") + e.what());
            } catch (...) {
                Debug::LogError("Signal handler failed: unknown error");
            }
        }
    }

    int ConnectionCount() const {
        int count = 0;
        for (const auto& slot : slots)
            count += *slot->alive ? 1 : 0;
        return count;
    }

private:
    struct Slot {
        std::shared_ptr<bool> alive;
        Handler handler;
    };
    void Prune() {
        std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !*s->alive; });
    }
    std::vector<std::shared_ptr<Slot>> slots;
};
