/*
 * Builds the basic shapes and the city props as plain meshes, with no engine running, and checks
 * their geometry. ExpectOutward is the common test of winding and normals, used both for shapes
 * built directly and for a part appended under a transform. The last test covers the finished
 * props: sharing, footing and vertex colours.
 */
#include "content/city/CityProp.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Props.h"

#include <gtest/gtest.h>

namespace {
// Every triangle of a closed convex shape faces away from its centre, so back faces can be culled.
void ExpectOutward(const Mesh& mesh, const Vector3& centre, const char* what) {
    // An empty mesh would skip the loop and pass without a single check.
    ASSERT_FALSE(mesh.indices.empty()) << what;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3& a = mesh.positions[mesh.indices[i]];
        const Vector3& b = mesh.positions[mesh.indices[i + 1]];
        const Vector3& c = mesh.positions[mesh.indices[i + 2]];
        // The cross product follows the corner order: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1),
        // towards a viewer who sees the corners counter-clockwise. Swapping two corners reverses
        // it.
        Vector3 n = glm::cross(b - a, c - a);
        // Only the sign counts, so n stays unnormalised. A triangle without area has n = 0 and
        // fails too.
        EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f - centre), 0.0f) << what << " triangle " << i / 3;
        EXPECT_GT(glm::dot(n, mesh.normals[mesh.indices[i]]), 0.0f) << what << " normal " << i / 3;
    }
}
} // namespace

TEST(MeshBuilder, ClosedShapesFaceOutwards) {
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        // Has to lie inside the solid, but need not be its exact middle: for the cone any point
        // within it gives the same signs.
        Vector3 centre;
    };
    const Case cases[] = {
        {"box",
         [](MeshBuilder& b) {
             b.Box({1, 2, 3}, {2, 1, 4}, 30.0f, Colors::white);
         },
         {1, 2, 3}},
        {"cylinder",
         [](MeshBuilder& b) {
             b.Cylinder({0, 0, 0}, 1.0f, 2.0f, 7, Colors::white);
         },
         {0, 1, 0}},
        {"cone",
         [](MeshBuilder& b) {
             b.Cone({0, 0, 0}, 1.0f, 2.0f, 6, Colors::white);
         },
         {0, 0.5f, 0}},
        {"sphere",
         [](MeshBuilder& b) {
             b.Sphere({0, 5, 0}, 1.5f, 8, 5, Colors::white);
         },
         {0, 5, 0}},
        {"gable",
         [](MeshBuilder& b) {
             b.Gable({0, 0, 0}, {4, 2, 6}, Colors::white);
         },
         {0, 0.6f, 0}},
        {"wheel",
         [](MeshBuilder& b) {
             b.Wheel({0, 1, 0}, 0.5f, 0.3f, 10, Colors::white);
         },
         {0, 1, 0}},
    };
    for (const Case& c : cases) {
        MeshBuilder b;
        c.build(b);
        ExpectOutward(*b.Build(), c.centre, c.name);
    }
}

// A prop placed into another keeps facing outwards, mirrored placements included.
TEST(MeshBuilder, AppendKeepsFacesOutwardUnderMirroring) {
    MeshBuilder part;
    part.Box({0, 0, 0}, {1, 1, 1}, Colors::white);
    // The last two scales have a negative determinant (2 * -0.5 * 1 = -1), which reverses the
    // corner order, so Append has to turn the triangles back.
    for (Vector3 scale : {Vector3{1, 1, 1}, Vector3{-1, 1, 1}, Vector3{2, -0.5f, 1}}) {
        MeshBuilder b;
        // The scale applies first, about the origin, and the move second, so the box stays centred
        // on (5, 0, 0) for all three scales.
        b.Append(part, glm::scale(glm::translate(Matrix4x4(1.0f), {5, 0, 0}), scale));
        ExpectOutward(*b.Build(), {5, 0, 0}, "appended box");
    }
}

// Props are built once per variant and shared, and every one stands on y = 0.
TEST(Props, SharedPerVariantAndStandingOnTheGround) {
    // Compares the handles, not the contents: asking twice for one variant must give the same mesh
    // object.
    EXPECT_EQ(Props::Car(3), Props::Car(3));
    EXPECT_NE(Props::Car(3), Props::Car(4));
    // Walks the kinds by number up to Tower; a kind numbered above Tower would not be covered.
    for (int k = 0; k <= static_cast<int>(CityPropKind::Tower); k++) {
        for (int v = 0; v < 3; v++) {
            auto mesh = CityPropMesh(CityProp{static_cast<CityPropKind>(k), v, Vector3{0.0f}, 0.0f});
            ASSERT_NE(mesh, nullptr);
            EXPECT_NEAR(mesh->GetBounds().min.y, 0.0f, 0.01f) << CityPropName(static_cast<CityPropKind>(k));
            // One colour for each vertex, as the two arrays are read by the same index.
            EXPECT_EQ(mesh->colors.size(), mesh->positions.size());
        }
    }
}
