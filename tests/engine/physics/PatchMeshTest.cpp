/*
 * Builds flat triangle meshes from an outline and an opening, and measures the result against
 * answers worked out independently from the outlines themselves. Path 0 is the ground's edge and
 * path 1 the opening, and the checks on single triangles rely on that order. The small geometry
 * helpers supply the expected side: clipping gives the area an opening really removes, the cross
 * product gives facing and distance, and a furthest-vertex search gives the apex a stitched
 * triangle should have. Two tests go through a polygon collider instead, where one call's result
 * depends on the call before it.
 */
#include "Outlines.h"
#include "PhysicsFixture.h"

#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

// Ground patches as holes cut them: a rectangle of ground (clipped where the level ends) minus a
// round opening that may sit anywhere in it, touch its corners or reach past its edges.
namespace {
constexpr int SIDES = 60;

// The part of a convex polygon inside an axis-aligned rectangle.
Path2D ClipToRectangle(Path2D poly, Vector2 min, Vector2 max) {
    // Each pass cuts against one side and writes the remainder back to poly, so four passes leave
    // the part inside all four sides. A polygon already cut away to nothing stays empty, since the
    // loop and its modulo never run.
    auto clip = [&](auto inside, auto cross) {
        Path2D out;
        for (size_t i = 0; i < poly.size(); i++) {
            Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
            if (inside(a))
                out.push_back(a);
            // The crossing is computed only when the two ends lie on different sides, so their
            // coordinates on that axis differ and the division by b - a cannot be by zero.
            if (inside(a) != inside(b))
                out.push_back(cross(a, b));
        }
        poly = out;
    };
    auto along = [](Vector2 a, Vector2 b, float t) { return a + (b - a) * t; };
    clip([&](Vector2 p) { return p.x >= min.x; },
         [&](Vector2 a, Vector2 b) { return along(a, b, (min.x - a.x) / (b.x - a.x)); });
    clip([&](Vector2 p) { return p.x <= max.x; },
         [&](Vector2 a, Vector2 b) { return along(a, b, (max.x - a.x) / (b.x - a.x)); });
    clip([&](Vector2 p) { return p.y >= min.y; },
         [&](Vector2 a, Vector2 b) { return along(a, b, (min.y - a.y) / (b.y - a.y)); });
    clip([&](Vector2 p) { return p.y <= max.y; },
         [&](Vector2 a, Vector2 b) { return along(a, b, (max.y - a.y) / (b.y - a.y)); });
    return poly;
}

// Twice the signed area of abc, positive when counter-clockwise: (0,0), (1,0), (0,1) gives 1.
// Divided by the length of ab it is the distance of c from line ab, positive on the left.
float Cross(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vector2 XY(const Vector3& v) {
    return {v.x, v.y};
}

// The opening's vertex furthest out along `direction`, as a dot product.
float Reach(const Path2D& path, Vector2 direction) {
    // Starting from minus infinity rather than 0 matters because every dot product may be negative
    // when the path lies on the far side of the origin.
    float best = -INFINITY;
    for (const Vector2& p : path)
        best = std::max(best, glm::dot(p, direction));
    return best;
}
} // namespace

// The total area alone could hide an overlap balanced by a gap, so sampled points also count how
// many triangles cover them. The edge-by-edge check runs last, and only for openings strictly
// inside the patch.
TEST(PatchMesh, RingAroundAnOpeningCoversThePatchExactlyWithTrianglesFacingUp) {
    struct Case {
        const char* what;
        Vector2 centre;
        float radius;
        Vector2 min, max; // the patch, already clipped to the level
    };
    // A hole's patch reaches two radii and a margin past its centre; the level ends at +-30.
    auto patch = [](Vector2 c, float r) {
        // A radius of 1.5 reaches 7, so a centre at x = 26 would end at 33 and is cut back to 30.
        float reach = 2.0f * r + 4.0f;
        return std::pair{glm::max(c - reach, Vector2(-30.0f)), glm::min(c + reach, Vector2(30.0f))};
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, Vector2 c, float r) {
        auto [min, max] = patch(c, r);
        cases.push_back({what, c, r, min, max});
    };
    add("small hole in the open", {3.1f, -7.4f}, 0.5f);
    add("big hole in the open", {-2.0f, 5.0f}, 6.0f);
    add("patch clipped on one side", {26.0f, 0.3f}, 1.5f);
    add("patch clipped at a corner", {27.5f, -27.0f}, 1.2f);
    // Still fully inside: 28.6 + 1.2 = 29.8 leaves a 0.2 strip to both level edges.
    add("opening near the clipped corner", {28.6f, 28.6f}, 1.2f);
    add("opening touching the level's edge", {28.8f, 4.0f}, 1.2f);
    add("opening across the level's edge", {29.5f, -3.0f}, 1.2f);
    add("opening on the patch corner", {30.0f, 30.0f}, 1.2f);
    cases.push_back({"opening near a corner of a hand-made patch", {3.7f, -3.8f}, 1.1f, {-5, -5}, {5, 5}});
    // The opening spans y from -1.0 to 1.4, which leaves only 0.1 of ground above it and 0.5
    // below.
    cases.push_back({"long narrow patch", {-6.0f, 0.2f}, 1.2f, {-9, -1.5f}, {4, 1.5f}});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Path2D outer = Rectangle(c.min, c.max);
        Path2D inner = Circle(c.centre, c.radius, SIDES);
        auto mesh = BuildFilledMesh({outer, inner});
        ASSERT_GT(mesh->TriangleCount(), 0);
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            Vector2 a = XY(mesh->vertices[mesh->indices[i]]), b = XY(mesh->vertices[mesh->indices[i + 1]]),
                    d = XY(mesh->vertices[mesh->indices[i + 2]]);
            ASSERT_GT(Cross(a, b, d), 0.0f) << "triangle " << i / 3 << " faces +Z and is not flat";
        }
        // Only the part of the opening within the patch removes ground; with the centre on the
        // patch corner that is about a quarter of it.
        float cut = std::abs(SignedArea(ClipToRectangle(inner, c.min, c.max)));
        float expected = std::abs(SignedArea(outer)) - cut;
        EXPECT_NEAR(mesh->AreaXY(), expected, 1e-4f * std::max(1.0f, expected));

