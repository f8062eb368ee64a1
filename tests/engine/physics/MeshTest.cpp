/*
 * Checks meshes filled from 2D outlines, first as plain geometry and then as colliders in a
 * running world. The geometry tests compare area, facing and cover with values worked out
 * separately, while the physics tests let boxes rest, fall or trigger events and cast rays.
 * Outlines lie in the XY plane with triangles facing +Z, so a filled mesh used as ground is turned
 * to lie flat before a box is dropped on it.
 */
#include "Outlines.h"
#include "PhysicsFixture.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

namespace {
// Matches the default n of PolyArea. The tests call PolyArea with a radius alone, so changing one
// without the other would make the expected areas wrong.
constexpr int SIDES = 64;
// Adds up n triangles from the centre, each of area r * r * sin(2 * pi / n) / 2. For r = 1 and n =
// 64 this gives about 3.1365, a little under pi, because the corners lie on the circle and the
// sides cut inside it.
float PolyArea(float r, int n = 64) {
    return 0.5f * n * r * r * std::sin(2.0f * 3.14159265f / n);
}
} // namespace

TEST(FilledShape, OpeningsAreLeftOpenHoweverTheyMeet) {
    const float square = 100.0f;
    const float circle = PolyArea(1.0f);
    // The lens of two unit circles whose centres are 1 apart.
    const float lens = 2.0f * std::acos(0.5f) - 0.5f * std::sqrt(3.0f);
    // Expected areas count ground shared by two openings once. For the overlapping pair that is
    // 100 - (2 * 3.1365 - 1.2284), about 94.96; an opening centred on the edge removes half its
    // area, leaving about 98.43.
    struct Case {
        const char* what;
        std::vector<Path2D> paths;
        float area;
    };
    std::vector<Case> cases = {
        {"one opening", {Square(5), Circle({0, 0}, 1, SIDES)}, square - circle},
        {"opening wound the other way",
         {Square(5),
          [] {
              auto c = Circle({0, 0}, 1, SIDES);
              std::reverse(c.begin(), c.end());
              return c;
          }()},
         square - circle},
        {"two apart", {Square(5), Circle({-2, 0}, 1, SIDES), Circle({2, 0}, 1, SIDES)}, square - 2 * circle},
        {"two touching", {Square(5), Circle({-1, 0}, 1, SIDES), Circle({1, 0}, 1, SIDES)}, square - 2 * circle},
        {"two overlapping",
         {Square(5), Circle({-0.5f, 0}, 1, SIDES), Circle({0.5f, 0}, 1, SIDES)},
         square - (2 * circle - lens)},
        {"opening across the edge", {Square(5), Circle({5, 0}, 1, SIDES)}, square - circle / 2},
        {"no opening", {Square(5)}, square},
        {"degenerate paths ignored", {Square(5), Path2D{{0, 0}, {1, 1}}}, square},
    };
    for (const Case& c : cases) {
        auto mesh = BuildFilledMesh(c.paths);
        // The margin of about 0.063 takes up the difference between the lens of true circles and
        // the openings, which are polygons.
        EXPECT_NEAR(mesh->AreaXY(), c.area, 0.02f * 3.14f) << c.what;
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            const Vector3& a = mesh->vertices[mesh->indices[i]];
            const Vector3& b = mesh->vertices[mesh->indices[i + 1]];
            const Vector3& d = mesh->vertices[mesh->indices[i + 2]];
            // Twice the signed area in XY, positive when the corners run counter-clockwise seen
            // from +Z. The small negative limit lets slivers with no real area pass.
            ASSERT_GE((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y), -1e-6f) << c.what << ": faces +Z";
        }
    }
    // No outlines at all still gives a mesh object, one without triangles.
    EXPECT_EQ(BuildFilledMesh({})->TriangleCount(), 0);
}

TEST(FilledShape, ShapesBuiltOneAfterAnotherDoNotLeakIntoEachOther) {
    // Nothing one build leaves behind may reach the next: the same outlines give the same mesh.
    std::vector<Path2D> crossing = {Square(5), Circle({-0.5f, 0}, 1, SIDES), Circle({0.5f, 0}, 1, SIDES)};
    std::vector<Path2D> edge = {Square(5), Circle({5, 0}, 1, SIDES)};
    auto first = BuildFilledMesh(crossing);
    auto between = BuildFilledMesh(edge);
    EXPECT_NEAR(between->AreaXY(), 100.0f - PolyArea(1.0f) / 2, 0.05f);
    // A build with a path too short to enclose anything goes in between as well, since it could
    // leave state behind in its own way.
    BuildFilledMesh({Square(5), Path2D{{0, 0}, {1, 1}}});
    auto again = BuildFilledMesh(crossing);
    // Two empty meshes would also compare equal, so the first must hold triangles for the
    // comparison to mean something.
    ASSERT_GT(first->TriangleCount(), 0);
    EXPECT_EQ(again->vertices, first->vertices);
    EXPECT_EQ(again->indices, first->indices);
}

