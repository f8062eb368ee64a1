#include "Outlines.h"

#include "engine/physics/FilledShape.h"
#include "engine/physics/OutlineNesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

// Ground outlines minus openings where the triangulation has its own risks: points in line or
// repeated, openings that touch the outline or each other along an edge or at a point, strips of
// ground thinner than anything else, and outlines far from the origin. Each is checked against an
// area worked out independently, and sampled for cover.
namespace {
// The region the triangles must cover, worked out directly: a path winds +1 when it is ground and -1
// when it is an opening, and ground is where the windings add up to more than zero. Which paths are
// openings is the nesting rule's, whose own cases are below with their areas worked out by hand; this
// checks the cover.
struct Region {
    std::vector<Path2D> paths;
    std::vector<int> winding;

    explicit Region(std::vector<Path2D> outlines) : paths(std::move(outlines)), winding(paths.size()) {
        std::vector<const Path2D*> all;
        double largest = 1.0;
        for (const Path2D& p : paths) {
            all.push_back(&p);
            for (Vector2 v : p)
                largest = std::max({largest, double(std::abs(v.x)), double(std::abs(v.y))});
        }
        std::vector<int> depth = NestingDepths(all, 1e-6 * largest);
        for (size_t i = 0; i < paths.size(); i++)
            winding[i] = (depth[i] % 2 == 0) == (SignedArea(paths[i]) > 0.0f) ? 1 : -1;
    }