        // Covered exactly once inside the ground and never in the opening, sampled.
        Vector2 size = c.max - c.min;
        for (int i = 0; i < 60; i++)
            for (int j = 0; j < 60; j++) {
                // The grid runs about half a unit past the patch on every side, so points outside
                // it are tested for zero cover too. For a patch from -5 to 5, x goes from about
                // -5.43 to 5.39.
                Vector2 p = c.min - 0.5f + (size + 1.0f) * Vector2((i + 0.37f) / 60, (j + 0.61f) / 60);
                int covers = 0;
                float closest = INFINITY; // how near an edge of a covering or touching triangle p lies
                for (size_t k = 0; k + 2 < mesh->indices.size(); k += 3) {
                    Vector2 a = XY(mesh->vertices[mesh->indices[k]]), b = XY(mesh->vertices[mesh->indices[k + 1]]),
                            d = XY(mesh->vertices[mesh->indices[k + 2]]);
                    // Signed distances from the three edges; the smallest is positive only inside
                    // the triangle. The facing check above has already ruled out zero-length
                    // edges, so the divisions hold.
                    float sa = Cross(a, b, p) / glm::length(b - a), sb = Cross(b, d, p) / glm::length(d - b),
                          sd = Cross(d, a, p) / glm::length(a - d);
                    float m = std::min({sa, sb, sd});
                    if (m > 0)
                        covers++;
                    if (m > -1e-3f)
                        closest = std::min(closest, std::abs(m));
                }
                bool solid = PointInPath(outer, p) && !PointInPath(inner, p);
                // Next to a shared edge, rounding may count a point for both triangles or for
                // neither.
                if (closest < 1e-3f)
                    continue; // on an edge
                ASSERT_EQ(covers, solid ? 1 : 0) << "at " << p.x << ", " << p.y;
            }

