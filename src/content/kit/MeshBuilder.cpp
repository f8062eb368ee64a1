/*
 * Turns simple shapes into flat-shaded triangles collected in one mesh. Shape methods work out
 * corners in local space and pass them to Triangle, which applies the current transform, settles
 * the winding and appends to parallel position, normal, colour and uv arrays. Callers therefore
 * need not care about corner direction, only about giving a point behind the face. Append is the
 * exception: it copies finished triangles and has to correct normals and winding itself. Build
 * hands out a copy, so a builder can go on growing afterwards.
 */
#include "content/kit/MeshBuilder.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr float TAU = 6.2831853f;
}

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, const Color& color, const Vector3& inside) {
    Vector3 wa = Vector3(current * Vector4(a, 1.0f));
    Vector3 wb = Vector3(current * Vector4(b, 1.0f));
    Vector3 wc = Vector3(current * Vector4(c, 1.0f));
    // The reference point goes through the same transform as the corners; otherwise the facing
    // test would compare points from two different spaces.
    Vector3 wi = Vector3(current * Vector4(inside, 1.0f));
    Vector3 n = glm::cross(wb - wa, wc - wa);
    // The squared length of n is four times the squared area, so slivers and collapsed triangles
    // end here. Normalizing a zero vector would put NaN in the normals, and shapes lean on this
    // check where a radius is 0.
    if (glm::dot(n, n) < 1e-14f)
        return;
    // Outward faces keep cross(b - a, c - a) pointing away from the inside.
    if (glm::dot(n, wa - wi) < 0.0f) {
        std::swap(wb, wc);
        // Swapping two corners reverses their cross product, so negating n keeps the stored normal
        // in line with the new winding.
        n = -n;
    }
    n = glm::normalize(n);
    // Must be read before the insert, as it is the index of the first new vertex.
    uint32_t base = static_cast<uint32_t>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), {wa, wb, wc});
    mesh.normals.insert(mesh.normals.end(), {n, n, n});
    mesh.colors.insert(mesh.colors.end(), {color, color, color});
    // Planar projection for textured materials: ground and walls get usable coordinates.
    auto uv = [&](const Vector3& p) {
        // Drops the axis the normal points along most, with ties going to Y, then X. A floor uses
        // x and z, a wall facing X uses z and y. Coordinates are transformed positions, so
        // neighbouring faces in one plane line up.
        Vector3 an = glm::abs(n);
        if (an.y >= an.x && an.y >= an.z)
            return Vector2{p.x, p.z};
        return an.x >= an.z ? Vector2{p.z, p.y} : Vector2{p.x, p.y};
    };
    mesh.uvs.insert(mesh.uvs.end(), {uv(wa), uv(wb), uv(wc)});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

MeshBuilder& MeshBuilder::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                               const Color& color) {
    // Without a volume to face away from, the face looks towards where a, b, c wind counter-clockwise
    // about their normal cross(b - a, c - a).
    Vector3 n = glm::cross(b - a, c - a);
    // Stepping back from the centroid against n gives Triangle a point behind a flat face. Only
    // the side matters, not the distance.
    Vector3 inside = (a + b + c + d) * 0.25f - n;
    Triangle(a, b, c, color, inside);
    Triangle(a, c, d, color, inside);
    return *this;
}

MeshBuilder& MeshBuilder::Box(const Vector3& center, const Vector3& size, const Color& color) {
    return Box(center, size, 0.0f, color);
}

