#include "engine/platform/FrameLoop.h"

#include <emscripten.h>
#include <memory>

namespace {
struct Loop {
    std::function<FrameOutcome()> frame;
    std::function<void()> done;
};
std::unique_ptr<Loop> running;

void Step(void*) {
    if (running->frame().keepGoing)
        return;
    emscripten_cancel_main_loop();
    running->done();
}
} // namespace

// The browser paces frames itself (requestAnimationFrame); nothing here may block it.
void RunFrameLoop(std::function<FrameOutcome()> frame, std::function<void()> done) {
    running = std::make_unique<Loop>(Loop{std::move(frame), std::move(done)});
    emscripten_set_main_loop_arg(Step, nullptr, 0, 0);
}
