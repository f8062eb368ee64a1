#include "engine/physics/MeshCollider.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PlanarMesh.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace {
// Up to this many triangles a mesh is searched triangle by triangle: cheaper than building a
// bounding volume tree, which meshes rebuilt every step (a hole's ground copy) would pay each time.
constexpr int TREE_MIN_TRIANGLES = 256;

// Bullet's triangle shapes read their triangles in place, so the scaled copy lives beside them.
struct MeshData {
    std::vector<btScalar> positions;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;

    // Static: runs before the shape using it is whole, on the data base that is.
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
        // The box from the vertices: otherwise the shape finds it with six support searches.
        btVector3 min(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        btVector3 max = -min;
        for (size_t i = 0; i + 2 < d.positions.size(); i += 3) {
            btVector3 v(d.positions[i], d.positions[i + 1], d.positions[i + 2]);
            min.setMin(v);
            max.setMax(v);
        }
        d.array.setPremadeAabb(min, max);
        return &d.array;
    }
};

class TreeTriangleMeshShape : private MeshData, public btBvhTriangleMeshShape {
public:
    explicit TreeTriangleMeshShape(MeshData&& data)
        : MeshData(std::move(data)), btBvhTriangleMeshShape(Prepare(*static_cast<MeshData*>(this)), true) {}
};

// A concave type no Bullet code singles out, so that its queries take the general concave path
// instead of the one
// that expects a tree.
class FlatTriangleMeshShape : private MeshData, public btTriangleMeshShape {
public:
    explicit FlatTriangleMeshShape(MeshData&& data)
        : MeshData(std::move(data)), btTriangleMeshShape(Prepare(*static_cast<MeshData*>(this))),
          planar(PlanarMesh::From(positions, indices)) {
        m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
        // A mesh in one plane gets its contacts from the plane test, not triangle by triangle.
        PlanarMesh::Attach(this, planar.get());
    }
    const char* getName() const override { return "FlatTriangleMesh"; }

private:
    std::unique_ptr<PlanarMesh> planar;
};
} // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    Vector3 offset(0.0f);
    bool moved = mesh && movableBuild && HasLiveShape() && mesh->IsTranslationOf(built, TRANSLATION_TOLERANCE, offset);
    sharedMesh = std::move(mesh);
    if (moved)
        SetShapeOffset(offset);
    else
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
    shapeBuilds++;
    // A body simulated with this shape has its centre of mass in it: moving the shape would move that.
    movableBuild = sharedMesh && !sharedMesh->vertices.empty() && !dynamicBody;
    if (movableBuild)
        built = *sharedMesh;
    else
        built = CollisionMesh{};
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
    if (static_cast<int>(data.indices.size() / 3) < TREE_MIN_TRIANGLES)
        return new FlatTriangleMeshShape(std::move(data));
    return new TreeTriangleMeshShape(std::move(data));
}
