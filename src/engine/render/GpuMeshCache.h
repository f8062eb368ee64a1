#pragma once

#include "engine/render/Mesh.h"

#include <memory>
#include <unordered_map>

// Vertex and index buffers of the meshes drawn so far, uploaded on first use and again when a mesh's
// version changes; buffers of meshes that no longer exist are freed by Purge.
class GpuMeshCache {
public:
    struct Entry {
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ebo = 0;
        uint64_t version = 0;
        uint64_t vertexVersion = 0;
        std::weak_ptr<Mesh> owner;
    };
    ~GpuMeshCache();
    const Entry& Get(const std::shared_ptr<Mesh>& mesh);
    void Purge();
    void Clear();
    size_t Size() const { return entries.size(); }
    // Vertex layout: position 3, normal 3, colour 4, uv 2 floats; attributes 0..3.
    static constexpr int FLOATS_PER_VERTEX = 12;
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Color color;
        Vector2 uv;
    };
    // Vertex `i` of `mesh`, with the defaults drawing uses where the mesh leaves an array short.
    static Vertex VertexOf(const Mesh& mesh, size_t i);
    // Points the first `count` attributes of the bound vertex array at the bound buffer, packed in
    // the layout above and holding nothing else: 1 for positions alone, 4 for all.
    static void SetAttributes(int count);

private:
    void Upload(Entry& entry, const Mesh& mesh);
    std::unordered_map<uint64_t, Entry> entries;
};
