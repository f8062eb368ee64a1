/*
 * Builds collision geometry for round shapes as flat-sided polygons around the Y axis: a capped
 * prism and a thick ring as triangle meshes, and the ring again as a list of boxes. OnCircle sets
 * the corners or side middles for all three, so a ring mesh and the boxes made with equal
 * arguments line up side by side.
 */
#include "content/kit/ShapeMeshes.h"

#include <cmath>

namespace {
Vector3 OnCircle(int i, int sides, float radius, float y) {
    float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(sides);
    return {std::cos(a) * radius, y, std::sin(a) * radius};
}

void Quad(CollisionMesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}
} // namespace

std::shared_ptr<CollisionMesh> ShapeMeshes::Prism(int sides, float radius, float y0, float y1) {
    auto m = std::make_shared<CollisionMesh>();
    for (int i = 0; i < sides; i++) {
        m->vertices.push_back(OnCircle(i, sides, radius, y0));
        m->vertices.push_back(OnCircle(i, sides, radius, y1));
    }
    auto n = static_cast<uint32_t>(sides);
    for (uint32_t i = 0; i < n; i++) {
        uint32_t j = (i + 1) % n;
        Quad(*m, 2 * i, 2 * j, 2 * j + 1, 2 * i + 1);
        // The caps are fans from corner 0, so the two sides touching it are left out: they would
        // give triangles with no area. With 6 sides, i runs from 1 to 4.
        if (i > 0 && j > 0) {
            m->indices.insert(m->indices.end(), {0, 2 * j, 2 * i});
            m->indices.insert(m->indices.end(), {1, 2 * i + 1, 2 * j + 1});
        }
    }
    return m;
}

std::shared_ptr<CollisionMesh> ShapeMeshes::Tube(int sides, float innerRadius, float outerRadius, float y0, float y1) {
    auto m = std::make_shared<CollisionMesh>();
    // Per side: inner bottom, inner top, outer bottom, outer top.
    for (int i = 0; i < sides; i++) {
        m->vertices.push_back(OnCircle(i, sides, innerRadius, y0));
        m->vertices.push_back(OnCircle(i, sides, innerRadius, y1));
        m->vertices.push_back(OnCircle(i, sides, outerRadius, y0));
        m->vertices.push_back(OnCircle(i, sides, outerRadius, y1));
    }
    auto n = static_cast<uint32_t>(sides);
    for (uint32_t i = 0; i < n; i++) {
        uint32_t a = 4 * i, b = 4 * ((i + 1) % n);
        Quad(*m, a, a + 1, b + 1, b);         // inner wall
        Quad(*m, a + 2, b + 2, b + 3, a + 3); // outer wall
        Quad(*m, a + 1, a + 3, b + 3, b + 1); // top ring
        Quad(*m, a, b, b + 2, a + 2);         // bottom ring
    }
    return m;
}

std::vector<ColliderBox> ShapeMeshes::TubeWall(int sides, float innerRadius, float outerRadius, float y0, float y1) {
    std::vector<ColliderBox> boxes;
    if (sides < 3)
        return boxes;
    // Half the angle of one side. A flat side lies nearer the axis than its corners by the cosine:
    // with 8 sides, radius 10 gives 9.24.
    float half = 3.14159265f / static_cast<float>(sides);
    float inner = innerRadius * std::cos(half); // distance of an inner side from the axis
    float outer = outerRadius * std::cos(half);
    // The full length of an outer side, so neighbouring boxes meet at the outer corners and
    // overlap further in.
    float width = 2.0f * outerRadius * std::sin(half);
    for (int i = 0; i < sides; i++) {
        // Twice the steps put odd numbers halfway: with 4 sides, i = 0 gives step 1 of 8, which is
        // 45 degrees.
        Vector3 mid = OnCircle(2 * i + 1, 2 * sides, 1.0f, 0.0f); // between corners i and i + 1
        ColliderBox box;
        box.center = mid * (0.5f * (inner + outer)) + Vector3{0.0f, 0.5f * (y0 + y1), 0.0f};
        box.size = {width, std::abs(y1 - y0), outer - inner};
        // The box's Z axis points away from the tube's axis.
        box.rotation = Quat::AngleAxis(glm::degrees(std::atan2(mid.x, mid.z)), Vec3::up);
        boxes.push_back(box);
    }
    return boxes;
}
