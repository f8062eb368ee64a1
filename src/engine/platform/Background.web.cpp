/*
 * Hands work to the browser's event loop as a heap-allocated function, which RunOnce takes over
 * and deletes after its single call.
 */
#include "engine/platform/Background.h"

#include <emscripten.h>
#include <memory>

namespace {
void RunOnce(void* work) {
    std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(work));
    (*owned)();
}
} // namespace

void RunInBackground(std::function<void()> work) {
    emscripten_async_call(RunOnce, new std::function<void()>(std::move(work)), 0);
}

bool BackgroundLoopsAvailable() {
    return false;
}