        // An opening fully inside is stitched edge by edge: each patch edge meets the opening's vertex
        // furthest out towards it, and each opening edge meets the patch corner furthest out towards
        // its own side. No sliver reaches round the opening to a far corner.
        bool inside = std::all_of(inner.begin(), inner.end(), [&](Vector2 p) {
            // Strict comparisons: an opening with a vertex on the patch edge does not count as
            // inside and gets only the area and coverage checks.
            return p.x > c.min.x && p.x < c.max.x && p.y > c.min.y && p.y < c.max.y;
        });
        if (!inside)
            continue;
        // One triangle for each edge of either outline, here 4 + 60 = 64.
        ASSERT_EQ(mesh->TriangleCount(), int(outer.size() + inner.size()));
        for (size_t k = 0; k + 2 < mesh->indices.size(); k += 3) {
            uint32_t id[3] = {mesh->indices[k], mesh->indices[k + 1], mesh->indices[k + 2]};
            // Patch corners come first in the vertex list, so indices 0 to 3 are on the patch and
            // the rest on the opening.
            int onOuter = int(id[0] < outer.size()) + int(id[1] < outer.size()) + int(id[2] < outer.size());
            ASSERT_TRUE(onOuter == 1 || onOuter == 2) << "triangle " << k / 3 << " touches both outlines";
            // Rotate so that the lone vertex comes last.
            while ((id[2] < outer.size()) != (onOuter == 1))
                std::rotate(id, id + 1, id + 3);
            // Rotation keeps the winding: {2, 17, 18} has one patch corner and becomes {17, 18,
            // 2}, so a to b is the edge and the triangle lies on its left.
            Vector2 a = XY(mesh->vertices[id[0]]), b = XY(mesh->vertices[id[1]]), apex = XY(mesh->vertices[id[2]]);
            // Points right of a to b, away from the triangle. For the bottom patch edge, running
            // towards +x, it is (0, -1), so the apex must be the opening's lowest vertex.
            Vector2 normal = glm::normalize(Vector2(b.y - a.y, a.x - b.x));
            if (onOuter == 2) {
                EXPECT_NEAR(glm::dot(apex, normal), Reach(inner, normal), 1e-4f) << "patch edge " << k / 3;
            } else {
                normal = -normal; // the opening's edge runs clockwise as seen from the ring
                EXPECT_NEAR(glm::dot(apex, normal), Reach(outer, normal), 1e-3f) << "opening edge " << k / 3;
            }
        }
    }
}

TEST(PatchMesh, OutlinesMovedAsAWholeReuseTheirTrianglesMoved) {
    Harness h;
    GameObject* go = h.Create("Patch");
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // The patch follows the opening's centre, so the outlines keep their relative position unless
    // patchShift separates them.
    auto place = [&](Vector2 c, float r, Vector2 patchShift = Vector2(0.0f)) {
        poly->SetPath(0, Rectangle(c - 6.0f + patchShift, c + 6.0f + patchShift));
        poly->SetPath(1, Circle(c, r, 24));
    };
    place({1.0f, 2.0f}, 1.0f);
    auto first = poly->CreateMesh();
    // A copy by value, since first is only a pointer and would show any change made in place on
    // both sides of the final comparison.
    const CollisionMesh kept = *first;
    struct Case {
        const char* what;
        Vector2 centre;
        float radius;
        Vector2 patchShift;
        bool reused;
    };
    // The order matters: each case is judged against the placement just before it. Going back to
    // the first placement is therefore no reuse, because the previous opening had radius 1.3. In
    // the fourth case the opening moves by 1 while the shift of -1 holds the patch still.
    std::vector<Case> cases = {
        {"moved", {4.5f, -1.25f}, 1.0f, {0, 0}, true},
        {"moved again", {-20.0f, 13.0f}, 1.0f, {0, 0}, true},
        {"opening grown", {-20.0f, 13.0f}, 1.3f, {0, 0}, false},
        {"opening moved within its patch", {-19.0f, 13.0f}, 1.3f, {-1, 0}, false},
        {"moved back where it was first", {1.0f, 2.0f}, 1.0f, {0, 0}, false},
        {"and moved from there", {1.5f, 2.0f}, 1.0f, {0, 0}, true},
    };
    // Holding the previous mesh keeps it alive, so a new mesh cannot land on its address and the
    // pointer comparison below means something.
    std::shared_ptr<CollisionMesh> previous = first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.centre, c.radius, c.patchShift);
        auto mesh = poly->CreateMesh();
        auto fresh = BuildFilledMesh({poly->GetPath(0), poly->GetPath(1)});
        ASSERT_NE(mesh, previous) << "a new mesh each time: the old one may still be in use";
        ASSERT_EQ(mesh->indices, fresh->indices);
        ASSERT_EQ(mesh->vertices.size(), fresh->vertices.size());
        for (size_t i = 0; i < mesh->vertices.size(); i++) {
            // Moved vertices carry rounding from the added shift, so they match a fresh build only
            // closely; a rebuilt mesh must match it exactly.
            if (c.reused) {
                ASSERT_NEAR(mesh->vertices[i].x, fresh->vertices[i].x, 1e-4f);
                ASSERT_NEAR(mesh->vertices[i].y, fresh->vertices[i].y, 1e-4f);
            } else {
                ASSERT_EQ(mesh->vertices[i], fresh->vertices[i]);
            }
        }
        EXPECT_NEAR(mesh->AreaXY(), fresh->AreaXY(), 1e-3f);
        previous = mesh;
    }
    EXPECT_EQ(first->vertices, kept.vertices) << "handed-out meshes are never changed";
    EXPECT_EQ(first->indices, kept.indices);
}

