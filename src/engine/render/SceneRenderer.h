#pragma once

#include "engine/render/DrawGroups.h"
#include "engine/render/DynamicBatch.h"
#include "engine/render/FrameStats.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/GpuTextureCache.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleDraw.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShadowFit.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/StaticBatches.h"

#include <memory>
#include <vector>

class Camera;
class Light;
class PassProfiler;
struct Frustum;

// Draws the 3D scene of the main camera: shadows from the sun, the merged meshes of what stands still
// (StaticBatches), the other opaque renderers grouped by mesh and material into instanced draws (the
// small meshes of one material joined further into one draw, DynamicBatch), the pits under hole
// openings, see-through renderers far to near, and particles. Needs a current GL context.
//
// Shadows come from two maps. What stands still is drawn once into a cached map covering twice the
// reach around the camera's focus, redrawn when the sun, the level or that reach changes, and mended
// only where a still thing joined or left; what moves is drawn each frame into a map of the camera's
// reach. A surface is in shadow where either map says so.
//
// The jobs live apart: the pass order and what a frame gathers here, the shadow passes in
// SceneShadows.cpp, the draw calls and their state in SceneDraws.cpp; grouping in DrawGroups, the
// shadows' fitting in ShadowFit, the pits in PitMeshes and the particles in ParticleDraw.
class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Builds programs and buffers; logs and returns false when the driver refuses them.
    bool Init(const RenderQuality& quality);
    void SetQuality(const RenderQuality& quality);
    void Render(int width, int height, FrameStats& stats, PassProfiler& profiler);
    GpuTextureCache& Textures() { return textures; }
    const StaticBatches& Batches() const { return batches; }

    // Off: every renderer is drawn on its own and casts into the moving map (for comparisons).
    bool batchStatic = true;
    // Off: every small moving mesh keeps a draw of its own instead of sharing its material's (for comparisons).
    bool batchMoving = true;
    float fogStart = 140.0f;
    float fogEnd = 380.0f;
    // The lowest surface that shows shadows (water below a quay lies under the streets): what moves
    // casts only if its shadow can fall in view above it.
    float shadowFloor = -2.0f;

private:
    struct SeeThrough {
        std::shared_ptr<Mesh> mesh;
        int subMesh;
        const Material* material;
        DrawInstance instance;
        float distance;
        size_t firstInstance = 0;
    };
    struct Sun {
        Vector3 direction;
        Color color;
        Color ambientSky;
        Color ambientGround;
        float shadowStrength;
        bool shadows;
    };
    struct StillShadowState {
        bool valid = false;
        Vector3 sunDirection{0.0f};
        uint64_t layout = 0;
        int size = 0;
        ShadowReach reach;
        Matrix4x4 lightViewProj{1.0f};
    };

    // What a frame draws (SceneRenderer.cpp).
    void Gather(const Camera& camera, const Matrix4x4& viewProj, const Matrix4x4& lightViewProj,
                const Vector3& sunDirection, bool shadows);
    Sun ReadSun() const;
    void DrawOpaque(const Frustum& view, FrameStats& stats);
    void DrawSeeThroughPass(FrameStats& stats);

    // The shadow maps (SceneShadows.cpp).
    void BeginShadowDrawing();
    void EndShadowDrawing();
    void DrawMovingShadows(const Matrix4x4& lightViewProj, FrameStats& stats);
    void UpdateStillShadows(const ShadowReach& moving, const Vector3& sunDirection, FrameStats& stats);
    void DrawStillCasters(const Bounds* region, FrameStats& stats);

    // Draw calls and the state they need (SceneDraws.cpp).
    void UploadInstances();
    void BindInstances(size_t firstInstance);
    void SetFrameUniforms(const Camera& camera, const Matrix4x4& viewProj, const Matrix4x4& lightViewProj,
                          const Sun& sun, bool moving, bool stillMap);
    void SetMaterial(const Material& material);
    void DrawGroup(const Mesh& mesh, int subMesh, size_t firstInstance, size_t count, FrameStats& stats);
    void DrawMerged(const DynamicBatch& batch, unsigned vao, FrameStats& stats);
    void DrawSeeThrough(const SeeThrough& s, FrameStats& stats);
    void DrawBatches(const Frustum& view, FrameStats& stats);
    void MarkOpenings(FrameStats& stats);
    void DrawPits(FrameStats& stats);

    ShaderProgram surface; // lit and unlit, never discards
    ShaderProgram cutout;  // the arc mode, which throws fragments away
    ShaderProgram* active = nullptr;
    ShaderProgram shadow;
    ParticleDraw particles;
    GpuMeshCache meshes;
    GpuTextureCache textures;
    unsigned instanceVbo = 0;
    ShadowMap movingShadow;
    ShadowMap stillShadow;
    RenderQuality quality;
    StaticBatches batches;
    StillShadowState still;
    std::vector<size_t> visibleBatches;
    bool movingCasters = false;
    Bounds movingBox;
    Vector4 movingRect{0.0f}; // the moving casters in the moving map: x0, y0, x1, y1 in 0..1
    std::vector<int> runCounts;
    std::vector<const void*> runOffsets;
    size_t identityInstance = 0;
    bool ready = false;

    DrawGroups opaqueGroups;
    DrawGroups shadowGroups;
    std::vector<SeeThrough> seeThrough;
    std::vector<DrawInstance> pits;
    size_t pitsFirst = 0;
    std::vector<DrawInstance> instanceData;
    DynamicBatch movingSurfaces{false};
    DynamicBatch movingDepth{true};
    unsigned movingSurfacesVao = 0;
    unsigned movingDepthVao = 0;
    std::shared_ptr<Mesh> pitMesh;
    std::shared_ptr<Mesh> discMesh;
    std::shared_ptr<Material> pitMaterial;
    int objectsDrawn = 0;
    int frameCounter = 0;
};
