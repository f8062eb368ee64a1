/*
 * Gathers transformed meshes into one vertex and one index array, split into runs by material, and
 * sends both to the GPU in one go. A frame goes Clear, then BeginRun and Append for each material,
 * then Upload, after which the runs are drawn from the returned vertex array.
 */
#include "engine/render/DynamicBatch.h"

#include "engine/render/GL.h"
#include "engine/render/GpuMeshCache.h"

DynamicBatch::DynamicBatch(bool positionsOnly)
    : floatsPerVertex(positionsOnly ? 3 : GpuMeshCache::FLOATS_PER_VERTEX), positionsOnly(positionsOnly) {}

DynamicBatch::~DynamicBatch() {
    if (vao) {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
    }
}

void DynamicBatch::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

void DynamicBatch::BeginRun(const Material* material) {
    // An empty last run is taken over, so no run before the last is ever empty.
    if (!runs.empty() && runs.back().indexCount == 0) {
        runs.back().material = material;
        return;
    }
    runs.push_back(Run{material, static_cast<uint32_t>(indices.size()), 0});
}

void DynamicBatch::Append(const Mesh& mesh, int subMesh, const Matrix4x4& model) {
    Mesh::SubMesh sub = mesh.GetSubMesh(subMesh);
    if (sub.indexCount == 0)
        return;
    if (runs.empty())
        BeginRun(nullptr);
    // Taken before the vertices are added, to shift the mesh's indices: with 100 vertices present,
    // index 5 becomes 105.
    uint32_t base = static_cast<uint32_t>(VertexCount());
    const glm::mat3 turn(model);
    vertices.reserve(vertices.size() + mesh.positions.size() * floatsPerVertex);
    // The whole mesh is copied even for one sub-mesh, so its indices need only the shift.
    for (size_t i = 0; i < mesh.positions.size(); i++) {
        Vector3 p = Vector3(model * Vector4(mesh.positions[i], 1.0f));
        if (positionsOnly) {
            vertices.insert(vertices.end(), {p.x, p.y, p.z});
            continue;
        }
        GpuMeshCache::Vertex v = GpuMeshCache::VertexOf(mesh, i);
        // Not normalised, as the surface shader leaves the normal it is given.
        Vector3 n = turn * v.normal;
        const Color& c = v.color;
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.x, c.y, c.z, c.w, v.uv.x, v.uv.y});
    }
    for (uint32_t k = 0; k < sub.indexCount; k++)
        indices.push_back(base + mesh.indices[sub.firstIndex + k]);
    runs.back().indexCount += sub.indexCount;
}

unsigned DynamicBatch::Upload() {
    // Created on first use, so the constructor needs no GL context.
    if (vao == 0) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ebo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
        GpuMeshCache::SetAttributes(positionsOnly ? 1 : 4);
    }
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    // The vertex array remembers the index buffer, so binding it above is enough; the
    // GL_ARRAY_BUFFER binding is not remembered and is set again.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    return vao;
}
