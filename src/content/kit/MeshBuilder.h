#pragma once

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

#include <memory>

// Builds flat-shaded low-poly meshes from boxes, cylinders, cones, spheres and prisms, each face with its
// own vertices and one colour. Shapes are placed by the builder's current transform (SetTransform) on top
// of their own position, so props are composed in their local space and then combined.
class MeshBuilder {
public:
    void SetTransform(const Matrix4x4& m) { current = m; }
    void ResetTransform() { current = Matrix4x4(1.0f); }

    // An axis-aligned box around `center`.
    MeshBuilder& Box(const Vector3& center, const Vector3& size, const Color& color);
    // A box turned by `yawDegrees` about Y.
    MeshBuilder& Box(const Vector3& center, const Vector3& size, float yawDegrees, const Color& color);
    // Round or faceted column standing on `base`; topRadius 0 makes a cone.
    MeshBuilder& Cylinder(const Vector3& base, float radius, float height, int segments, const Color& color);
    MeshBuilder& Frustum(const Vector3& base, float bottomRadius, float topRadius, float height, int segments,
                         const Color& color);
    MeshBuilder& Cone(const Vector3& base, float radius, float height, int segments, const Color& color);
    // A cylinder lying along X (wheels).
    MeshBuilder& Wheel(const Vector3& center, float radius, float width, int segments, const Color& color);
    // Low-poly sphere: `rings` bands of `segments` faces.
    MeshBuilder& Sphere(const Vector3& center, float radius, int segments, int rings, const Color& color);
    // A gable roof: triangular prism over the box `size` with its ridge along Z.
    MeshBuilder& Gable(const Vector3& base, const Vector3& size, const Color& color);
    // A flat ring in the XZ plane with a bevelled top, from innerRadius to outerRadius.
    MeshBuilder& Ring(const Vector3& center, float innerRadius, float outerRadius, float height, int segments,
                      const Color& color);
    // One flat face (convex, corners in order).
    MeshBuilder& Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& color);
    // Another builder's triangles placed by `m`.
    MeshBuilder& Append(const MeshBuilder& other, const Matrix4x4& m = Matrix4x4(1.0f));

    bool Empty() const { return mesh.indices.empty(); }
    size_t VertexCount() const { return mesh.positions.size(); }
    std::shared_ptr<Mesh> Build() const;

    // A triangle whose front faces away from `inside` (any point behind the face).
    void Triangle(Vector3 a, Vector3 b, Vector3 c, const Color& color, const Vector3& inside);

private:
    Mesh mesh;
    Matrix4x4 current{1.0f};
};
