#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <vector>

class Material;

// Moving meshes put into world space on the CPU each frame and drawn together. Instancing joins the
// copies of one mesh; this joins different small meshes that share a material (the bodies and limbs
// of the town's walkers, the loose props in and around a hole), so that they cost one draw instead of
// one each. Each run is one material's share of the buffer. Upload and the destructor need a current
// GL context; the rest is GPU-free.
class DynamicBatch {
public:
    struct Run {
        const Material* material = nullptr;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    // With `positionsOnly` the vertices carry the position alone (for depth-only passes); otherwise the
    // layout of GpuMeshCache: position, normal, colour and uv.
    explicit DynamicBatch(bool positionsOnly);
    ~DynamicBatch();
    DynamicBatch(const DynamicBatch&) = delete;
    DynamicBatch& operator=(const DynamicBatch&) = delete;

    void Clear();
    // What follows is drawn with `material` (nullptr for depth-only passes).
    void BeginRun(const Material* material);
    // Adds one sub-mesh of `mesh` placed by `model`, as the surface shader would place it.
    void Append(const Mesh& mesh, int subMesh, const Matrix4x4& model);
    const std::vector<Run>& Runs() const { return runs; }
    bool Empty() const { return indices.empty(); }
    size_t VertexCount() const { return vertices.size() / floatsPerVertex; }
    // Sends this frame's vertices and indices to the GPU; returns the vertex array to draw the runs from.
    unsigned Upload();

private:
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;
    int floatsPerVertex;
    bool positionsOnly;
    unsigned vao = 0;
    unsigned vbo = 0;
    unsigned ebo = 0;
};
