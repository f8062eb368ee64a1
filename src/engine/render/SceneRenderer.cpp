/*
 * Draws a frame in a fixed order: choose and sort what is needed, send it to the GPU, fill the
 * shadow maps, then draw opaque surfaces, see-through ones and particles. Render drives it all,
 * and Gather sorts renderers into member lists that the later passes read, so those lists hold
 * good for a single frame. Static batches must be brought up to date before Gather, and instances
 * uploaded before the first draw. Until Init has succeeded, or while there is no main camera,
 * Render just clears the target.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GL.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PassProfiler.h"
#include "engine/render/PitMeshes.h"
#include "engine/render/Shaders.h"

#include <algorithm>
#include <chrono>

SceneRenderer::~SceneRenderer() {
    // Zero when Init never got past its programs. Otherwise the GL context must still be current
    // here.
    if (instanceVbo)
        glDeleteBuffers(1, &instanceVbo);
}

bool SceneRenderer::Init(const RenderQuality& wanted) {
    // The chain stops at the first program that fails, leaving ready false, which Render checks
    // each frame. Both surface programs share one source; the define alone sets the cutout variant
    // apart.
    ready = surface.Build("surface", Shaders::SURFACE_VS, Shaders::SURFACE_FS) &&
            cutout.Build("cutout", Shaders::SURFACE_VS, Shaders::SURFACE_FS, "#define CUTOUT 1\n") &&
            shadow.Build("shadow", Shaders::SHADOW_VS, Shaders::SHADOW_FS) && particles.Init();
    if (!ready)
        return false;
    glGenBuffers(1, &instanceVbo);

    SetQuality(wanted);

    pitMesh = BuildPitMesh();
    discMesh = BuildDiscMesh();
    pitMaterial = std::make_shared<Material>("Hole pit");
    pitMaterial->shader = ShaderKind::Unlit;
    pitMaterial->doubleSided = true;
    return true;
}

void SceneRenderer::SetQuality(const RenderQuality& wanted) {
    quality = wanted;
    movingShadow.Ensure(quality.movingShadowSize);
    stillShadow.Ensure(quality.stillShadowSize);
    // The cached picture belongs to the old settings, so the next UpdateStillShadows has to redraw
    // it whole.
    still.valid = false;
}

SceneRenderer::Sun SceneRenderer::ReadSun() const {
    // Stands in when the scene has no sun light, so that it is still lit and shadowed.
    Sun sun{Vec3::Normalized(Vector3{-0.45f, -0.8f, 0.4f}),
            Color{1.0f, 0.97f, 0.9f, 1.0f},
            Color{0.62f, 0.68f, 0.8f, 1.0f},
            Color{0.42f, 0.4f, 0.36f, 1.0f},
            0.55f,
            true};
    if (const Light* light = Light::Sun()) {
        sun.direction = Vec3::Normalized(light->GetTransform()->Forward());
        sun.color = light->color * light->intensity;
        sun.ambientSky = light->ambientSky;
        sun.ambientGround = light->ambientGround;
        sun.shadowStrength = light->shadowStrength;
        // A strength of zero would leave shadows invisible, so it switches both shadow passes off
        // as well.
        sun.shadows = light->castShadows && light->shadowStrength > 0.0f;
    }
    return sun;
}

// Visibility and shadow casting are judged separately: a thing outside the view can still throw
// its shadow into it, and is then gathered for the shadow map alone.
void SceneRenderer::Gather(const Camera& camera, const Matrix4x4& viewProj, const Matrix4x4& lightViewProj,
                           const Vector3& sunDirection, bool shadows) {
    opaqueGroups.Clear();
    shadowGroups.Clear();
    // Makes the first caster replace movingBox instead of growing the box left from the last
    // frame.
    movingCasters = false;
    seeThrough.clear();
    objectsDrawn = 0;
    Frustum view = Frustum::FromMatrix(viewProj);
    Frustum light = Frustum::FromMatrix(lightViewProj);
    Vector3 eye = camera.GetTransform()->GetPosition();
    visibleBatches.clear();
    const auto& merged = batches.Batches();
    for (size_t b = 0; b < merged.size(); b++)
        if (merged[b].members > 0 && view.Intersects(merged[b].bounds))
            visibleBatches.push_back(b);
    // Near to far, so that the depth test spares the pixels hidden behind nearer blocks.
    std::sort(visibleBatches.begin(), visibleBatches.end(), [&](size_t a, size_t b) {
        return Vec3::Distance(eye, merged[a].bounds.Center()) < Vec3::Distance(eye, merged[b].bounds.Center());
    });
    for (MeshRenderer* r : MeshRenderer::All()) {
        if (!r->mesh || r->mesh->indices.empty() || r->GetMaterialCount() == 0 || r->IsDestroyRequested())
            continue;
        // A merged mesh already contains this renderer, and a second draw would double it. One
        // with a static group that no batch holds goes on and is drawn by itself.
        if (r->staticGroup >= 0 && batches.Holds(r))
            continue;
        const Transform* t = r->GetTransform();
        const Matrix4x4& model = t->LocalToWorldMatrix();
        Bounds box = TransformBounds(r->mesh->GetBounds(), model);
        bool visible = view.Intersects(box);
        // Wholly under the ground (falling through an opening), a thing shades only the unlit pit; nor
        // need a thing cast whose shadow cannot fall in view.
        bool castsShadow = shadows && r->castShadows && box.max.y > 0.0f && light.Intersects(box) &&
                           view.Intersects(ShadowSweep(box, sunDirection, shadowFloor));
        if (!visible && !castsShadow)
            continue;
        if (visible)
            objectsDrawn++;
        const auto& materials = r->GetSharedMaterials();
        int subs = r->mesh->GetSubMeshCount();
        // The shorter list repeats its last entry. With 2 sub-meshes and 3 materials, slot 2 draws
        // sub-mesh 1 again with material 2; with 3 sub-meshes and 1 material, all three use
        // material 0.
        int slots = std::max(subs, static_cast<int>(materials.size()));
        for (int slot = 0; slot < slots; slot++) {
            const Material* m = materials[std::min<size_t>(slot, materials.size() - 1)].get();
            int sub = std::min(slot, subs - 1);
            if (!m)
                continue;
            bool transparent = m->renderMode == RenderMode::Transparent;
            if (visible && transparent)
                seeThrough.push_back(
                    SeeThrough{r->mesh, sub, m, DrawInstance{model, Colors::white}, Vec3::Distance(eye, box.Center())});
            else if (visible)
                opaqueGroups.For(r->mesh, sub, m).instances.push_back(DrawInstance{model, Colors::white});
            // Depth needs no material, so the null key lets copies of a mesh share a group
            // whatever they wear. Transparent and unlit slots cast nothing.
            if (castsShadow && !transparent && m->shader == ShaderKind::Lit) {
                shadowGroups.For(r->mesh, sub, nullptr).instances.push_back(DrawInstance{model, Colors::white});
                movingBox =
                    movingCasters ? Bounds{glm::min(movingBox.min, box.min), glm::max(movingBox.max, box.max)} : box;
                movingCasters = true;
            }
        }
    }
    // Blending depends on order: what lies behind must be in the picture before the nearer surface
    // is laid over it. Distances run to box centres, so the order is per object, not per pixel.
    std::sort(seeThrough.begin(), seeThrough.end(),
              [](const SeeThrough& a, const SeeThrough& b) { return a.distance > b.distance; });

    GatherPits(pits);
}

void SceneRenderer::DrawOpaque(const Frustum& view, FrameStats& stats) {
    MarkOpenings(stats);
    DrawBatches(view, stats);
    for (DrawGroups::Group& g : opaqueGroups) {
        // MergeSmall moved this group into movingSurfaces, which DrawMerged draws below; drawing
        // it here too would repeat it.
        if (g.merged)
            continue;
        SetMaterial(*g.material);
        glBindVertexArray(meshes.Get(g.mesh).vao);
        DrawGroup(*g.mesh, g.subMesh, g.firstInstance, g.instances.size(), stats);
    }
    DrawMerged(movingSurfaces, movingSurfacesVao, stats);
    DrawPits(stats);
}

// Ordinary see-through surfaces come first, far to near. Single-layer ones follow as a set, even
// where they lie farther away than an ordinary one.
void SceneRenderer::DrawSeeThroughPass(FrameStats& stats) {
    bool veils = false;
    for (SeeThrough& s : seeThrough) {
        veils = veils || s.material->singleLayer;
        if (!s.material->singleLayer)
            DrawSeeThrough(s, stats);
    }
    if (veils) {
        // The nearest veiling surface of each pixel into the depth buffer first, then only it blends.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_TRUE);
        for (SeeThrough& s : seeThrough)
            if (s.material->singleLayer)
                DrawSeeThrough(s, stats);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // The second round relies on the GL_LEQUAL test set in Render: the nearest surface matches
        // the depth it has just written and passes, while those behind it fail. With GL_LESS
        // nothing would blend.
        glDepthMask(GL_FALSE);
        for (SeeThrough& s : seeThrough)
            if (s.material->singleLayer)
                DrawSeeThrough(s, stats);
    }
}

void SceneRenderer::Render(int width, int height, FrameStats& stats, PassProfiler& profiler) {
    const Camera* camera = Camera::Main();
    GLint target = 0;
    // The shadow passes bind framebuffers of their own, so the caller's target is remembered here
    // and bound again before the opaque pass.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    auto clear = [&] {
        glViewport(0, 0, width, height);
        Color background = camera ? camera->backgroundColor : Color{0.1f, 0.1f, 0.12f, 1.0f};
        glClearColor(background.x, background.y, background.z, 1.0f);
        // glClear obeys the write masks; with either one closed, old depth or stencil values would
        // survive into this frame.
        glDepthMask(GL_TRUE);
        glStencilMask(0xff);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    };
    if (!ready || !camera) {
        clear();
        return;
    }
    auto prepared = std::chrono::steady_clock::now();

    // A window of zero height would divide by zero, so it gets a square aspect.
    float aspect = height > 0 ? static_cast<float>(width) / height : 1.0f;
    Matrix4x4 viewProj = camera->ProjectionMatrix(aspect) * camera->ViewMatrix();
    Sun sun = ReadSun();
    bool shadows = sun.shadows && movingShadow.IsReady() && stillShadow.IsReady();
    // Must come before Gather, which asks the batches what they hold and skips those renderers.
    if (batchStatic)
        batches.Update();
    else
        batches.Clear();
    ShadowReach reach = FitShadow(*camera);
    Matrix4x4 lightViewProj = LightMatrix(reach, sun.direction, std::max(1, movingShadow.Size()));
    Gather(*camera, viewProj, lightViewProj, sun.direction, shadows);
    movingSurfaces.Clear();
    movingDepth.Clear();
    // Merging needs the groups Gather has just filled, and has to be finished before the draw
    // loops, which tell by the merged flag what to leave out.
    opaqueGroups.MergeSmall(movingSurfaces, batchMoving);
    shadowGroups.MergeSmall(movingDepth, batchMoving);
    UploadInstances();
    movingSurfacesVao = movingSurfaces.Empty() ? 0 : movingSurfaces.Upload();
    movingDepthVao = movingDepth.Empty() ? 0 : movingDepth.Upload();
    stats.objects = objectsDrawn;
    // Covers the CPU work from batching to uploads; the passes below are timed by the profiler.
    stats.prepareMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - prepared).count();

    glFrontFace(GL_CW); // left-handed world: outward faces wind clockwise on screen
    glCullFace(GL_BACK);
    // Without casters the pass is skipped and the map keeps an older picture, so SetFrameUniforms
    // is told through this flag. A group in shadowGroups also means that Gather has set movingBox.
    bool moving = shadows && !shadowGroups.Empty();
    if (moving) {
        // Where the moving map holds anything: the shadows of what moves fall nowhere else, so the
        // other pixels need not look it up.
        movingRect = ShadowRect(movingBox, lightViewProj, 4.0f / std::max(1, movingShadow.Size()));
    }
    bool stillCast = shadows && !batches.Batches().empty();
    if (stillCast) {
        profiler.Begin(RenderPass::StillShadows, stats);
        UpdateStillShadows(reach, sun.direction, stats);
    }
    if (moving) {
        profiler.Begin(RenderPass::MovingShadows, stats);
        DrawMovingShadows(lightViewProj, stats);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));

    profiler.Begin(RenderPass::Opaque, stats);
    clear();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    SetFrameUniforms(*camera, viewProj, lightViewProj, sun, moving, stillCast);
    DrawOpaque(Frustum::FromMatrix(viewProj), stats);

    profiler.Begin(RenderPass::SeeThrough, stats);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still tested against the opaque depth but do not write their own, or
    // they would cut out others drawn after them.
    glDepthMask(GL_FALSE);
    DrawSeeThroughPass(stats);
    glDisable(GL_STENCIL_TEST);
    particles.Draw(*camera, viewProj, stats);
    // Hands back plain state: depth writes on, blending and stencil off, culling on. The shadow
    // passes, for one, switch culling off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);

    // Release what no longer exists once in a while.
    if (++frameCounter % 120 == 0) {
        meshes.Purge();
        textures.Purge();
    }
}
