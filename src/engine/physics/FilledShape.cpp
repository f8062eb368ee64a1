#include "engine/physics/FilledShape.h"

#include <GL/glu.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>

namespace {
// The tessellator works in doubles and hands back the pointers it was given; ours point into
// `coords`, whose index is the output vertex.
struct TessState {
    std::deque<std::array<GLdouble, 3>> coords;
    std::vector<uint32_t> indices;
    bool failed = false;
};

uint32_t IndexOf(void* vertex) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(vertex) - 1);
}

void* VertexHandle(size_t index) {
    return reinterpret_cast<void*>(static_cast<uintptr_t>(index + 1));
}

void OnBegin(GLenum, void*) {}
void OnEdgeFlag(GLboolean, void*) {} // its presence makes the tessellator emit plain triangles
void OnVertex(void* vertex, void* data) {
    auto* s = static_cast<TessState*>(data);
    s->indices.push_back(IndexOf(vertex));
}
void OnCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
    auto* s = static_cast<TessState*>(data);
    s->coords.push_back({coords[0], coords[1], 0.0});
    *out = VertexHandle(s->coords.size() - 1);
}
void OnError(GLenum, void* data) {
    static_cast<TessState*>(data)->failed = true;
}

using Callback = void (*)();

struct TessDeleter {
    void operator()(GLUtesselator* tess) const { gluDeleteTess(tess); }
};

// A new tessellator costs about as much as tessellating a small patch, and patches are rebuilt
// every step a hole moves: each thread keeps one.
thread_local std::unique_ptr<GLUtesselator, TessDeleter> cachedTessellator;

GLUtesselator* Tessellator() {
    if (cachedTessellator)
        return cachedTessellator.get();
    GLUtesselator* tess = gluNewTess();
    if (!tess)
        return nullptr;
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&OnBegin));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&OnEdgeFlag));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&OnVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&OnCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&OnError));
    // Ground winds +1, openings -1: only where the sum stays positive is solid, so overlapping
    // openings never fill each other back in.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_POSITIVE);
    gluTessNormal(tess, 0.0, 0.0, 1.0);
    cachedTessellator.reset(tess);
    return tess;
}

void DropTessellator() {
    cachedTessellator.reset();
}
} // namespace

float SignedArea(const Path2D& path) {
    double area = 0.0;
    for (size_t i = 0, n = path.size(); i < n; i++) {
        const Vector2& a = path[i];
        const Vector2& b = path[(i + 1) % n];
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    return static_cast<float>(area * 0.5);
}

bool PointInPath(const Path2D& path, const Vector2& p) {
    bool inside = false;
    for (size_t i = 0, n = path.size(), j = n - 1; i < n; j = i++) {
        const Vector2& a = path[i];
        const Vector2& b = path[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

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

// The common case of a hole's ground patch: one convex opening strictly inside one convex outline.
// The ring between them is stitched like a rotating caliper: both outlines' edges are merged by the
// direction of their outward normals. Each outline edge then meets the opening's vertex furthest
// out in its direction, and each opening edge meets the outline vertex furthest out in its own: a
// triangle that always faces the right way and never reaches into the opening, whatever the shapes'
// proportions, so corners need no special case. Returns false (leaving `mesh` alone) when the
// shapes do not fit or a triangle comes out folded, so that the tessellator decides.
bool BuildRing(const Path2D& outer, const Path2D& inner, CollisionMesh& mesh) {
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
} // namespace

std::shared_ptr<CollisionMesh> BuildFilledMesh(const std::vector<Path2D>& paths) {
    auto mesh = std::make_shared<CollisionMesh>();
    std::vector<const Path2D*> usable;
    for (const Path2D& p : paths)
        if (p.size() >= 3 && std::abs(SignedArea(p)) > 1e-9f)
            usable.push_back(&p);
    if (usable.empty())
        return mesh;

    // Nesting depth decides what is solid: even depth is ground, odd depth is an opening.
    std::vector<int> depth(usable.size(), 0);
    for (size_t i = 0; i < usable.size(); i++) {
        float area = std::abs(SignedArea(*usable[i]));
        for (size_t j = 0; j < usable.size(); j++) {
            if (i == j || std::abs(SignedArea(*usable[j])) <= area)
                continue;
            for (const Vector2& p : *usable[i])
                if (PointInPath(*usable[j], p)) {
                    depth[i]++;
                    break;
                }
        }
    }

    if (usable.size() == 2 && depth[0] != depth[1]) {
        bool firstOuter = depth[0] == 0;
        if (BuildRing(*usable[firstOuter ? 0 : 1], *usable[firstOuter ? 1 : 0], *mesh))
            return mesh;
    }

    TessState state;
    GLUtesselator* tess = Tessellator();
    if (!tess)
        return mesh;

    for (const Path2D* p : usable)
        for (const Vector2& v : *p)
            state.coords.push_back({double(v.x), double(v.y), 0.0});
    gluTessBeginPolygon(tess, &state);
    size_t base = 0;
    for (size_t i = 0; i < usable.size(); i++) {
        const Path2D& p = *usable[i];
        bool counterClockwise = SignedArea(p) > 0.0f;
        bool wantCounterClockwise = depth[i] % 2 == 0;
        gluTessBeginContour(tess);
        for (size_t k = 0; k < p.size(); k++) {
            size_t local = counterClockwise == wantCounterClockwise ? k : p.size() - 1 - k;
            size_t index = base + local;
            gluTessVertex(tess, state.coords[index].data(), VertexHandle(index));
        }
        gluTessEndContour(tess);
        base += p.size();
    }
    gluTessEndPolygon(tess);
    if (state.failed) {
        state.indices.clear();
        DropTessellator(); // it may still be inside the failed polygon
    }

    mesh->vertices.reserve(state.coords.size());
    for (const auto& c : state.coords)
        mesh->vertices.emplace_back(float(c[0]), float(c[1]), 0.0f);
    size_t whole = state.indices.size() - state.indices.size() % 3;
    mesh->indices.assign(state.indices.begin(), state.indices.begin() + whole);
    return mesh;
}
