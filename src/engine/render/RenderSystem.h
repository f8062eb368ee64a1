#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/OverlayBatch.h"
#include "engine/render/Color.h"
#include "engine/render/FrameStats.h"
#include "engine/render/FrameStatsOverlay.h"
#include "engine/render/PassProfiler.h"
#include "engine/render/RenderQuality.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Window;
class SceneRenderer;
class OverlayRenderer;
class RenderTarget;

// Draws each frame into the window: the 3D scene of the main camera, then every overlay source (the UI,
// then the statistics panel) on top, then presents (WindowEventPump polls the window's events). Without
// an open window, or when the GL programs fail to build, it reports the reason once and draws nothing;
// the game runs on as if headless. The quality follows the GL renderer (RenderQuality) unless
// RenderQuality::requested forces one.
class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(Window* window);
    ~RenderSystem() override;
    int Order() const override { return 1000; }

    void PreFrame() override;
    void Render() override;

    bool IsReady() const { return ready; }
    Window* GetWindow() const { return window; }

    void AddOverlaySource(IOverlaySource* source);
    void RemoveOverlaySource(IOverlaySource* source);

    // The next rendered frame is read back; GetCapture holds it afterwards (top row first).
    void RequestCapture() { captureRequested = true; }
    const Texture2D* GetCapture() const { return capture ? &*capture : nullptr; }
    // Reads back the next frame and writes it as a PNG once drawn.
    void RequestScreenshot(std::string path);
    // Whether the last requested screenshot was written (false until it was).
    bool ScreenshotWritten() const { return screenshotWritten; }

    const FrameStats& Stats() const { return stats; }
    FrameStatsOverlay& StatsOverlay() { return statsOverlay; }
    // Swapping can be skipped when only read-backs are wanted (benchmarks, tests).
    bool present = true;
    // Samples per pixel of the frame; the quality sets it, a benchmark may change it after.
    int msaaSamples = 4;
    float sceneScale = 1.0f;

    // Whether the last frame was left out because it would have looked exactly like the one before (a
    // still screen: the same 3D scene and the same overlay): nothing was drawn or swapped, so the loop
    // must pace itself.
    bool SkippedLastFrame() const { return skipped; }
    bool skipUnchangedFrames = true;
    // A 3D scene that would look exactly like the one last drawn is not drawn again when the frame's
    // buffers kept it apart from the overlay (a scene drawn smaller than the frame): under a pause or a
    // dialog the frozen match then costs only its scale-up, and the overlay is drawn over it as usual.
    bool reuseStillScene = true;
    // Whether the last frame drawn showed the scene it held instead of drawing it.
    bool ReusedLastScene() const { return reusedScene; }
    // On a software rasteriser, each pass's GL work is finished before its time is taken, so the per-pass
    // figures say where the rasterising goes (on by itself while the statistics panel shows).
    bool finishEachPass = false;
    // Whether the GL renderer is a software rasteriser, and the quality drawn with.
    bool IsSoftwareRenderer() const { return software; }
    const RenderQuality& Quality() const { return quality; }
    void SetQuality(RenderQuality::Level level);
    // Off: nothing is merged, every renderer is drawn on its own (for comparisons).
    void SetStaticBatching(bool on);
    SceneRenderer* Scene() const { return scene.get(); }

private:
    using Clock = std::chrono::steady_clock;
    void ReadBack();
    bool SameAsLastFrame(int width, int height, const std::optional<uint64_t>& scene3d);
    bool UsesSoftwareQuality(RenderQuality::Level level) const;
    Window* window;
    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<OverlayRenderer> overlay;
    OverlayBatch batch;
    OverlayBatch lastBatch;
    struct Shown {
        int width = 0, height = 0;
        int samples = 0;
        float scale = 1.0f;
        Color background{0.0f};
        std::vector<uint64_t> textureVersions;
        std::optional<uint64_t> scene;
        int framesSkipped = 0;
        bool valid = false;
    } shown;
    bool skipped = false;
    // The fingerprint of the scene the target's scene buffer holds, and the buffers it was drawn into.
    std::optional<uint64_t> heldScene;
    uint64_t heldGeneration = 0;
    bool reusedScene = false;
    PassProfiler profiler;
    RenderQuality quality;
    bool software = false;
    std::vector<IOverlaySource*> sources;
    FrameStats stats;
    FrameStatsOverlay statsOverlay{stats};
    bool ready = false;
    bool captureRequested = false;
    std::optional<Texture2D> capture;
    std::string screenshotPath;
    bool screenshotWritten = false;
    int keyListener = 0;
    Clock::time_point frameStart{};
    bool haveFrameStart = false;
};
