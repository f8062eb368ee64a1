#pragma once

#include "engine/render/DynamicBatch.h"
#include "engine/render/FrameStats.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/GpuTextureCache.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/StaticBatches.h"

#include <memory>
#include <unordered_map>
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
    struct Instance {
        Matrix4x4 model;
        Color tint;
    };
    struct GroupKey {
        uint64_t mesh;
        int subMesh;
        const Material* material;
        bool operator==(const GroupKey&) const = default;
    };
    struct GroupKeyHash {
        size_t operator()(const GroupKey& k) const;
    };
    struct Group {
        std::shared_ptr<Mesh> mesh;
        int subMesh = 0;
        const Material* material = nullptr;
        std::vector<Instance> instances;
        size_t firstInstance = 0;
        bool merged = false; // drawn by the frame's merged draws
    };
    struct SeeThrough {
        std::shared_ptr<Mesh> mesh;
        int subMesh;
        const Material* material;
        Instance instance;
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
    // The ground a shadow map covers: a square of `radius` around `focus`, seen along the sun.
    struct ShadowReach {
        Vector3 focus{0.0f};
        float radius = 0.0f;
    };
    struct StillShadowState {
        bool valid = false;
        Vector3 sunDirection{0.0f};
        uint64_t layout = 0;
        int size = 0;
        ShadowReach reach;
        Matrix4x4 lightViewProj{1.0f};
    };

    void Gather(const Camera& camera, const Matrix4x4& viewProj, const Matrix4x4& lightViewProj,
                const Vector3& sunDirection, bool shadows);
    static Bounds ShadowSweep(const Bounds& box, const Vector3& sunDirection, float floor);
    Group& GroupFor(std::unordered_map<GroupKey, size_t, GroupKeyHash>& index, std::vector<Group>& groups, size_t& used,
                    const std::shared_ptr<Mesh>& mesh, int subMesh, const Material* material);
    void MergeSmallGroups();
    void DrawMerged(const DynamicBatch& batch, unsigned vao, FrameStats& stats);
    void DrawSeeThrough(const SeeThrough& s, FrameStats& stats);
    void UploadInstances();
    void BindInstances(size_t firstInstance);
    void BeginShadowDrawing();
    void EndShadowDrawing();
    void DrawMovingShadows(const Matrix4x4& lightViewProj, FrameStats& stats);
    void UpdateStillShadows(const ShadowReach& moving, const Vector3& sunDirection, FrameStats& stats);
    void DrawStillCasters(const Bounds* region, FrameStats& stats);
    void SetFrameUniforms(const Camera& camera, const Matrix4x4& viewProj, const Matrix4x4& lightViewProj,
                          const Sun& sun, bool moving, bool stillMap);
    void SetMaterial(const Material& material);
    void DrawGroup(const Mesh& mesh, int subMesh, size_t firstInstance, size_t count, FrameStats& stats);
    void DrawPits(FrameStats& stats);
    void MarkOpenings(FrameStats& stats);
    void DrawParticles(const Camera& camera, const Matrix4x4& viewProj, FrameStats& stats);
    void DrawBatches(const Frustum& view, FrameStats& stats);
    Sun ReadSun() const;
    ShadowReach FitShadow(const Camera& camera) const;
    static Matrix4x4 LightMatrix(const ShadowReach& reach, const Vector3& sunDirection, int size);

    ShaderProgram surface; // lit and unlit, never discards
    ShaderProgram cutout;  // the arc mode, which throws fragments away
    ShaderProgram* active = nullptr;
    ShaderProgram shadow;
    ShaderProgram particle;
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
    unsigned particleVao = 0;
    unsigned particleVbo = 0;
    bool ready = false;

    std::unordered_map<GroupKey, size_t, GroupKeyHash> opaqueIndex;
    std::vector<Group> opaqueGroups;
    size_t opaqueUsed = 0;
    std::unordered_map<GroupKey, size_t, GroupKeyHash> shadowIndex;
    std::vector<Group> shadowGroups;
    size_t shadowUsed = 0;
    std::vector<SeeThrough> seeThrough;
    std::vector<Instance> pits;
    size_t pitsFirst = 0;
    std::vector<Instance> instanceData;
    DynamicBatch movingSurfaces{false};
    DynamicBatch movingDepth{true};
    unsigned movingSurfacesVao = 0;
    unsigned movingDepthVao = 0;
    std::vector<std::pair<const Material*, std::vector<size_t>>> mergeMaterials;
    std::shared_ptr<Mesh> pitMesh;
    std::shared_ptr<Mesh> discMesh;
    std::shared_ptr<Material> pitMaterial;
    std::vector<float> particleVertices;
    int objectsDrawn = 0;
    int frameCounter = 0;
};
