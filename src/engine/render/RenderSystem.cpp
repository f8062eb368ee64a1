/*
 * Turns the scene and the overlay sources into a frame, doing only as much drawing as the frame
 * needs. Render sizes the target, fills the overlay batch and compares it, with a fingerprint of
 * the scene, against the last frame drawn; it then leaves the frame out, puts a new overlay over
 * the scene buffer it still holds, or draws both. `shown` and `lastBatch` remember what the last
 * drawn frame looked like, `heldScene` what the target's scene buffer contains. While `ready` is
 * false, only the frame and simulation times are kept.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/OverlayRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SceneSignature.h"
#include "engine/render/Window.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cstring>
#include <fmt/format.h>

RenderSystem::RenderSystem(Window* window) : window(window) {
    if (!window || !window->IsOpen()) {
        Debug::LogError("Renderer: no window with an OpenGL context; running without drawing");
        // The target, scene and overlay stay null from here on, which is why other methods test
        // `ready` or the pointer before using them.
        return;
    }
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Set before the Init calls below, which build the GL programs.
    ShaderProgram::useEsDialect = version && std::string_view(version).find("OpenGL ES") != std::string_view::npos;
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    software = RenderQuality::IsSoftwareRenderer(name ? name : "");
    profiler.gpuTiming = !software;
    bool low = UsesSoftwareQuality(RenderQuality::requested);
    quality = RenderQuality::For(low);
    msaaSamples = quality.msaaSamples;
    sceneScale = quality.sceneScale;
    Debug::Log(fmt::format("Renderer: {} ({} rasteriser), {} quality", name ? name : "unknown",
                           software ? "software" : "GPU", low ? "software" : "full"));
    target = std::make_unique<RenderTarget>();
    scene = std::make_unique<SceneRenderer>();
    overlay = std::make_unique<OverlayRenderer>();
    ready = scene->Init(quality) && overlay->Init();
    if (!ready)
        Debug::LogError("Renderer: the GL programs did not build; running without drawing");
    // The listener captures `this`, so the destructor has to remove it. Ignoring key repeats makes
    // a held key toggle the panel once.
    keyListener = window->AddEventListener([this](const SDL_Event& e) {
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F3 && !e.key.repeat)
            statsOverlay.visible = !statsOverlay.visible;
    });
}

RenderSystem::~RenderSystem() {
    if (window && keyListener)
        window->RemoveEventListener(keyListener);
}

// Sources are not owned and are filled in the order they were added; adding one twice has no
// effect. A source must be removed before it is destroyed, as Render calls through the plain
// pointer.
void RenderSystem::AddOverlaySource(IOverlaySource* source) {
    if (source && std::find(sources.begin(), sources.end(), source) == sources.end())
        sources.push_back(source);
}

void RenderSystem::RemoveOverlaySource(IOverlaySource* source) {
    std::erase(sources, source);
}

bool RenderSystem::UsesSoftwareQuality(RenderQuality::Level level) const {
    return level == RenderQuality::Level::Auto ? software : level == RenderQuality::Level::Software;
}

void RenderSystem::SetQuality(RenderQuality::Level level) {
    // This overwrites any sample count or scale set from outside; the buffers follow at the next
    // Ensure. The held scene is dropped even when the buffers stay the same size, since it was
    // drawn with the old settings.
    quality = RenderQuality::For(UsesSoftwareQuality(level));
    msaaSamples = quality.msaaSamples;
    sceneScale = quality.sceneScale;
    heldScene.reset();
    if (ready)
        scene->SetQuality(quality);
}

void RenderSystem::SetStaticBatching(bool on) {
    heldScene.reset();
    if (scene)
        scene->batchStatic = on;
}

void RenderSystem::RequestScreenshot(std::string path) {
    // The pending request also keeps SameAsLastFrame from leaving the next frame out, so a still
    // screen is captured too.
    screenshotPath = std::move(path);
    screenshotWritten = false;
    captureRequested = true;
}

void RenderSystem::PreFrame() {
    Clock::time_point now = Clock::now();
    // The first frame has no earlier start to measure from.
    if (haveFrameStart)
        stats.frameMs = std::chrono::duration<double, std::milli>(now - frameStart).count();
    frameStart = now;
    haveFrameStart = true;
}

void RenderSystem::Render() {
    Clock::time_point start = Clock::now();
    // Taken before the `ready` test, so the time between PreFrame and Render is known even when
    // nothing is drawn.
    if (haveFrameStart)
        stats.simulationMs = std::chrono::duration<double, std::milli>(start - frameStart).count();
    if (!ready)
        return;
    int width = std::max(1, window->DrawableWidth());
    int height = std::max(1, window->DrawableHeight());
    Screen::width = width;
    Screen::height = height;
    if (!target->Ensure(width, height, msaaSamples, sceneScale)) {
        // Nothing sets `ready` again after this, so a failed buffer ends drawing for good instead
        // of being tried each frame.
        ready = false;
        return;
    }
    // The overlay is gathered before anything is drawn, because the decision to leave the frame
    // out compares it.
    batch.Clear();
    for (IOverlaySource* source : sources)
        source->FillOverlay(batch, width, height);
    statsOverlay.FillOverlay(batch, width, height);
    std::optional<uint64_t> scene3d;
    if (skipUnchangedFrames || reuseStillScene)
        scene3d = SceneSignature::Of(scene->fogStart, scene->fogEnd);
    // With skipping off the call gets no fingerprint and so returns false, but it still records
    // the frame.
    skipped = SameAsLastFrame(width, height, skipUnchangedFrames ? scene3d : std::nullopt);
    if (skipped)
        return;
    profiler.finishPasses = software && (finishEachPass || statsOverlay.visible);
    profiler.BeginFrame(stats);
    // The test of `scene3d` matters because two empty optionals compare equal. The generation
    // shows whether the buffers were remade since, and without a separate scene buffer the old
    // overlay would still be in the picture.
    reusedScene = reuseStillScene && scene3d && heldScene == scene3d && heldGeneration == target->Generation() &&
                  target->KeepsSceneApart();
    if (reusedScene) {
        stats.prepareMs = 0.0;
    } else {
        target->Bind();
        scene->Render(target->SceneWidth(), target->SceneHeight(), stats, profiler);
        heldScene = scene3d;
        heldGeneration = target->Generation();
    }
    // Each Begin closes the pass before it, the scene's last one included, so a single End after
    // Present is enough.
    profiler.Begin(RenderPass::ScaleUp, stats);
    target->BeginOverlay(captureRequested);
    profiler.Begin(RenderPass::Overlay, stats);
    overlay->Draw(batch, width, height, scene->Textures(), stats);
    profiler.Begin(RenderPass::Present, stats);
    target->Present();
    profiler.End(stats);
    // Read back after Present, because that is where a multisampled frame is resolved into the
    // buffer that Read uses.
    if (captureRequested)
        ReadBack();
    if (present)
        window->Swap();
    else
        glFinish();
    // Without a swap, glFinish has waited for the GL work, so this time includes it.
    stats.renderMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool RenderSystem::SameAsLastFrame(int width, int height, const std::optional<uint64_t>& scene3d) {
    const Camera* camera = Camera::Main();
    Color background = camera ? camera->backgroundColor : Color{0.0f};
    // A texture can change its contents while its pointer stays the same; the version numbers
    // reveal that.
    std::vector<uint64_t> versions;
    versions.reserve(batch.draws.size());
    for (const OverlayDraw& d : batch.draws)
        versions.push_back(d.texture ? d.texture->version : 0);
    // The sizes are compared before the contents, as memcmp and std::equal read as many elements
    // from the last batch as this one has.
    bool same = skipUnchangedFrames && shown.valid && !captureRequested && scene3d && scene3d == shown.scene &&
                width == shown.width && height == shown.height && background == shown.background &&
                msaaSamples == shown.samples && sceneScale == shown.scale && versions == shown.textureVersions &&
                batch.draws.size() == lastBatch.draws.size() && batch.vertices.size() == lastBatch.vertices.size() &&
                (batch.vertices.empty() || std::memcmp(batch.vertices.data(), lastBatch.vertices.data(),
                                                       batch.vertices.size() * sizeof(OverlayVertex)) == 0) &&
                std::equal(batch.draws.begin(), batch.draws.end(), lastBatch.draws.begin(),
                           [](const OverlayDraw& a, const OverlayDraw& b) {
                               return a.texture == b.texture && a.firstVertex == b.firstVertex &&
                                      a.vertexCount == b.vertexCount && a.clip == b.clip;
                           });
    // Drawn again now and then all the same, in case the window lost what it showed.
    if (same && ++shown.framesSkipped < 60)
        return true;
    // Reached for a changed frame and for the 60th equal one in a row: 59 are left out, then one
    // is drawn and the count starts again at 0.
    shown = Shown{width, height, msaaSamples, sceneScale, background, std::move(versions), scene3d, 0, true};
    lastBatch = batch;
    return false;
}

void RenderSystem::ReadBack() {
    captureRequested = false;
    capture = target->Read();
    // An empty path means that only the pixels were asked for. The path is cleared afterwards so
    // that a later capture does not write the file again.
    if (!screenshotPath.empty()) {
        screenshotWritten = WritePng(*capture, screenshotPath);
        if (screenshotWritten)
            Debug::Log(
                fmt::format("Screenshot written to {} ({}x{})", screenshotPath, capture->width, capture->height));
        screenshotPath.clear();
    }
}