    // Each edge crossing the line at height y: where, and how the winding changes passing it
    // towards -x.
    std::vector<std::pair<double, int>> CrossingsAt(double y) const {
        std::vector<std::pair<double, int>> xs;
        for (size_t i = 0; i < paths.size(); i++)
            for (size_t k = 0, n = paths[i].size(); k < n; k++) {
                Vector2 a = paths[i][k], b = paths[i][(k + 1) % n];
                if ((a.y > y) != (b.y > y))
                    xs.emplace_back(a.x + (y - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y),
                                    b.y > a.y ? winding[i] : -winding[i]);
            }
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    bool Solid(Vector2 p) const {
        int w = 0;
        for (const auto& [x, change] : CrossingsAt(p.y))
            w += x > p.x ? change : 0;
        return w > 0;
    }

    // The solid area by horizontal slabs: between two heights where edges end or cross, the solid
    // part of each line is a set of intervals whose ends move linearly, so its length at mid-height
    // times the slab's height is exact.
    double Area() const {
        std::vector<std::pair<glm::dvec2, glm::dvec2>> edges;
        for (const Path2D& p : paths)
            for (size_t i = 0; i < p.size(); i++)
                edges.emplace_back(p[i], p[(i + 1) % p.size()]);
        std::vector<double> ys;
        for (const auto& [a, b] : edges)
            ys.push_back(a.y);
        for (size_t i = 0; i < edges.size(); i++)
            for (size_t j = i + 1; j < edges.size(); j++) {
                glm::dvec2 a = edges[i].first, r = edges[i].second - a;
                glm::dvec2 c = edges[j].first, s = edges[j].second - c;
                double d = r.x * s.y - r.y * s.x;
                if (d == 0.0)
                    continue;
                double t = ((c.x - a.x) * s.y - (c.y - a.y) * s.x) / d;
                double u = ((c.x - a.x) * r.y - (c.y - a.y) * r.x) / d;
                if (t > 0.0 && t < 1.0 && u > 0.0 && u < 1.0)
                    ys.push_back(a.y + t * r.y);
            }
        std::sort(ys.begin(), ys.end());
        double area = 0.0;
        for (size_t k = 0; k + 1 < ys.size(); k++) {
            auto xs = CrossingsAt(0.5 * (ys[k] + ys[k + 1]));
            int w = 0; // right of every crossing
            for (size_t i = xs.size(); i-- > 1;) {
                w += xs[i].second;
                if (w > 0)
                    area += (xs[i].first - xs[i - 1].first) * (ys[k + 1] - ys[k]);
            }
        }
        return area;
    }
};

float Cross(const Vector3& a, const Vector3& b, const Vector3& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float DistanceToEdge(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 d = b - a;
    float t = glm::dot(d, d) > 0.0f ? std::clamp(glm::dot(p - a, d) / glm::dot(d, d), 0.0f, 1.0f) : 0.0f;
    return glm::length(a + t * d - p);
}

// Area against the slab area, every triangle facing +Z, and on a grid of samples (those clear of
// every edge) each solid point covered once and no other point at all.
void ExpectCoveredExactly(const std::vector<Path2D>& paths, const CollisionMesh& mesh, int samples) {
    Region region(paths);
    double area = 0.0; // in doubles: the float sum alone strays further than the checks allow
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        glm::dvec3 a = mesh.vertices[mesh.indices[i]], b = mesh.vertices[mesh.indices[i + 1]],
                   c = mesh.vertices[mesh.indices[i + 2]];
        area += 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    double expected = region.Area();
    EXPECT_NEAR(area, expected, 1e-6 * std::max(1.0, expected));
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        ASSERT_GT(Cross(mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                        mesh.vertices[mesh.indices[i + 2]]),
                  0.0f)
            << "triangle " << i / 3;

    Vector2 min = paths[0][0], max = paths[0][0];
    for (const Path2D& p : paths)
        for (Vector2 v : p) {
            min = glm::min(min, v);
            max = glm::max(max, v);
        }
    const float clear = 1e-3f * std::max(1.0f, glm::length(max - min));
    for (int i = 0; i < samples; i++)
        for (int j = 0; j < samples; j++) {
            Vector2 p = min + (max - min) * Vector2((i + 0.37f) / samples, (j + 0.61f) / samples);
            float nearest = INFINITY;
            for (const Path2D& path : paths)
                for (size_t k = 0; k < path.size(); k++)
                    nearest = std::min(nearest, DistanceToEdge(p, path[k], path[(k + 1) % path.size()]));
            int covers = 0;
            Vector3 q(p, 0.0f);
            for (size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
                const Vector3 &a = mesh.vertices[mesh.indices[k]], &b = mesh.vertices[mesh.indices[k + 1]],
                              &c = mesh.vertices[mesh.indices[k + 2]];
                float inside = std::min({Cross(a, b, q) / glm::length(b - a), Cross(b, c, q) / glm::length(c - b),
                                         Cross(c, a, q) / glm::length(a - c)});
                if (std::abs(inside) < clear)
                    nearest = 0.0f; // on a triangle's edge
                covers += inside > 0.0f;
            }
            if (nearest < clear)
                continue;
            ASSERT_EQ(covers, region.Solid(p) ? 1 : 0) << "at " << p.x << ", " << p.y;
        }
}

// Every side of the path split into `pieces` points in line.
Path2D WithMidpoints(const Path2D& path, int pieces) {
    Path2D out;
    for (size_t i = 0; i < path.size(); i++)
        for (int k = 0; k < pieces; k++)
            out.push_back(path[i] + (path[(i + 1) % path.size()] - path[i]) * (float(k) / pieces));
    return out;
}

Path2D Doubled(const Path2D& path) {
    Path2D out;
    for (Vector2 p : path)
        out.insert(out.end(), {p, p});
    return out;
}

Path2D Star(Vector2 centre, float inner, float outer, int points) {
    Path2D p;
    for (int i = 0; i < 2 * points; i++) {
        float a = 3.14159265f * i / points;
        p.push_back(centre + (i % 2 ? inner : outer) * Vector2(std::cos(a), std::sin(a)));
    }
    return p;
}

// An outline with four teeth pointing up, each 1 wide with gaps of 1.
Path2D Comb() {
    Path2D p = {{-4, -3}, {4, -3}, {4, 3}};
    for (int t = 3; t >= 0; t--) {
        float x = -4.0f + 2.0f * t;
        p.insert(p.end(), {{x + 1, 3}, {x + 1, -1}, {x, -1}, {x, 3}});
    }
    p.pop_back();
    return p;
}
} // namespace

TEST(FilledShape, AwkwardOutlinesAreCoveredExactly) {
    const Path2D square = Square(5);
    // Openings of one size that overlap must match exactly, or the smaller would count as inside
    // the larger: a star and its mirror image do.
    Path2D star = Star({0, 0.3f}, 1.5f, 3, 12), mirrored = star;
    for (Vector2& p : mirrored)
        p.y = -p.y;
    // Openings that meet the corner, or each other, a few float steps off.
    auto steps = [](float x, int n) {
        for (int i = 0; i < std::abs(n); i++)
            x = std::nextafter(x, n > 0 ? INFINITY : -INFINITY);
        return x;
    };
    Path2D nearCorner = Circle({5.6f, 5}, 0.6f, 6);
    nearCorner[3] = {steps(5, -1), steps(5, -2)};
    Path2D left = Circle({0.3f, -77.4f}, 5, 5), right = Circle({10.3f, -77.4f}, 5, 5);
    right[2] = {steps(left[0].x, -2), left[0].y};
    // Outlines crossing themselves and each other on a coarse grid, found by a random search: cutting
    // them up leaves slivers with corners a hair from other edges.
    std::vector<Path2D> tangled = {
        Rectangle({26.9715462f, -41.3807869f}, {75.7326202f, 7.38028336f}),
        {{81.8277512f, -10.905118f},
         {51.3520813f, -10.905118f},
         {39.1618118f, -35.2856522f},
         {45.2569466f, -4.80998421f},
         {75.7326202f, -4.80998421f},
         {63.5423508f, -35.2856522f},
         {69.6374817f, -17.0002518f},
         {51.3520813f, -35.2856522f},
         {57.447216f, 13.4754181f},
         {26.9715462f, -10.905118f}},
        {{45.2569466f, -29.1905193f}, {20.8764114f, -10.905118f},  {63.5423508f, -4.80998421f},
         {63.5423508f, 7.38028336f},  {81.8277512f, 7.38028336f},  {57.447216f, -17.0002518f},
         {45.2569466f, -4.80998421f}, {81.8277512f, -4.80998421f}, {33.0666809f, -10.905118f},
         {57.447216f, -17.0002518f},  {57.447216f, 1.28514862f},   {57.447216f, -29.1905193f},
         {26.9715462f, -23.0953865f}, {57.447216f, -23.0953865f},  {69.6374817f, 1.28514862f},
         {20.8764114f, 7.38028336f},  {57.447216f, -41.3807869f},  {75.7326202f, -23.0953865f},
         {69.6374817f, -10.905118f},  {81.8277512f, -29.1905193f}, {75.7326202f, -41.3807869f},
         {69.6374817f, -41.3807869f}, {75.7326202f, 1.28514862f}},
    };
    struct Case {
        const char* what;
        std::vector<Path2D> paths;
    };
    std::vector<Case> cases = {
        {"outline with points in line on every side", {WithMidpoints(square, 10), Circle({4.2f, 0}, 1.5f, 60)}},
        {"opening with points in line, across the edge", {square, WithMidpoints(Rectangle({-1, 4}, {1, 6}), 5)}},
        {"opening along part of the outline's edge", {square, Rectangle({-1, -5}, {1, -3})}},
        {"opening filling an outline corner", {square, Rectangle({3, 3}, {5, 5})}},
        {"opening touching the edge at one point", {square, {{0, 3}, {1, 4}, {0, 5}, {-1, 4}}}},
        {"opening tangent to the edge, as floats put it", {square, Circle({0, 3.5f}, 1.5f, 60)}},
        {"opening across a corner", {square, Circle({5, 5}, 2, 48)}},
        {"openings sharing an edge", {square, Rectangle({-2, -1}, {0, 1}), Rectangle({0, -1}, {2, 1})}},
        {"openings meeting at a corner", {square, Rectangle({-2, -2}, {0, 0}), Rectangle({0, 0}, {2, 2})}},
        {"the same opening twice", {square, Circle({1, 1}, 2, 40), Circle({1, 1}, 2, 40)}},
        {"every point of the opening repeated", {square, Doubled(Circle({-1, 2}, 1.5f, 30))}},
        {"every point of the outline repeated", {Doubled(square), Circle({4.5f, -1}, 1.5f, 30)}},
        {"openings crossing each other many times", {square, star, mirrored}},
        {"a thin strip of ground left at the edge", {square, Rectangle({-4, -4}, {4, 4.999f})}},
        {"a strip thinner than float noise", {square, Rectangle({-4, -4}, {4, std::nextafter(5.0f, 0.0f)})}},
        {"openings a hair apart", {square, Circle({-1, 0}, 1, 64), Circle({1.0001f, 0}, 1, 64)}},
        {"opening grazing the edge", {square, Circle({0, 4.0001f}, 1, 64)}},
        {"opening a float step or two past the corner", {square, nearCorner}},
        {"opening level with the point where another touches the edge",
         {square, {{-5, 0}, {-3, 3}, {-3, 1}}, Rectangle({-1, 0}, {1, 2})}},
        {"opening reaching a hair short of a long edge, far out",
         {Rectangle({0, 89}, {90, 90}), {{44.9f, 88.5f}, {45.1f, 88.5f}, {45, 89.99995f}}}},
        {"openings overlapping by a float step or two", {Rectangle({-35, -111}, {32, -43}), left, right}},
        {"comb-shaped outline with openings in and across its teeth",
         {Comb(), Circle({-2.5f, 1}, 0.3f, 16), Circle({3.5f, 3}, 0.4f, 16), Circle({0, -2}, 1.2f, 24)}},
        {"patch at the level's far corner", {Rectangle({82, 82}, {90, 90}), Circle({88.6f, 88.6f}, 2.2f, 60)}},
        {"patch far out with two openings across its edge",
         {Rectangle({950, -20}, {1000, 20}), Circle({1000, 8}, 6, 60), Circle({997, -9}, 5, 60)}},
        {"outlines tangled on a grid", tangled},
        {"islands touching the opening around them at its corners",
         {square,
          {{0, -4}, {4, 0}, {0, 4}, {-4, 0}},
          {{-4, 0}, {-2, -0.5f}, {-2, 0.5f}},
          {{4, 0}, {2, 0.5f}, {2, -0.5f}},
          {{0, 4}, {-0.5f, 2}, {0.5f, 2}}}},
        {"opening inside an opening is ground again",
         {square, Circle({0, 0}, 3, 48), Square(1), Circle({0.2f, 0}, 0.5f, 24)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto mesh = BuildFilledMesh(c.paths);
        ExpectCoveredExactly(c.paths, *mesh, 50);
    }
}

// Square patches of random size and place, each given one to four more paths by `addPath` from the
// same random draws, checked for cover.
template <class AddPath> void ExpectRandomPatchesCovered(unsigned seed, int count, float minHalf, AddPath addPath) {
    std::mt19937 random(seed);
    auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    for (int n = 0; n < count; n++) {
        SCOPED_TRACE(testing::Message() << "patch " << n);
        float half = uniform(minHalf, 60.0f);
        Vector2 centre(uniform(-90, 90), uniform(-90, 90));
        std::vector<Path2D> paths = {Rectangle(centre - half, centre + half)};
        for (int k = 0; k <= n % 4; k++)
            addPath(paths, n, centre, half, uniform);
        ExpectCoveredExactly(paths, *BuildFilledMesh(paths), 20);
    }
}

// Patches like those a match cuts: round openings of any size and number of sides, anywhere in or
// across the patch, some touching its edge, centred on another's rim or copied.
TEST(FilledShape, RandomPatchesAreCoveredExactly) {
    ExpectRandomPatchesCovered(11, 200, 2,
                               [](std::vector<Path2D>& paths, int n, Vector2 centre, float half, auto& uniform) {
                                   float radius = half * uniform(0.05f, 0.6f);
                                   Vector2 at = centre + half * Vector2(uniform(-1.2f, 1.2f), uniform(-1.2f, 1.2f));
                                   if (n % 5 == 0)
                                       at.x = centre.x + half - radius;
                                   else if (n % 5 == 1 && paths.size() > 1)
                                       at = paths.back()[0];
                                   else if (n % 5 == 2 && paths.size() > 1) {
                                       paths.push_back(paths.back());
                                       return;
                                   }
                                   paths.push_back(Circle(at, radius, int(uniform(3, 72))));
                               });
}

// Outlines that cross themselves and each other many times, with points anywhere or on a coarse grid
// (where many lie in line or repeat): whatever the tangle, the rule decides and the cover follows.
TEST(FilledShape, RandomTangledOutlinesAreCoveredExactly) {
    ExpectRandomPatchesCovered(5, 150, 1,
                               [](std::vector<Path2D>& paths, int n, Vector2 centre, float half, auto& uniform) {
                                   Path2D path;
                                   for (int i = int(uniform(3, 28)); i > 0; i--) {
                                       Vector2 offset(uniform(-1.2f, 1.2f), uniform(-1.2f, 1.2f));
                                       if (n % 2 == 0)
                                           offset = glm::round(offset * 4.0f) / 4.0f;
                                       path.push_back(centre + half * offset);
                                   }
                                   paths.push_back(path);
                               });
}

// The collider's box comes from the mesh's vertices: it must span the outlines whole, the part of an
// opening past the ground's edge included, whichever way the mesh was built.
TEST(FilledShape, MeshKeepsEveryOutlinePoint) {
    Path2D across = Circle({5, 0}, 2, 40);
    for (const auto& paths :
         {std::vector<Path2D>{Square(5), Circle({1, 0}, 2, 40)}, std::vector<Path2D>{Square(5), across},
          std::vector<Path2D>{Square(5), across, Circle({-1, 0}, 1, 20)}}) {
        auto mesh = BuildFilledMesh(paths);
        for (const Path2D& p : paths)
            for (Vector2 v : p)
                ASSERT_NE(std::find(mesh->vertices.begin(), mesh->vertices.end(), Vector3(v, 0.0f)),
                          mesh->vertices.end())
                    << v.x << ", " << v.y;
    }
}

namespace {
Path2D Rotated(const Path2D& path, float degrees) {
    float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    Path2D out;
    for (Vector2 v : path)
        out.emplace_back(c * v.x - s * v.y, s * v.x + c * v.y);
    return out;
}
Path2D Reversed(Path2D path) {
    std::reverse(path.begin(), path.end());
    return path;
}
double MeshArea(const CollisionMesh& mesh) {
    double area = 0.0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        glm::dvec3 a = mesh.vertices[mesh.indices[i]], b = mesh.vertices[mesh.indices[i + 1]],
                   c = mesh.vertices[mesh.indices[i + 2]];
        area += 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return area;
}
} // namespace

// Which outline is an opening, judged by what holds it whole: openings that touch a larger one at a
// point or along an edge, or overlap it, stay openings; an island held by an opening is ground and an
// opening held by that island an opening again, touching or not; a copy of the outline cuts it all
// away and a copy of an opening is the same opening; an outline of no area gives nothing. Every case
// gives the same area turned to any angle. Areas worked out by hand from the rectangles' sides.
TEST(FilledShape, NestingIsJudgedByWholeOutlinesAtAnyAngle) {
    const Path2D ground = Square(5); // 100
    const Path2D big = Rectangle({-4, -4}, {0, 0});
    struct Case {
        const char* what;
        std::vector<Path2D> paths;
        double area;
    };
    std::vector<Case> cases = {
        {"a smaller opening touching a larger at a corner", {ground, big, Rectangle({0, 0}, {2, 2})}, 100 - 16 - 4},
        {"a smaller opening sharing part of a larger's edge", {ground, big, Rectangle({0, -2}, {2, 0})}, 80},
        {"a smaller opening overlapping a larger",
         {ground, Rectangle({-4, -4}, {1, 1}), Rectangle({0, 0}, {2, 2})},
         100 - (25 + 4 - 1)},
        {"island in an opening, opening in the island", {ground, Square(3), Square(2), Square(1)}, 100 - 36 + 16 - 4},
        {"island sharing two edges with the opening around it",
         {ground, Square(3), Rectangle({-3, -3}, {0, 0})},
         100 - 36 + 9},
        {"island touching the opening around it at a corner",
         {ground, Square(3), Rectangle({-3, -3}, {-1, -2})},
         100 - 36 + 2},
        // The island's top edge runs through the notch's corners, over the notch: it leaves the opening.
        {"an outline leaving the opening through its corners is no island in it",
         {ground, {{-3, -3}, {3, -3}, {3, 3}, {1, 3}, {1, 1}, {-1, 1}, {-1, 3}, {-3, 3}}, Rectangle({-3, 1}, {3, 3})},
         100 - 32 - 4},
        {"an opening the same as the outline", {ground, ground}, 0},
        {"an opening the same as the outline, wound the other way", {ground, Reversed(ground)}, 0},
        {"the same opening twice", {ground, big, big}, 84},
        {"an outline of no area", {{{-5, 0}, {5, 0}, {5, 1e-6f}, {-5, 1e-6f}}}, 0},
    };
    for (const Case& c : cases)
        for (float degrees : {0.0f, 15.0f, 30.0f, 45.0f, 90.0f, 137.0f, 270.0f}) {
            SCOPED_TRACE(testing::Message() << c.what << ", turned " << degrees);
            std::vector<Path2D> turned;
            for (const Path2D& p : c.paths)
                turned.push_back(Rotated(p, degrees));
            auto mesh = BuildFilledMesh(turned);
            EXPECT_NEAR(MeshArea(*mesh), c.area, 1e-3);
            if (c.area == 0.0) {
                EXPECT_EQ(mesh->TriangleCount(), 0);
            }
        }
}
