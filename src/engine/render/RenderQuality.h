#pragma once

#include <optional>
#include <string>
#include <string_view>

// How much the renderer spends on a frame. A software rasteriser (Mesa's llvmpipe and the like, on
// machines without a GPU) draws every sample on the CPU, so it gets no multisampling, smaller shadow
// maps and single-tap shadow edges; a GPU gets the full look.
struct RenderQuality {
    enum class Level { Auto, Software, Full };

    int msaaSamples = 4;
    int stillShadowSize = 4096;  // the cached map of what stands still, twice the moving map's reach
    int movingShadowSize = 2048; // redrawn each frame around the camera's focus
    int shadowTaps = 4;          // depth comparisons per shaded pixel (each already filtered 2 x 2)
    // The 3D scene's size against the frame's: every shaded pixel costs the CPU on a software
    // rasteriser, so it draws the scene at three quarters and scales it up; the overlay stays sharp.
    float sceneScale = 1.0f;

    static RenderQuality For(bool software);
    // Whether the GL_RENDERER string names a software rasteriser.
    static bool IsSoftwareRenderer(std::string_view glRenderer);
    // "auto", "software" or "full"; nothing for anything else.
    static std::optional<Level> ParseLevel(std::string_view text);
    static const char* LevelName(Level level);
    // The level asked for by the option, or Auto; the window applies it when it opens.
    static inline Level requested = Level::Auto;
};