TEST(PolygonCollider2DTest, PathsAreDataAndMapThroughTheTransform) {
    Harness h;
    GameObject* go = h.Create("Outline");
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // Setting path 2 on an empty collider grows the list to three, with paths 0 and 1 left empty.
    // Reading an index past the end, such as 7, gives an empty path.
    poly->SetPath(2, Square(1));
    EXPECT_EQ(poly->GetPathCount(), 3);
    EXPECT_TRUE(poly->GetPath(0).empty());
    EXPECT_EQ(poly->GetTotalPointCount(), 4);
    EXPECT_TRUE(poly->GetPath(7).empty());
    go->GetTransform()->SetPosition({3, 4, 0});
    go->GetTransform()->SetLocalScale({2, 2, 2});
    // Scale comes before position: (1, 0) doubles to (2, 0), then moves by (3, 4) to (5, 4).
    Vector2 p = poly->TransformPoint2D({1, 0});
    EXPECT_NEAR(p.x, 5.0f, 1e-5f);
    EXPECT_NEAR(p.y, 4.0f, 1e-5f);
    // Shrinking to one path drops path 2, which held all four points.
    poly->SetPathCount(1);
    EXPECT_EQ(poly->GetTotalPointCount(), 0);
}

// A flat ground mesh replaced while running: the box drops once an opening appears under it.
TEST_F(PhysicsTest, MeshColliderSwapsItsMeshWhileRunning) {
    GameObject* ground = h.Create("Copy");
    MeshCollider* mesh;
    {
        BuildScope scope;
        ground->GetTransform()->SetRotation(Quat::Euler(90, 0, 0)); // 2D (x, y) lies on ground (x, z)
        mesh = ground->AddComponent<MeshCollider>();
        mesh->SetSharedMesh(BuildFilledMesh({Square(10)}));
    }
    // The box stands over the point (3, 2), where the later opening is centred. Its half diagonal
    // is about 0.35, so it fits through a radius of 1 without catching the rim.
    GameObject* box = Box("Box", {3, 1, 2}, {0.5f, 0.5f, 0.5f}, BodyKind::Dynamic);
    h.RunFor(1.5f);
    ASSERT_NEAR(box->GetTransform()->GetPosition().y, 0.25f, 0.05f);
    Bounds b = mesh->GetBounds();
    EXPECT_NEAR(b.min.z, -10.0f, 1e-4f);
    EXPECT_NEAR(b.max.y, 0.0f, 1e-4f);
    mesh->SetSharedMesh(BuildFilledMesh({Square(10), Circle({3, 2}, 1, SIDES)}));
    // The box has come to rest and may be asleep; without this it could stay in the air above the
    // new opening.
    box->GetComponent<Rigidbody>()->WakeUp();
    h.RunFor(1.0f);
    EXPECT_LT(box->GetTransform()->GetPosition().y, -1.0f) << "fell through the opening at (3, 2)";
}

