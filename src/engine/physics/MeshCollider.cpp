#include "engine/physics/MeshCollider.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace {
// Bullet's triangle shape reads its triangles in place, so the scaled copy lives beside it.
struct MeshData {
    std::vector<btScalar> positions;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
};

class OwnedTriangleMeshShape : private MeshData, public btBvhTriangleMeshShape {
public:
    explicit OwnedTriangleMeshShape(MeshData&& data)
        : MeshData(std::move(data)), btBvhTriangleMeshShape(Prepare(*static_cast<MeshData*>(this)), true) {}

private:
    // Static: runs before this object is whole, on the data base that is.
    static btTriangleIndexVertexArray* Prepare(MeshData& d) {
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(d.indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(d.indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(d.positions.size() / 3);
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(d.positions.data());
        part.m_vertexStride = 3 * sizeof(btScalar);
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        d.array.addIndexedMesh(part, PHY_INTEGER);
        return &d.array;
    }
};
} // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    sharedMesh = std::move(mesh);
    MarkShapeDirty();
}

void MeshCollider::SetConvex(bool value) {
    convex = value;
    MarkShapeDirty();
}

Bounds MeshCollider::LocalBounds() const {
    if (!sharedMesh || sharedMesh->vertices.empty())
        return {center, center};
    Bounds b{sharedMesh->vertices[0], sharedMesh->vertices[0]};
    for (const Vector3& v : sharedMesh->vertices)
        b.Encapsulate(v);
    b.min += center;
    b.max += center;
    return b;
}

btCollisionShape* MeshCollider::BuildShape(const Vector3& scale, bool dynamicBody) const {
    if (!sharedMesh || sharedMesh->vertices.empty())
        return new btEmptyShape();
    bool hull = convex;
    if (!hull && dynamicBody) {
        Debug::LogError("MeshCollider on '" + GetGameObject()->name +
                        "': a moving body needs a convex mesh, using the hull of its vertices");
        hull = true;
    }
    if (hull) {
        auto* shape = new btConvexHullShape();
        for (const Vector3& v : sharedMesh->vertices)
            shape->addPoint(ToBt(v * scale), false);
        shape->recalcLocalAabb();
        shape->setMargin(0.01f);
        return shape;
    }
    if (sharedMesh->TriangleCount() == 0)
        return new btEmptyShape();
    MeshData data;
    data.positions.reserve(sharedMesh->vertices.size() * 3);
    for (const Vector3& v : sharedMesh->vertices) {
        Vector3 s = v * scale;
        data.positions.insert(data.positions.end(), {s.x, s.y, s.z});
    }
    size_t count = sharedMesh->vertices.size();
    for (size_t i = 0; i + 2 < sharedMesh->indices.size(); i += 3) {
        uint32_t a = sharedMesh->indices[i], b = sharedMesh->indices[i + 1], c = sharedMesh->indices[i + 2];
        if (a >= count || b >= count || c >= count)
            continue;
        data.indices.insert(data.indices.end(), {int(a), int(b), int(c)});
    }
    if (data.indices.empty())
        return new btEmptyShape();
    return new OwnedTriangleMeshShape(std::move(data));
}