MeshBuilder& MeshBuilder::Box(const Vector3& center, const Vector3& size, float yawDegrees, const Color& color) {
    // The rotation applies first, about the box's own centre, and the translation after it, so yaw
    // spins the box in place.
    Matrix4x4 local = glm::rotate(glm::translate(Matrix4x4(1.0f), center), glm::radians(yawDegrees), Vec3::up);
    Vector3 h = size * 0.5f;
    Vector3 p[8];
    // Bits 0, 1 and 2 of the index choose the sign of x, y and z: corner 5 is binary 101, so +x,
    // -y, +z.
    for (int i = 0; i < 8; i++)
        p[i] = Vector3(local * Vector4((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z, 1.0f));
    // Each row walks around the edge of one face, so cutting from its first to its third corner
    // covers the face exactly. The direction of the walk is free, because Triangle fixes it.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        Triangle(p[f[0]], p[f[1]], p[f[2]], color, center);
        Triangle(p[f[0]], p[f[2]], p[f[3]], color, center);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Frustum(const Vector3& base, float bottomRadius, float topRadius, float height, int segments,
                                  const Color& color) {
    segments = std::max(3, segments);
    Vector3 top = base + Vector3{0.0f, height, 0.0f};
    // Halfway up the axis is behind the sides and both caps alike, so one point serves them all.
    Vector3 inside = base + Vector3{0.0f, height * 0.5f, 0.0f};
    for (int i = 0; i < segments; i++) {
        float a0 = TAU * i / segments, a1 = TAU * (i + 1) / segments;
        Vector3 d0{std::cos(a0), 0.0f, std::sin(a0)}, d1{std::cos(a1), 0.0f, std::sin(a1)};
        Vector3 b0 = base + d0 * bottomRadius, b1 = base + d1 * bottomRadius;
        Vector3 t0 = top + d0 * topRadius, t1 = top + d1 * topRadius;
        Triangle(b0, b1, t1, color, inside);
        // With a top radius of 0 the side narrows to one triangle and there is no cap. Eight
        // segments make 32 triangles for a cylinder but 16 for a cone.
        if (topRadius > 1e-5f) {
            Triangle(b0, t1, t0, color, inside);
            Triangle(top, t0, t1, color, inside);
        }
        Triangle(base, b0, b1, color, inside);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(const Vector3& base, float radius, float height, int segments, const Color& color) {
    return Frustum(base, radius, radius, height, segments, color);
}

MeshBuilder& MeshBuilder::Cone(const Vector3& base, float radius, float height, int segments, const Color& color) {
    return Frustum(base, radius, 0.0f, height, segments, color);
}

MeshBuilder& MeshBuilder::Wheel(const Vector3& center, float radius, float width, int segments, const Color& color) {
    // Saved and put back rather than reset, so a transform set by the caller survives.
    Matrix4x4 saved = current;
    // Read from right to left: lay the Y axis along X, move to the centre, then apply the caller's
    // transform.
    current = current * glm::translate(Matrix4x4(1.0f), center) * glm::rotate(Matrix4x4(1.0f), TAU / 4, Vec3::forward);
    // Starting half a width below the origin centres the cylinder on it, so the turn does not
    // shift the wheel.
    Cylinder(Vector3{0.0f, -width * 0.5f, 0.0f}, radius, width, segments, color);
    current = saved;
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(const Vector3& center, float radius, int segments, int rings, const Color& color) {
    segments = std::max(3, segments);
    // A single ring would have a pole at both edges and collapse to nothing.
    rings = std::max(2, rings);
    auto point = [&](int ring, int seg) {
        float polar = 3.14159265f * ring / rings;
        // Odd rings are turned by half a segment, 30 degrees when there are 6, which staggers the
        // triangles. Segment number `segments` comes round to segment 0 and closes the band.
        float az = TAU * seg / segments + (ring % 2) * (TAU / segments * 0.5f);
        return center +
               radius * Vector3{std::sin(polar) * std::cos(az), std::cos(polar), std::sin(polar) * std::sin(az)};
    };
    for (int r = 0; r < rings; r++)
        for (int s = 0; s < segments; s++) {
            Vector3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s), d = point(r + 1, s + 1);
            // In the top band a and b are both the pole, so this triangle would have no area.
            if (r > 0)
                Triangle(a, b, d, color, center);
            if (r < rings - 1)
                Triangle(a, d, c, color, center);
            else
                Triangle(a, b, c, color, center);
        }
    return *this;
}

MeshBuilder& MeshBuilder::Gable(const Vector3& base, const Vector3& size, const Color& color) {
    // x and z are halved but y is not, because the base lies at the bottom of the prism.
    Vector3 h{size.x * 0.5f, size.y, size.z * 0.5f};
    Vector3 l0 = base + Vector3{-h.x, 0.0f, -h.z}, r0 = base + Vector3{h.x, 0.0f, -h.z};
    Vector3 l1 = base + Vector3{-h.x, 0.0f, h.z}, r1 = base + Vector3{h.x, 0.0f, h.z};
    Vector3 t0 = base + Vector3{0.0f, h.y, -h.z}, t1 = base + Vector3{0.0f, h.y, h.z};
    // Has to lie between the underside and the ridge to count as inside for all faces.
    Vector3 inside = base + Vector3{0.0f, h.y * 0.3f, 0.0f};
    Triangle(l0, r0, t0, color, inside);
    Triangle(l1, r1, t1, color, inside);
    Triangle(l0, t0, t1, color, inside);
    Triangle(l0, t1, l1, color, inside);
    Triangle(r0, t0, t1, color, inside);
    Triangle(r0, t1, r1, color, inside);
    Triangle(l0, r0, r1, color, inside);
    Triangle(l0, r1, l1, color, inside);
    return *this;
}

MeshBuilder& MeshBuilder::Ring(const Vector3& center, float innerRadius, float outerRadius, float height, int segments,
                               const Color& color) {
    segments = std::max(3, segments);
    float mid = (innerRadius + outerRadius) * 0.5f;
    for (int i = 0; i < segments; i++) {
        float a0 = TAU * i / segments, a1 = TAU * (i + 1) / segments;
        Vector3 d0{std::cos(a0), 0.0f, std::sin(a0)}, d1{std::cos(a1), 0.0f, std::sin(a1)};
        Vector3 up{0.0f, height, 0.0f};
        Vector3 i0 = center + d0 * innerRadius, i1 = center + d1 * innerRadius;
        Vector3 o0 = center + d0 * outerRadius, o1 = center + d1 * outerRadius;
        Vector3 m0 = center + d0 * mid + up, m1 = center + d1 * mid + up;
        // Inner and outer bevels meeting at a crest, seen from above.
        Vector3 below = center + d0 * mid - Vector3{0.0f, std::max(height, 0.01f), 0.0f};
        // The reference point is at least 0.01 under the crest, so even a ring of height 0 gets
        // faces that look up. No underside is made.
        Triangle(i0, i1, m1, color, below);
        Triangle(i0, m1, m0, color, below);
        Triangle(m0, m1, o1, color, below);
        Triangle(m0, o1, o0, color, below);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Append(const MeshBuilder& other, const Matrix4x4& m) {
    Matrix4x4 all = current * m;
    // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by 2
    // turns the direction (1, 1, 0) into (0.5, 1, 0). It needs a matrix that can be inverted.
    Matrix4x4 normalMatrix = glm::transpose(glm::inverse(all));
    uint32_t base = static_cast<uint32_t>(mesh.positions.size());
    for (size_t i = 0; i < other.mesh.positions.size(); i++) {
        mesh.positions.push_back(Vector3(all * Vector4(other.mesh.positions[i], 1.0f)));
        mesh.normals.push_back(Vec3::Normalized(Vector3(normalMatrix * Vector4(other.mesh.normals[i], 0.0f))));
    }
    // The uvs are copied as they are, not projected again, so a texture moves with the appended
    // part.
    mesh.colors.insert(mesh.colors.end(), other.mesh.colors.begin(), other.mesh.colors.end());
    mesh.uvs.insert(mesh.uvs.end(), other.mesh.uvs.begin(), other.mesh.uvs.end());
    // A mirroring matrix reverses the winding, and swapping two corners of each triangle turns the
    // fronts outward again.
    bool mirrored = glm::determinant(Matrix4x4(all)) < 0.0f;
    for (size_t i = 0; i + 2 < other.mesh.indices.size(); i += 3) {
        uint32_t a = base + other.mesh.indices[i], b = base + other.mesh.indices[i + 1],
                 c = base + other.mesh.indices[i + 2];
        if (mirrored)
            std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build() const {
    // Copies the mesh, so shapes added later do not reach one already handed out.
    auto out = std::make_shared<Mesh>(mesh);
    out->MarkChanged();
    return out;
}
