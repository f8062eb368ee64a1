#include "engine/physics/FilledShape.h"

#include "engine/physics/EarCut.h"
#include "engine/physics/FilledRegion.h"
#include "engine/physics/OutlineNesting.h"
#include "engine/physics/PlanarGraph.h"
#include "engine/physics/RingStitch.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// Outlines closer than this share a point: a millionth of the largest coordinate is a few float
// steps there, so it only joins what float noise has pulled apart.
constexpr double SNAP = 1e-6;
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
    std::vector<float> areas; // signed
    auto finite = [](const Path2D& p) {
        return std::all_of(p.begin(), p.end(),
                           [](const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); });
    };
    double largest = 1.0;
    for (const Path2D& p : paths)
        if (float area = SignedArea(p); p.size() >= 3 && std::abs(area) > 1e-9f && finite(p)) {
            usable.push_back(&p);
            areas.push_back(area);
            for (const Vector2& v : p)
                largest = std::max({largest, double(std::abs(v.x)), double(std::abs(v.y))});
        }
    if (usable.empty())
        return mesh;

    // Nesting depth decides what is solid: even depth is ground, odd depth is an opening.
    std::vector<int> depth = NestingDepths(usable, SNAP * largest);

    if (usable.size() == 2 && depth[0] != depth[1]) {
        bool firstOuter = depth[0] == 0;
        if (StitchRing(*usable[firstOuter ? 0 : 1], *usable[firstOuter ? 1 : 0], *mesh))
            return mesh;
    }

    // Ground winds +1 and openings -1: only where the sum stays positive is solid, so overlapping
    // openings never fill each other back in.
    std::vector<std::vector<PlanarPoint>> contours;
    for (size_t i = 0; i < usable.size(); i++) {
        const Path2D& p = *usable[i];
        bool counterClockwise = areas[i] > 0.0f;
        bool wantCounterClockwise = depth[i] % 2 == 0;
        auto& contour = contours.emplace_back();
        contour.reserve(p.size());
        for (size_t k = 0; k < p.size(); k++) {
            const Vector2& v = p[counterClockwise == wantCounterClockwise ? k : p.size() - 1 - k];
            contour.emplace_back(v.x, v.y);
        }
    }
    PlanarGraph graph = BuildPlanarGraph(contours, SNAP * largest);
    // Every point stays in the mesh, used by a triangle or not (an opening's part past the ground's
    // edge, points merged away): the collider's box, taken from the vertices, spans the outlines
    // whole, and so do the bodies the broad phase pairs with it.
    mesh->vertices.reserve(graph.points.size());
    for (const PlanarPoint& p : graph.points)
        mesh->vertices.emplace_back(float(p.x), float(p.y), 0.0f);
    // Triangles are cut between the points as the mesh holds them, so that they face up there too;
    // the rounding is far below the snap distance, so no point crosses an outline on the way. (Read
    // back from the floats: GCC 12 drops a double-to-float-to-double round trip in a loop.)
    for (size_t i = 0; i < graph.points.size(); i++)
        graph.points[i] = PlanarPoint(mesh->vertices[i].x, mesh->vertices[i].y);
    mesh->indices = EarCut(graph.points, PositiveWindingLoops(graph));
    return mesh;
}
