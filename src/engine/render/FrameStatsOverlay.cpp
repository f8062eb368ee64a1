/*
 * Shows the frame statistics as a text panel in the top-left corner. FillOverlay smooths the frame
 * time, has Text format the numbers, turns the letters into rectangles with stb_easy_font and
 * appends them to the shared overlay batch as a single draw.
 */
#include "engine/render/FrameStatsOverlay.h"

#include <algorithm>
#include <fmt/format.h>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

std::string FrameStatsOverlay::Text() const {
    double fps = smoothedFrameMs > 0.0 ? 1000.0 / smoothedFrameMs : 0.0;
    std::string text =
        fmt::format("frame {:.1f} ms ({:.0f} fps)\nsimulation {:.1f} ms  render {:.1f} ms  (prepare {:.1f} ms)\n"
                    "draw calls {}  triangles {}  objects {}\n"
                    "pass            draws  triangles  cpu ms  gpu ms",
                    smoothedFrameMs, fps, stats.simulationMs, stats.renderMs, stats.prepareMs, stats.drawCalls,
                    stats.triangles, stats.objects);
    // Relies on the RenderPass values running from 0 without gaps, in the order of the passes
    // array.
    for (int p = 0; p < RENDER_PASS_COUNT; p++) {
        const PassStats& pass = stats.passes[p];
        text += fmt::format("\n{:<15} {:>5}  {:>9}  {:>6.2f}  {:>6.2f}", RenderPassName(static_cast<RenderPass>(p)),
                            pass.drawCalls, pass.triangles, pass.cpuMs, pass.gpuMs);
    }
    return text;
}

void FrameStatsOverlay::FillOverlay(OverlayBatch& batch, int screenWidth, int screenHeight) {
    // Done even while hidden, so the figure is current once shown. The first frame is taken whole;
    // later ones count a tenth: 16 ms followed by a 26 ms frame gives 17.
    smoothedFrameMs = smoothedFrameMs <= 0.0 ? stats.frameMs : smoothedFrameMs * 0.9 + stats.frameMs * 0.1;
    if (!visible)
        return;
    std::string text = Text();
    // Follows the smaller side and never shrinks the font: 1920x1080 gives 3.
    float scale = std::max(1.0f, std::min(screenWidth, screenHeight) / 360.0f);
    struct EasyVertex {
        float x, y, z;
        unsigned char c[4];
    };
    // Four vertices per quad make room for 1000 quads; stb stops when the buffer is full, so
    // longer text is cut off. EasyVertex must keep the 16-byte layout stb writes.
    std::vector<EasyVertex> quads(4000);
    unsigned char white[4] = {255, 255, 255, 255};
    int count = stb_easy_font_print(0.0f, 0.0f, text.data(), white, quads.data(),
                                    static_cast<int>(quads.size() * sizeof(EasyVertex)));
    float width = stb_easy_font_width(text.data()) * scale;
    float height = stb_easy_font_height(text.data()) * scale;
    const float margin = 6.0f * scale;
    uint32_t first = static_cast<uint32_t>(batch.vertices.size());
    auto rect = [&](float x0, float y0, float x1, float y1, const glm::vec4& color) {
        OverlayVertex v[4] = {
            {{x0, y0}, {0, 0}, color}, {{x1, y0}, {0, 0}, color}, {{x1, y1}, {0, 0}, color}, {{x0, y1}, {0, 0}, color}};
        for (int k : {0, 1, 2, 0, 2, 3})
            batch.vertices.push_back(v[k]);
    };
    // The dark backing goes in before the letters, so that they blend over it.
    rect(0.0f, 0.0f, width + 2 * margin, height + 2 * margin, glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
    for (int q = 0; q < count; q++) {
        // Corners 0 and 2 are opposite, which is enough to rebuild the rectangle.
        const EasyVertex* v = &quads[q * 4];
        rect(margin + v[0].x * scale, margin + v[0].y * scale, margin + v[2].x * scale, margin + v[2].y * scale,
             glm::vec4(1.0f, 0.95f, 0.5f, 1.0f));
    }
    OverlayDraw draw;
    draw.firstVertex = first;
    draw.vertexCount = static_cast<uint32_t>(batch.vertices.size()) - first;
    (void)screenHeight;
    batch.draws.push_back(draw);
}
