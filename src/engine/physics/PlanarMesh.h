#pragma once

#include <memory>
#include <vector>

class btCollisionShape;

// The triangles of a mesh shape that lies in one plane of its local space (z = height), kept in 2D
// for contact generation that asks "is this point over solid ground?" instead of testing each
// triangle against the other shape.
class PlanarMesh {
public:
    // Null unless every vertex (x, y, z triples) has the same z. Indices are three per triangle.
    static std::unique_ptr<PlanarMesh> From(const std::vector<float>& positions, const std::vector<int>& indices);

    // The planar data a shape carries, or null for any other shape.
    static const PlanarMesh* Of(const btCollisionShape* shape);
    // Marks `shape` as carrying `mesh` (which must live as long as the shape).
    static void Attach(btCollisionShape* shape, const PlanarMesh* mesh);

    float GetHeight() const { return height; }
    int TriangleCount() const { return static_cast<int>(boxes.size() / 4); }
    // Whether (x, y) lies on a triangle, edges included.
    bool Contains(float x, float y) const;

private:
    float height = 0.0f;
    std::vector<float> corners; // x0 y0 x1 y1 x2 y2 per triangle, counter-clockwise
    std::vector<float> boxes;   // min x, min y, max x, max y per triangle
};
