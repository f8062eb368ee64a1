// The shadow passes of SceneRenderer: the moving map each frame, the still map when it must be refitted
// or mended.
#include "engine/render/SceneRenderer.h"

#include "engine/render/Frustum.h"
#include "engine/render/GL.h"

#include <algorithm>
#include <cmath>

// Shared state of both shadow passes. It has to run before their glClear, which needs depth writes
// on, and before they set uLightViewProj, which needs the shadow program in use.
void SceneRenderer::BeginShadowDrawing() {
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE); // thin props (fences, signs) must cast from both sides
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depth away from the sun, more on slanted faces, so that a lit surface does not
    // shadow itself.
    glPolygonOffset(1.5f, 2.0f);
    shadow.Use();
}

// The scissor must go off here: it limits glClear too, and would confine the frame's next clear to
// the last mended rectangle.
void SceneRenderer::EndShadowDrawing() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::DrawMovingShadows(const Matrix4x4& lightViewProj, FrameStats& stats) {
    movingShadow.BindForDrawing();
    BeginShadowDrawing();
    glClear(GL_DEPTH_BUFFER_BIT);
    shadow.Set("uLightViewProj", lightViewProj);
    for (DrawGroups::Group& g : shadowGroups) {
        if (g.merged)
            continue;
        glBindVertexArray(meshes.Get(g.mesh).vao);
        DrawGroup(*g.mesh, g.subMesh, g.firstInstance, g.instances.size(), stats);
    }
    DrawMerged(movingDepth, movingDepthVao, stats);
    EndShadowDrawing();
}

// Draws through still.lightViewProj, so that must be set first. A null region means every batch
// that casts within the light's frustum.
void SceneRenderer::DrawStillCasters(const Bounds* region, FrameStats& stats) {
    Frustum light = Frustum::FromMatrix(still.lightViewProj);
    for (const StaticBatches::Batch& b : batches.Batches()) {
        if (!b.castShadows || b.members == 0 || !light.Intersects(b.bounds))
            continue;
        // A mended region only needs what lies in the sun's line through it.
        if (region) {
            // The batch's box is stretched 300 units both ways along the sun's line, since casters
            // before and behind the region were wiped with it. Under a sun pointing straight down,
            // a batch from y 0 to 10 reaches from -300 to 310, its x and z unchanged.
            Bounds column = b.bounds;
            Vector3 toSun = -still.sunDirection * 300.0f;
            column.Encapsulate(b.bounds.min + toSun);
            column.Encapsulate(b.bounds.max + toSun);
            column.Encapsulate(b.bounds.min - toSun);
            column.Encapsulate(b.bounds.max - toSun);
            if (!column.Intersects(*region))
                continue;
        }
        glBindVertexArray(meshes.Get(b.mesh).vao);
        DrawGroup(*b.mesh, 0, identityInstance, 1, stats);
    }
}

// Ends in one of three ways: the map is kept, redrawn whole around the present focus, or wiped and
// redrawn in small rectangles.
void SceneRenderer::UpdateStillShadows(const ShadowReach& moving, const Vector3& sunDirection, FrameStats& stats) {
    // The moving map's square, seen from the sun, must lie inside the still one, at about half its reach.
    Vector4 offset = still.lightViewProj * Vector4(moving.focus, 1.0f);
    // In the map's -1 to 1 units: a moving radius of 50 inside a still one of 100 gives 0.5, so
    // the focus may drift half the still reach on either axis.
    float margin = (1.0f - moving.radius / std::max(still.reach.radius, 1.0f));
    bool covered = std::abs(offset.x) <= margin && std::abs(offset.y) <= margin;
    // A refit sets the ratio of the radii to 0.5, and the 0.3 to 0.6 band keeps small zooms from
    // causing another. The dot product allows about a quarter of a degree, measured from the sun
    // the map was drawn with, so slow turning adds up.
    bool refit = !still.valid || still.size != stillShadow.Size() || still.layout != batches.LayoutVersion() ||
                 glm::dot(still.sunDirection, sunDirection) < 0.99999f || !covered ||
                 moving.radius > still.reach.radius * 0.6f || moving.radius < still.reach.radius * 0.3f;
    const std::vector<Bounds>& changed = batches.Changed();
    if (!refit && changed.empty())
        return;
    stillShadow.BindForDrawing();
    BeginShadowDrawing();
    // Each mended region walks all batches again, so beyond 24 one full redraw takes their place.
    if (refit || changed.size() > 24) {
        still.valid = true;
        still.size = stillShadow.Size();
        still.layout = batches.LayoutVersion();
        still.sunDirection = sunDirection;
        still.reach = ShadowReach{moving.focus, moving.radius * 2.0f};
        still.lightViewProj = LightMatrix(still.reach, sunDirection, still.size);
        shadow.Set("uLightViewProj", still.lightViewProj);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawStillCasters(nullptr, stats);
    } else {
        // Mending keeps the old matrix, because the untouched rest of the map was drawn with it.
        shadow.Set("uLightViewProj", still.lightViewProj);
        glEnable(GL_SCISSOR_TEST);
        for (const Bounds& region : changed) {
            // Where the thing that joined or left shades, seen from the sun, with room for the soft edges.
            Vector2 lo{1e9f}, hi{-1e9f};
            // The bits of corner pick min or max per axis: corner 5 takes max x, min y and max z.
            for (int corner = 0; corner < 8; corner++) {
                Vector3 p{corner & 1 ? region.max.x : region.min.x, corner & 2 ? region.max.y : region.min.y,
                          corner & 4 ? region.max.z : region.min.z};
                Vector4 q = still.lightViewProj * Vector4(p, 1.0f);
                lo = glm::min(lo, Vector2(q));
                hi = glm::max(hi, Vector2(q));
            }
            float size = static_cast<float>(still.size);
            // From -1..1 to texels, with 3 to spare: at size 2048, -0.25 becomes 768 and then 765.
            // Clamping keeps the rectangle on the map.
            int x0 = std::max(0, static_cast<int>(std::floor((lo.x * 0.5f + 0.5f) * size)) - 3);
            int y0 = std::max(0, static_cast<int>(std::floor((lo.y * 0.5f + 0.5f) * size)) - 3);
            int x1 = std::min(still.size, static_cast<int>(std::ceil((hi.x * 0.5f + 0.5f) * size)) + 3);
            int y1 = std::min(still.size, static_cast<int>(std::ceil((hi.y * 0.5f + 0.5f) * size)) + 3);
            // A region wholly off the map ends up with no width or height, and glScissor rejects
            // negative sizes.
            if (x1 <= x0 || y1 <= y0)
                continue;
            glScissor(x0, y0, x1 - x0, y1 - y0);
            glClear(GL_DEPTH_BUFFER_BIT);
            DrawStillCasters(&region, stats);
        }
    }
    EndShadowDrawing();
}
