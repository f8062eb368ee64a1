/*
 * Batches 2D triangles into scissored draw calls without changing their order. Init builds the
 * program and vertex array; until it succeeds, Draw returns at once. Draw copies the batch's
 * vertices, turns each clip into a scissor box and gathers the draws into runs, and only then
 * uploads the copy and issues one call per run.
 */
#include "engine/render/OverlayRenderer.h"

#include "engine/render/GL.h"
#include "engine/render/Shaders.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
// The texture coordinate that tells the shader a vertex has no texture, so that plain-colour
// triangles can share a textured draw.
constexpr float UNTEXTURED_UV = -1.0e4f;
} // namespace

OverlayRenderer::~OverlayRenderer() {
    if (vbo)
        glDeleteBuffers(1, &vbo);
    if (vao)
        glDeleteVertexArrays(1, &vao);
}

bool OverlayRenderer::Init() {
    ready = program.Build("overlay", Shaders::OVERLAY_VS, Shaders::OVERLAY_FS);
    if (!ready)
        return false;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The attributes below read 2 + 2 + 4 floats, so a field added to OverlayVertex stops the
    // build here until they are adapted.
    static_assert(sizeof(OverlayVertex) == 8 * sizeof(float));
    const GLsizei stride = sizeof(OverlayVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, color)));
    glBindVertexArray(0);
    return true;
}

void OverlayRenderer::Draw(const OverlayBatch& batch, int width, int height, GpuTextureCache& textures,
                           FrameStats& stats) {
    if (!ready || batch.draws.empty() || batch.vertices.empty())
        return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor, GL_ONE, so an opaque target stays opaque: 0.5 drawn over 1
    // gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    program.Use();
    program.Set("uScreen", Vector2{static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))});
    program.Set("uTex", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao);
    runs.clear();
    // Marking plain-colour vertices overwrites their uv, and the batch is const. The copy keeps
    // every vertex, even of skipped draws, so firstVertex still fits the uploaded buffer.
    vertices = batch.vertices;
    for (const OverlayDraw& d : batch.draws) {
        if (d.vertexCount == 0 || d.firstVertex + d.vertexCount > batch.vertices.size())
            continue;
        // Clip rectangles come with a top-left origin; GL counts from the bottom.
        float x0 = std::clamp(d.clip.x, 0.0f, static_cast<float>(width));
        float y0 = std::clamp(d.clip.y, 0.0f, static_cast<float>(height));
        float x1 = std::clamp(d.clip.x + d.clip.z, 0.0f, static_cast<float>(width));
        float y1 = std::clamp(d.clip.y + d.clip.w, 0.0f, static_cast<float>(height));
        if (x1 <= x0 || y1 <= y0)
            continue;
        // The box's lower edge is measured from the bottom: with height 600, a clip at y 100 and
        // 50 high ends at 150, so its scissor starts at 450.
        Run next{d.firstVertex,
                 d.vertexCount,
                 d.texture ? textures.Get(d.texture) : 0u,
                 {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(height - y1)),
                  static_cast<int>(std::ceil(x1 - x0)), static_cast<int>(std::ceil(y1 - y0))}};
        if (!next.texture)
            for (uint32_t v = d.firstVertex; v < d.firstVertex + d.vertexCount; v++)
                vertices[v].uv = glm::vec2{UNTEXTURED_UV};
        Run* last = runs.empty() ? nullptr : &runs.back();
        // A run can start untextured and take the first texture that joins it: plain vertices 0 to
        // 5 followed by 6 to 11 with texture 7 become one run of 12 with texture 7. A second,
        // different texture, a gap in the vertices or another scissor box starts a new run.
        if (last && last->firstVertex + last->vertexCount == next.firstVertex &&
            std::equal(std::begin(last->scissor), std::end(last->scissor), std::begin(next.scissor)) &&
            (!next.texture || !last->texture || next.texture == last->texture)) {
            last->vertexCount += next.vertexCount;
            last->texture = last->texture ? last->texture : next.texture;
        } else {
            runs.push_back(next);
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(OverlayVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    for (const Run& r : runs) {
        glScissor(r.scissor[0], r.scissor[1], r.scissor[2], r.scissor[3]);
        program.Set("uUseTex", r.texture ? 1 : 0);
        if (r.texture)
            glBindTexture(GL_TEXTURE_2D, r.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(r.firstVertex), static_cast<GLsizei>(r.vertexCount));
        stats.Count(1, static_cast<int>(r.vertexCount / 3));
    }
    // A scissor box or a closed depth mask left behind would also limit later clears. Depth
    // testing and face culling stay off, so a pass that needs them has to enable them.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}