TEST(PatchMesh, WholePathsMapThroughTheTransformLikeSinglePoints) {
    Harness h;
    GameObject* parent = h.Create("Parent");
    GameObject* go = h.Create("Outline", parent->GetTransform());
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // Offset, rotation and uneven scale are combined because they do not commute: applying them in
    // a different order would move the points and show up below.
    poly->offset = {0.25f, -0.5f};
    poly->SetPath(1, Circle({1.0f, -2.0f}, 1.5f, 12));
    parent->GetTransform()->SetPosition({3, 4, 5});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    go->GetTransform()->SetLocalPosition({-1, 0.5f, 0});
    go->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    go->GetTransform()->SetLocalScale({1.5f, 0.75f, 1});
    Path2D world = poly->TransformPath(1);
    ASSERT_EQ(world.size(), poly->GetPath(1).size());
    for (size_t i = 0; i < world.size(); i++) {
        Vector2 one = poly->TransformPoint2D(poly->GetPath(1)[i]);
        EXPECT_NEAR(world[i].x, one.x, 1e-4f) << i;
        EXPECT_NEAR(world[i].y, one.y, 1e-4f) << i;
    }
    // Path 0 was never given points and path 5 lies beyond the last one set; both must come back
    // empty.
    EXPECT_TRUE(poly->TransformPath(0).empty());
    EXPECT_TRUE(poly->TransformPath(5).empty());
}

TEST(PatchMesh, RepeatedOrCollinearPointsStillFillTheRing) {
    // A repeated point has no direction and a collinear one a direction twice: the stitching must
    // neither fold a triangle nor lose area, whichever way it then goes.
    Path2D outer = Rectangle({-5, -5}, {5, 5});
    Path2D withMidpoint = {{-5, -5}, {0, -5}, {5, -5}, {5, 5}, {-5, 5}};
    Path2D withRepeat = {{-5, -5}, {5, -5}, {5, -5}, {5, 5}, {-5, 5}};
    Path2D opening = Circle({0.5f, -1.0f}, 1.5f, 20);
    Path2D openingRepeat = opening;
    // Points 7 and 8 are now equal, giving 21 points with one zero-length edge. Inserting an
    // element of the same vector is allowed by the standard library.
    openingRepeat.insert(openingRepeat.begin() + 7, openingRepeat[7]);
    // The extra points add no area, so the 10 by 10 patch less the opening is the right answer for
    // all four variants.
    float expected = 100.0f - std::abs(SignedArea(opening));
    for (const auto& [what, paths] : std::vector<std::pair<const char*, std::vector<Path2D>>>{
             {"plain", {outer, opening}},
             {"outline with a midpoint", {withMidpoint, opening}},
             {"outline with a repeated corner", {withRepeat, opening}},
             {"opening with a repeated point", {outer, openingRepeat}}}) {
        auto mesh = BuildFilledMesh(paths);
        EXPECT_NEAR(mesh->AreaXY(), expected, 1e-3f) << what;
        // Zero area is accepted here, unlike in the ring test, because a repeated point can give a
        // triangle with a zero-length edge; a negative value would mean a folded one.
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
            ASSERT_GE(Cross(XY(mesh->vertices[mesh->indices[i]]), XY(mesh->vertices[mesh->indices[i + 1]]),
                            XY(mesh->vertices[mesh->indices[i + 2]])),
                      0.0f)
                << what;
    }
}
