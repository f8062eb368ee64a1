#include "engine/physics/RingStitch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {
bool IsConvex(const Path2D& path) {
    int sign = 0;
    for (size_t i = 0, n = path.size(); i < n; i++) {
        Vector2 a = path[i], b = path[(i + 1) % n], c = path[(i + 2) % n];
        float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (cross == 0.0f)
            continue;
        int s = cross > 0.0f ? 1 : -1;
        if (sign != 0 && s != sign)
            return false;
        sign = s;
    }
    return sign != 0;
}
} // namespace

bool StitchRing(const Path2D& outer, const Path2D& inner, CollisionMesh& mesh) {
    if (!IsConvex(outer) || !IsConvex(inner))
        return false;
    for (const Vector2& p : inner)
        if (!PointInPath(outer, p))
            return false;
    // Directions are ordered by a pseudo-angle: a quarter turn per unit, rising with the angle, and
    // much cheaper than atan2. A zero-length edge has none (NaN) and fails the checks below.
    constexpr double FULL_TURN = 4.0;
    auto pseudoAngle = [](double x, double y) {
        if (x == 0.0 && y == 0.0)
            return std::numeric_limits<double>::quiet_NaN();
        if (y >= 0.0)
            return x >= 0.0 ? y / (x + y) : 1.0 - x / (y - x);
        return x < 0.0 ? 2.0 - y / (-x - y) : 3.0 + x / (x - y);
    };
    // Vertex ids of one outline counter-clockwise, and the outward normal angle of each edge
    // (edge k runs from ids[k] to ids[k + 1]).
    auto walk = [&pseudoAngle](const Path2D& path, uint32_t base, std::vector<uint32_t>& ids,
                               std::vector<double>& normals) {
        size_t n = path.size();
        bool ccw = SignedArea(path) > 0.0f;
        for (size_t k = 0; k < n; k++)
            ids.push_back(base + uint32_t(ccw ? k : n - 1 - k));
        for (size_t k = 0; k < n; k++) {
            const Vector2& a = path[ids[k] - base];
            const Vector2& b = path[ids[(k + 1) % n] - base];
            normals.push_back(pseudoAngle(double(b.y - a.y), -double(b.x - a.x)));
        }
    };
    std::vector<uint32_t> o, in;
    std::vector<double> no, ni;
    walk(outer, 0, o, no);
    walk(inner, uint32_t(outer.size()), in, ni);
    size_t m = o.size(), n = in.size();
    // Angles measured from the last outline edge's normal: the outline's edges then come in order
    // with the last one at a full turn, and the opening starts on the edge that comes first.
    double zero = no[m - 1];
    auto turn = [zero](double a) {
        double t = std::fmod(a - zero, FULL_TURN);
        return t < 0.0 ? t + FULL_TURN : t;
    };
    std::vector<double> ao(m), ai(n);
    for (size_t k = 0; k < m; k++)
        ao[k] = k + 1 == m ? FULL_TURN : turn(no[k]);
    size_t first = 0;
    for (size_t k = 0; k < n; k++) {
        ai[k] = turn(ni[k]);
        if (ai[k] < ai[first])
            first = k;
    }
    for (double a : no)
        if (std::isnan(a))
            return false; // a repeated point
    for (double a : ni)
        if (std::isnan(a))
            return false;
    for (size_t k = 1; k < m; k++)
        if (ao[k] < ao[k - 1])
            return false; // not convex after all (e.g. repeated points)
    for (size_t k = 1; k < n; k++)
        if (ai[(first + k) % n] < ai[(first + k - 1) % n])
            return false;

    std::vector<Vector3> vertices;
    vertices.reserve(outer.size() + inner.size());
    for (const Vector2& p : outer)
        vertices.emplace_back(p.x, p.y, 0.0f);
    for (const Vector2& p : inner)
        vertices.emplace_back(p.x, p.y, 0.0f);
    std::vector<uint32_t> indices;
    indices.reserve(3 * (m + n));
    double area = 0.0;
    auto emit = [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vector3 &pa = vertices[a], &pb = vertices[b], &pc = vertices[c];
        double twice = double(pb.x - pa.x) * (pc.y - pa.y) - double(pc.x - pa.x) * (pb.y - pa.y);
        if (!(twice > 0.0))
            return false;
        area += twice * 0.5;
        indices.insert(indices.end(), {a, b, c});
        return true;
    };
    // i outline edges and j opening edges done; the current pair of vertices is o[i], in[first + j].
    size_t i = 0, j = 0;
    while (i < m || j < n) {
        uint32_t here = in[(first + j) % n];
        bool outline = j == n || (i < m && ao[i] < ai[(first + j) % n]);
        bool ok = outline ? emit(o[i], o[(i + 1) % m], here) : emit(o[i % m], in[(first + j + 1) % n], here);
        if (!ok)
            return false;
        outline ? i++ : j++;
    }
    double expected = std::abs(double(SignedArea(outer))) - std::abs(double(SignedArea(inner)));
    if (std::abs(area - expected) > 1e-4 * std::max(1.0, expected))
        return false;
    mesh.vertices = std::move(vertices);
    mesh.indices = std::move(indices);
    return true;
}
