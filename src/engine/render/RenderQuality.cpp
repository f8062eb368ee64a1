/*
 * Turns the kind of GL renderer into drawing settings, and converts quality levels to and from
 * text.
 */
#include "engine/render/RenderQuality.h"

#include <algorithm>
#include <cctype>

RenderQuality RenderQuality::For(bool software) {
    // The member defaults are the full quality; the software case only lowers them.
    RenderQuality q;
    if (software) {
        q.msaaSamples = 0;
        q.stillShadowSize = 2048;
        q.movingShadowSize = 1024;
        q.shadowTaps = 1;
        q.sceneScale = 0.75f;
    }
    return q;
}

bool RenderQuality::IsSoftwareRenderer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // Taken as unsigned char because std::tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* name : {"llvmpipe", "softpipe", "swiftshader", "software rasterizer", "swrast", "lavapipe"})
        if (lower.find(name) != std::string::npos)
            return true;
    return false;
}

std::optional<RenderQuality::Level> RenderQuality::ParseLevel(std::string_view text) {
    // Matching against LevelName keeps both directions in step. The match is exact, so "Full"
    // gives nothing.
    for (Level level : {Level::Auto, Level::Software, Level::Full})
        if (text == LevelName(level))
            return level;
    return std::nullopt;
}

const char* RenderQuality::LevelName(Level level) {
    switch (level) {
    case Level::Software:
        return "software";
    case Level::Full:
        return "full";
    case Level::Auto:
        break;
    }
    return "auto";
}
