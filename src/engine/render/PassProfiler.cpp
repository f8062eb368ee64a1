/*
 * Keeps one timer query per pass in each of FRAMES slots used in rotation. BeginFrame moves to the
 * next slot and collects what its queries measured when that slot was last used, which frees them
 * for Begin to issue again. Begin and End bracket one pass at a time, so BeginFrame has to come
 * before the frame's passes: it picks the slot where Begin looks for a free query.
 */
#include "engine/render/PassProfiler.h"

#include "engine/render/GL.h"

const char* RenderPassName(RenderPass pass) {
    switch (pass) {
    case RenderPass::StillShadows:
        return "still shadows";
    case RenderPass::MovingShadows:
        return "moving shadows";
    case RenderPass::Opaque:
        return "opaque";
    case RenderPass::SeeThrough:
        return "see-through";
    case RenderPass::ScaleUp:
        return "scale-up";
    case RenderPass::Overlay:
        return "overlay";
    case RenderPass::Present:
        return "present";
    }
    return "pass";
}

PassProfiler::~PassProfiler() {
    if (state == 1)
        glDeleteQueries(FRAMES * RENDER_PASS_COUNT, &queries[0][0]);
}

bool PassProfiler::Ready() {
    if (!gpuTiming || !GL_TIMER_QUERIES)
        return false;
    if (state == 0) {
        // Errors left by earlier GL calls are drained first, so that the check below judges
        // glGenQueries alone; its outcome stays in `state` and is not tried again.
        while (glGetError() != GL_NO_ERROR) {
        }
        glGenQueries(FRAMES * RENDER_PASS_COUNT, &queries[0][0]);
        state = glGetError() == GL_NO_ERROR ? 1 : -1;
    }
    return state == 1;
}

void PassProfiler::BeginFrame(FrameStats& stats) {
    stats.BeginFrame();
    if (!Ready())
        return;
    frame = (frame + 1) % FRAMES;
    // The oldest slot: its queries were issued FRAMES - 1 frames ago.
    for (int p = 0; p < RENDER_PASS_COUNT; p++) {
        if (!issued[frame][p]) {
            stats.passes[p].gpuMs = 0.0; // not drawn that frame
            continue;
        }
        GLint available = 0;
        // A query that has not finished keeps its issued flag, so Begin leaves it alone until the
        // slot comes round again.
        glGetQueryObjectiv(queries[frame][p], GL_QUERY_RESULT_AVAILABLE, &available);
        if (!available)
            continue;
        GLuint64 ns = 0;
        glGetQueryObjectui64v(queries[frame][p], GL_QUERY_RESULT, &ns);
        // Some drivers (llvmpipe among them) now and then answer with nonsense: a frame is not seconds long.
        double ms = static_cast<double>(ns) / 1.0e6;
        if (ms < 1000.0)
            stats.passes[p].gpuMs = ms;
        issued[frame][p] = false;
    }
}

void PassProfiler::Begin(RenderPass pass, FrameStats& stats) {
    // GL allows one elapsed-time query at a time, so a pass still open is closed first; passes can
    // follow one another without End between them.
    if (open)
        End(stats);
    stats.current = pass;
    open = true;
    openPass = pass;
    openedAt = Clock::now();
    int p = static_cast<int>(pass);
    // A pass begun twice in a frame gets its GPU time from the first stretch only, while its CPU
    // time adds up over both.
    queryOpen = Ready() && !issued[frame][p];
    if (queryOpen) {
        glBeginQuery(GL_TIME_ELAPSED, queries[frame][p]);
        issued[frame][p] = true;
    }
}

void PassProfiler::End(FrameStats& stats) {
    if (!open)
        return;
    open = false;
    if (finishPasses)
        glFinish();
    stats.Pass(openPass).cpuMs += std::chrono::duration<double, std::milli>(Clock::now() - openedAt).count();
    if (queryOpen)
        glEndQuery(GL_TIME_ELAPSED);
    queryOpen = false;
}
