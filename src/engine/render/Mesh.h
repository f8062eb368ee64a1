#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

// The box around `box` after the matrix `m` (a local-to-world matrix).
Bounds TransformBounds(const Bounds& box, const Matrix4x4& m);

// Triangle geometry, GPU-free so that headless runs and colliders can read it. Meshes are shared
// between renderers through shared_ptr; the renderer uploads a mesh once and again whenever
// `version` changes (call MarkChanged after editing the arrays).
class Mesh {
public:
    Mesh();
    // A copy is a new mesh with its own id (the renderer keys uploads by id).
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    std::vector<Vector3> positions;
    std::vector<Vector3> normals; // one per position; flat-shaded meshes repeat vertices per face
    std::vector<Color> colors;    // one per position, or empty (white)
    std::vector<Vector2> uvs;     // one per position, or empty
    std::vector<uint32_t> indices;
    // Index ranges drawn with material slots 0, 1, ...; empty means one range over every index.
    struct SubMesh {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    std::vector<SubMesh> subMeshes;

    uint64_t GetId() const { return id; }
    uint64_t GetVersion() const { return version; }
    // Rises only when the vertices change, so that new indices alone can be sent without them.
    uint64_t GetVertexVersion() const { return vertexVersion; }
    void MarkChanged();
    // After editing only `indices` or `subMeshes`: the bounds are left as they were.
    void MarkIndicesChanged() { version++; }
    int GetSubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int index) const;
    size_t TriangleCount() const { return indices.size() / 3; }
    const Bounds& GetBounds() const { return bounds; }
    // Per-face normals, each vertex taking the normal of the last face that uses it.
    void RecalculateNormals();
    void RecalculateBounds();

private:
    uint64_t id;
    uint64_t version = 1;
    uint64_t vertexVersion = 1;
    Bounds bounds;
};
