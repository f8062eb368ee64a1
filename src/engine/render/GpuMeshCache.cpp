/*
 * Keeps one vertex array, vertex buffer and index buffer for each mesh id. Get compares the stored
 * version with the mesh's and calls Upload when they differ; Upload packs the separate vertex
 * arrays into one interleaved stream, or resends the indices alone when the vertex version is
 * unchanged. Entries hold only weak pointers, so the cache never keeps a mesh alive, and Purge
 * frees the buffers of those that have gone. Everything except VertexOf and Size may make GL
 * calls, the destructor included, so the context must still be current when the cache is
 * destroyed.
 */
#include "engine/render/GpuMeshCache.h"

#include "engine/render/GL.h"

#include <vector>

GpuMeshCache::~GpuMeshCache() {
    Clear();
}

GpuMeshCache::Vertex GpuMeshCache::VertexOf(const Mesh& mesh, size_t i) {
    return Vertex{mesh.positions[i], i < mesh.normals.size() ? mesh.normals[i] : Vector3{0.0f},
                  i < mesh.colors.size() ? mesh.colors[i] : Colors::white,
                  i < mesh.uvs.size() ? mesh.uvs[i] : Vector2{0.0f}};
}

void GpuMeshCache::SetAttributes(int count) {
    const int sizes[4] = {3, 3, 4, 2};
    int floats = 0;
    for (int a = 0; a < count; a++)
        floats += sizes[a];
    // With all four attributes the stride is 12 floats, 48 bytes, and the offsets are 0, 12, 24
    // and 40; with positions alone the stride is 12 bytes.
    const GLsizei stride = floats * static_cast<GLsizei>(sizeof(float));
    size_t offset = 0;
    for (int a = 0; a < count; a++) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += sizes[a] * sizeof(float);
    }
}

const GpuMeshCache::Entry& GpuMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    Entry& entry = entries[mesh->GetId()];
    // A fresh entry has vao 0, so a mesh seen for the first time is uploaded whatever its version.
    if (entry.vao == 0 || entry.version != mesh->GetVersion()) {
        entry.owner = mesh;
        Upload(entry, *mesh);
    }
    return entry;
}

void GpuMeshCache::Upload(Entry& entry, const Mesh& mesh) {
    if (entry.vao == 0) {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vbo);
        glGenBuffers(1, &entry.ebo);
    } else if (entry.vertexVersion == mesh.GetVertexVersion()) {
        // Only the indices changed (a merged mesh losing a member): the vertices stay where they are.
        glBindVertexArray(entry.vao);
        // The vertex array remembers its index buffer, so binding it is enough to refill the right
        // one.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_DYNAMIC_DRAW);
        glBindVertexArray(0);
        entry.version = mesh.GetVersion();
        return;
    }
    std::vector<float> data;
    data.reserve(mesh.positions.size() * FLOATS_PER_VERTEX);
    for (size_t i = 0; i < mesh.positions.size(); i++) {
        auto [p, n, c, uv] = VertexOf(mesh, i);
        // The order and count of these floats must match SetAttributes and FLOATS_PER_VERTEX.
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.x, c.y, c.z, c.w, uv.x, uv.y});
    }
    glBindVertexArray(entry.vao);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // Bound while the vertex array is bound, which records it there; the index-only path above
    // relies on that.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    SetAttributes(4);
    glBindVertexArray(0);
    entry.version = mesh.GetVersion();
    entry.vertexVersion = mesh.GetVertexVersion();
}

void GpuMeshCache::Purge() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.owner.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            // erase returns the next valid iterator, so the loop must not advance again here.
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

void GpuMeshCache::Clear() {
    for (auto& [id, e] : entries) {
        glDeleteVertexArrays(1, &e.vao);
        glDeleteBuffers(1, &e.vbo);
        glDeleteBuffers(1, &e.ebo);
    }
    entries.clear();
}
