#include "engine/physics/FilledShape.h"

#include <GL/glu.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>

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

    TessState state;
    GLUtesselator* tess = gluNewTess();
    if (!tess)
        return mesh;
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&OnBegin));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&OnEdgeFlag));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&OnVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&OnCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&OnError));
    // Ground winds +1, openings -1: only where the sum stays positive is solid, so overlapping
    // openings never fill each other back in.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_POSITIVE);
    gluTessNormal(tess, 0.0, 0.0, 1.0);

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
    gluDeleteTess(tess);
    if (state.failed)
        state.indices.clear();

    mesh->vertices.reserve(state.coords.size());
    for (const auto& c : state.coords)
        mesh->vertices.emplace_back(float(c[0]), float(c[1]), 0.0f);
    size_t whole = state.indices.size() - state.indices.size() % 3;
    mesh->indices.assign(state.indices.begin(), state.indices.begin() + whole);
    return mesh;
}
