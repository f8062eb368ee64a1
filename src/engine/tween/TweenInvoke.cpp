/*
 * Runs one user callback of a tween: an empty one is skipped, and an exception is caught and
 * logged under the callback's name.
 */
#include "engine/tween/TweenInvoke.h"

#include "engine/core/Debug.h"

#include <exception>
#include <fmt/format.h>

void InvokeTweenCallback(const TweenCallback& callback, const char* which) {
    if (!callback)
        return;
    try {
        callback();
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("Tween {} callback failed: {}", which, e.what()));
    } catch (...) {
        Debug::LogError(fmt::format("Tween {} callback failed: unknown error", which));
    }
}
