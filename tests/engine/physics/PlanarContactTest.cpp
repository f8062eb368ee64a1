#include "Outlines.h"
#include "PhysicsFixture.h"

#include "engine/physics/FilledShape.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PlanarMesh.h"

#include <cmath>

// Bodies on a flat mesh collider (a ground patch with an opening, as a hole's ground copy has it):
// they rest where the patch is solid and drop through where it is open, whatever their shape and
// whichever of the pair came first.
namespace {

std::shared_ptr<CollisionMesh> Patch() {
    return BuildFilledMesh({Square(6.0f), Circle({0.0f, 0.0f}, 1.5f, 32)});
}

std::shared_ptr<CollisionMesh> Cube(float half) {
    auto mesh = std::make_shared<CollisionMesh>();
    for (int i = 0; i < 8; i++)
        mesh->vertices.emplace_back(i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half);
    return mesh;
}

std::vector<float> Positions(const CollisionMesh& mesh) {
    std::vector<float> out;
    for (const Vector3& v : mesh.vertices)
        out.insert(out.end(), {v.x, v.y, v.z});
    return out;
}

std::vector<int> Indices(const CollisionMesh& mesh) {
    return {mesh.indices.begin(), mesh.indices.end()};
}

enum class Shape { Box, Hull };
} // namespace

TEST(PlanarMeshTest, OnlyMeshesInOnePlaneQualify) {
    auto patch = Patch();
    EXPECT_NE(PlanarMesh::From(Positions(*patch), Indices(*patch)), nullptr);
    CollisionMesh bent = *patch;
    bent.vertices[0].z = 0.25f;
    EXPECT_EQ(PlanarMesh::From(Positions(bent), Indices(bent)), nullptr);
    EXPECT_EQ(PlanarMesh::From({}, {}), nullptr);
    // Triangles that cover nothing or point past the vertices leave nothing to stand on.
    EXPECT_EQ(PlanarMesh::From({0, 0, 0, 1, 1, 0, 2, 2, 0}, {0, 1, 2, 0, 1, 7}), nullptr);
}

TEST(PlanarMeshTest, ContainsTheSolidPartEdgesIncluded) {
    auto patch = Patch();
    auto plane = PlanarMesh::From(Positions(*patch), Indices(*patch));
    ASSERT_NE(plane, nullptr);
    struct Case {
        Vector2 point;
        bool solid;
    } cases[] = {
        {{3.0f, 2.0f}, true},   {{-5.9f, -5.9f}, true}, {{6.0f, 6.0f}, true}, // a corner of the patch
        {{6.0f, 0.3f}, true},                                                 // on its outer edge
        {{1.5f, 0.0f}, true},                                                 // a point of the opening
        {{0.0f, 0.0f}, false},  {{1.0f, 1.0f}, false},  {{-1.4f, 0.0f}, false},
        {{6.01f, 0.0f}, false}, {{0.0f, -6.2f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plane->Contains(c.point.x, c.point.y), c.solid) << c.point.x << ", " << c.point.y;
    // Every point of a fine grid on solid ground is found, however the triangles meet.
    for (float x = -5.95f; x < 6.0f; x += 0.1f)
        for (float y = -5.95f; y < 6.0f; y += 0.1f)
            if (x * x + y * y > 1.6f * 1.6f) {
                ASSERT_TRUE(plane->Contains(x, y)) << x << ", " << y;
            }
}

class PlanarContactTest : public PhysicsTest, public testing::WithParamInterface<std::tuple<Shape, bool>> {
protected:
    // The patch lies like a hole's ground copy: its 2D (x, y) on the ground's (x, z).
    GameObject* MakePatch() {
        BuildScope scope;
        GameObject* go = h.Create("Patch");
        go->GetTransform()->SetRotation(Quat::Euler(90, 0, 0));
        go->AddComponent<MeshCollider>()->SetSharedMesh(Patch());
        return go;
    }
    GameObject* MakeBody(const Vector3& at, const Vector3& euler = Vector3(0.0f)) {
        if (std::get<0>(GetParam()) == Shape::Box)
            return Box("Body", at, {0.8f, 0.8f, 0.8f}, BodyKind::Dynamic);
        BuildScope scope;
        GameObject* go = h.Create("Body");
        go->GetTransform()->SetPosition(at);
        auto* hull = go->AddComponent<MeshCollider>();
        hull->SetConvex(true);
        hull->SetSharedMesh(Cube(0.4f));
        go->AddComponent<Rigidbody>();
        go->GetTransform()->SetRotation(Quat::Euler(euler.x, euler.y, euler.z));
        return go;
    }
    // Builds both in the order of the case, so that either may be the first of the pair.
    GameObject* Scene(const Vector3& at, const Vector3& euler = Vector3(0.0f)) {
        bool patchFirst = std::get<1>(GetParam());
        if (patchFirst)
            MakePatch();
        GameObject* body = MakeBody(at, euler);
        if (Shape::Box == std::get<0>(GetParam()))
            body->GetTransform()->SetRotation(Quat::Euler(euler.x, euler.y, euler.z));
        if (!patchFirst)
            MakePatch();
        return body;
    }
    static float Y(GameObject* go) { return go->GetTransform()->GetPosition().y; }
};

TEST_P(PlanarContactTest, RestsOnSolidGroundAndStaysThere) {
    GameObject* body = Scene({3.0f, 1.0f, 2.0f});
    h.engine.RunFor(2.0f);
    // Half its size above the patch (a hull also has its thin margin).
    EXPECT_NEAR(Y(body), 0.4f, 0.03f);
    EXPECT_NEAR(body->GetTransform()->GetPosition().x, 3.0f, 0.02f);
    EXPECT_NEAR(body->GetTransform()->GetPosition().z, 2.0f, 0.02f);
    h.engine.RunFor(2.0f);
    EXPECT_NEAR(Y(body), 0.4f, 0.03f);
}

TEST_P(PlanarContactTest, DropsThroughTheOpening) {
    GameObject* body = Scene({0.2f, 1.0f, -0.1f});
    h.engine.RunFor(1.5f);
    EXPECT_LT(Y(body), -3.0f);
}

TEST_P(PlanarContactTest, TipsIntoTheOpeningWhenMostOfItHangsOverIt) {
    // Its centre is over the opening, one edge still over the ground.
    GameObject* body = Scene({1.3f, 0.45f, 0.0f});
    h.engine.RunFor(2.0f);
    EXPECT_LT(Y(body), -2.0f);
}

TEST_P(PlanarContactTest, StaysWhenOnlyACornerHangsOverTheOpening) {
    // Its corner at (1.2, 0.2) is over the opening; the rest of its face is on the ground.
    GameObject* body = Scene({1.6f, 0.45f, 0.6f});
    h.engine.RunFor(2.0f);
    EXPECT_GT(Y(body), 0.2f);
}

TEST_P(PlanarContactTest, ABodyUnderThePatchIsKeptUnderIt) {
    // Below the solid part (say, inside a pit that reaches under it): pushed down, never up through.
    GameObject* body = Scene({3.0f, -0.3f, 3.0f});
    auto* rb = body->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    h.engine.RunFor(0.5f);
    EXPECT_LT(Y(body), -0.35f);
}

INSTANTIATE_TEST_SUITE_P(ShapesAndOrders, PlanarContactTest,
                         testing::Combine(testing::Values(Shape::Box, Shape::Hull), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Shape::Box ? "Box" : "Hull") +
                                    (std::get<1>(info.param) ? "PatchFirst" : "BodyFirst");
                         });
