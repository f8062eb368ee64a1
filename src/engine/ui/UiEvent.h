#pragma once

#include "engine/core/Debug.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

// A list of callbacks run in the order they were added (a button's click, a slider's change).
// A callback that throws is reported and the others still run.
template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }
    void Invoke(Args... args) const {
        auto copy = listeners; // a listener may add or clear listeners
        for (const auto& l : copy) {
            try {
                l(args...);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("UI callback failed: ") + e.what());
            } catch (...) {
                Debug::LogError("UI callback failed: unknown error");
            }
        }
    }

private:
    std::vector<Listener> listeners;
};
