#pragma once

#include "engine/render/FrameStats.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/GpuTextureCache.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProgram.h"

#include <memory>
#include <unordered_map>
#include <vector>

class Camera;
class Light;

// Draws the 3D scene of the main camera: a shadow pass from the sun, opaque renderers grouped by mesh and
// material into instanced draws, the pits under hole openings, see-through renderers far to near, and
// particles. Needs a current GL context.
class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Builds programs and buffers; logs and returns false when the driver refuses them.
    bool Init();
    void Render(int width, int height, FrameStats& stats);
    GpuTextureCache& Textures() { return textures; }

    int shadowMapSize = 2048;
    float fogStart = 140.0f;
    float fogEnd = 380.0f;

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

    void Gather(const Camera& camera, const Matrix4x4& viewProj, const Matrix4x4& lightViewProj, bool shadows);
    Group& GroupFor(std::unordered_map<GroupKey, size_t, GroupKeyHash>& index, std::vector<Group>& groups, size_t& used,
                    const std::shared_ptr<Mesh>& mesh, int subMesh, const Material* material);
    void UploadInstances();
    void BindInstances(size_t firstInstance);
    void DrawShadows(const Matrix4x4& lightViewProj, FrameStats& stats);
    void SetFrameUniforms(const Camera& camera, const Matrix4x4& viewProj, const Matrix4x4& lightViewProj,
                          const Sun& sun);
    void SetMaterial(const Material& material);
    void DrawGroup(const Mesh& mesh, int subMesh, size_t firstInstance, size_t count, FrameStats& stats);
    void DrawPits(FrameStats& stats);
    void MarkOpenings(FrameStats& stats);
    void DrawParticles(const Camera& camera, const Matrix4x4& viewProj, FrameStats& stats);
    Sun ReadSun() const;
    Matrix4x4 FitShadow(const Camera& camera, const Vector3& sunDirection) const;

    ShaderProgram surface; // lit and unlit, never discards
    ShaderProgram cutout;  // the arc mode, which throws fragments away
    ShaderProgram* active = nullptr;
    ShaderProgram shadow;
    ShaderProgram particle;
    GpuMeshCache meshes;
    GpuTextureCache textures;
    unsigned instanceVbo = 0;
    unsigned shadowFbo = 0;
    unsigned shadowTexture = 0;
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
    std::shared_ptr<Mesh> pitMesh;
    std::shared_ptr<Mesh> discMesh;
    std::shared_ptr<Material> pitMaterial;
    std::vector<float> particleVertices;
    int objectsDrawn = 0;
    int frameCounter = 0;
};