TEST_F(PhysicsTest, ConvexMeshTriggerSeesObjectsInside) {
    auto cube = std::make_shared<CollisionMesh>();
    // The three low bits of i pick the sign of x, y and z, so i = 5 gives (1, -1, 1). No triangles
    // are listed: the convex shape has to come from the points alone.
    for (int i = 0; i < 8; i++)
        cube->vertices.emplace_back((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
    GameObject* sensor = h.Create("Sensor");
    {
        BuildScope scope;
        auto* mc = sensor->AddComponent<MeshCollider>();
        mc->SetConvex(true);
        mc->SetSharedMesh(cube);
        mc->SetTrigger(true);
        sensor->AddComponent<EventLog>();
    }
    // The small box touches none of the cube's faces, so an enter shows that the convex shape
    // counts as solid inside. It is kinematic because the sensor has no body of its own.
    Box("Inside", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, BodyKind::Kinematic);
    h.Step(2);
    EXPECT_EQ(Log(sensor)->Count("TriggerEnter:Inside"), 1);
}

// Small meshes are searched triangle by triangle and big ones through a tree: both must hold a
// resting body and answer rays the same way.
TEST_F(PhysicsTest, TriangleMeshesOfAnySizeHoldBodiesAndAnswerRays) {
    // Two triangles per cell make 8, 32, 512 and 3200 triangles.
    for (int cells : {2, 4, 16, 40}) {
        SCOPED_TRACE(testing::Message() << cells << "x" << cells << " cells");
        auto grid = std::make_shared<CollisionMesh>();
        float cell = 20.0f / cells;
        for (int i = 0; i <= cells; i++)
            for (int j = 0; j <= cells; j++)
                grid->vertices.emplace_back(-10.0f + i * cell, 0.0f, -10.0f + j * cell);
        for (int i = 0; i < cells; i++)
            for (int j = 0; j < cells; j++) {
                // A row holds cells + 1 vertices, so c is one row on from a. With 2 cells, i = 1
                // and j = 0 give a = 3, b = 4, c = 6 and d = 7. Both triangles are wound to face
                // +Y, which the ray's normal confirms below.
                uint32_t a = i * (cells + 1) + j, b = a + 1, c = a + cells + 1, d = c + 1;
                grid->indices.insert(grid->indices.end(), {a, b, d, a, d, c});
            }
        GameObject* ground = h.Create("Grid");
        {
            BuildScope scope;
            ground->AddComponent<MeshCollider>()->SetSharedMesh(grid);
        }
        GameObject* box = Box("Box", {3.3f, 1, -2.1f}, {0.5f, 0.5f, 0.5f}, BodyKind::Dynamic);
        h.RunFor(1.5f);
        EXPECT_NEAR(box->GetTransform()->GetPosition().y, 0.25f, 0.05f);
        // The ray comes down well away from the box, and at none of the four sizes does it land on
        // a cell edge or diagonal, so the single hit does not hang on a shared edge.
        std::vector<RaycastHit> hits = Physics::RaycastAll({-6.7f, 5, 4.9f}, {0, -1, 0}, 10.0f, ~0);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].collider, ground->GetComponent<Collider>());
        EXPECT_NEAR(hits[0].distance, 5.0f, 1e-3f);
        EXPECT_NEAR(hits[0].normal.y, 1.0f, 1e-3f);
        Object::DestroyImmediate(box);
        Object::DestroyImmediate(ground);
    }
}

// One convex opening inside a convex outline (a hole's ground patch) is stitched directly: the
// triangles must cover every point of the ring exactly once and nothing of the opening or outside.
TEST(FilledShape, ConvexOpeningInConvexOutlineIsCoveredExactlyOnce) {
    auto rectangle = [](float x0, float y0, float x1, float y1) {
        return Path2D{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    };
    struct Case {
        const char* what;
        Path2D outer, inner;
    };
    std::vector<Case> cases = {
        {"centred", Square(5), Circle({0, 0}, 1, SIDES)},
        {"near a corner", Square(5), Circle({3.7f, -3.8f}, 1.1f, 32)},
        {"long narrow outline", rectangle(-9, -1.5f, 4, 1.5f), Circle({-6, 0.2f}, 1.2f, 12)},
        {"clockwise opening", rectangle(-2, -2, 3, 2),
         [] {
             auto c = Circle({0.5f, 0}, 1.5f, 16);
             std::reverse(c.begin(), c.end());
             return c;
         }()},
    };
    for (const Case& c : cases) {
        auto mesh = BuildFilledMesh({c.outer, c.inner});
        // The sides are compared strictly, so a point on an edge shared by two triangles counts
        // for neither and cannot look covered twice.
        auto inside = [](const Vector3& a, const Vector3& b, const Vector3& d, Vector2 p) {
            auto side = [&](const Vector3& u, const Vector3& v) {
                return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
            };
            return side(a, b) > 0 && side(b, d) > 0 && side(d, a) > 0;
        };
        // The samples run past every outline in the table, so triangles spilling outside would be
        // found too.
        for (float x = -9.95f; x < 10; x += 0.137f)
            for (float y = -9.95f; y < 10; y += 0.129f) {
                Vector2 p{x, y};
                int covers = 0;
                for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
                    covers += inside(mesh->vertices[mesh->indices[i]], mesh->vertices[mesh->indices[i + 1]],
                                     mesh->vertices[mesh->indices[i + 2]], p);
                bool solid = PointInPath(c.outer, p) && !PointInPath(c.inner, p);
                // Points a hair from an edge may fall between two triangles; none may be covered twice.
                ASSERT_LE(covers, 1) << c.what << " at " << x << ", " << y;
                // A solid point with no cover is let through here. Since overlaps and spills are
                // ruled out by the samples, a real gap shows up as missing area in the check after
                // the loops.
                if (!solid) {
                    ASSERT_EQ(covers, 0) << c.what << " at " << x << ", " << y;
                }
            }
        // Absolute values are needed because the clockwise opening has a negative signed area,
        // which would otherwise be added instead of taken away.
        EXPECT_NEAR(mesh->AreaXY(), std::abs(SignedArea(c.outer)) - std::abs(SignedArea(c.inner)), 1e-3f) << c.what;
    }
}
