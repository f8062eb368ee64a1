#include "PhysicsFixture.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/Physics.h"

namespace {
GameObject* Compound(Harness& h, const std::string& name, std::vector<ColliderBox> boxes, const Vector3& scale,
                     BodyKind kind) {
    BuildScope scope;
    GameObject* go = h.Create(name);
    go->GetTransform()->SetLocalScale(scale);
    go->AddComponent<CompoundCollider>()->SetBoxes(std::move(boxes));
    if (kind != BodyKind::Static)
        go->AddComponent<Rigidbody>()->SetIsKinematic(kind == BodyKind::Kinematic);
    return go;
}
} // namespace

// Each box keeps its place and turn under the object's scale; a turned box under uneven scale is
// sheared, and rays and bounds must see that shape, not a box.
TEST_F(PhysicsTest, CompoundBoxesSitWhereScaleAndTurnPutThem) {
    struct Case {
        const char* name;
        ColliderBox box;
        Vector3 scale;
        Vector3 rayFrom, rayDirection;
        float distance;
        Bounds bounds;
    };
    const Case cases[] = {
        {"plain",
         {{3, 0, 0}, {2, 1, 1}, Quat::Identity()},
         {1, 1, 1},
         {3, 5, 0},
         {0, -1, 0},
         4.5f,
         {{2, -0.5f, -0.5f}, {4, 0.5f, 0.5f}}},
        {"turned, even across",
         {{3, 0, 0}, {2, 1, 1}, Quat::AngleAxis(90, Vec3::up)},
         {2, 3, 2},
         {0, 0, 1.8f},
         {1, 0, 0},
         5.0f,
         {{5, -1.5f, -2}, {7, 1.5f, 2}}},
        {"turned, from above",
         {{3, 0, 0}, {2, 1, 1}, Quat::AngleAxis(90, Vec3::up)},
         {2, 3, 2},
         {6, 5, 1.8f},
         {0, -1, 0},
         3.5f,
         {{5, -1.5f, -2}, {7, 1.5f, 2}}},
        // A cube turned 45 degrees about Z, stretched twice along X: a rhombus with its top at y 0.707
        // and its right corner at x 1.414.
        {"sheared, top",
         {{0, 0, 0}, {1, 1, 1}, Quat::AngleAxis(45, Vector3{0, 0, 1})},
         {2, 1, 1},
         {0, 5, 0},
         {0, -1, 0},
         5.0f - 0.7071f,
         {{-1.4142f, -0.7071f, -0.5f}, {1.4142f, 0.7071f, 0.5f}}},
        {"sheared, slope",
         {{0, 0, 0}, {1, 1, 1}, Quat::AngleAxis(45, Vector3{0, 0, 1})},
         {2, 1, 1},
         {1, 5, 0},
         {0, -1, 0},
         5.0f - 0.2071f,
         {{-1.4142f, -0.7071f, -0.5f}, {1.4142f, 0.7071f, 0.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = Compound(h, "Parts", {c.box}, c.scale, BodyKind::Static);
        std::vector<RaycastHit> hits = Physics::RaycastAll(c.rayFrom, c.rayDirection, 20.0f, ~0);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_NEAR(hits[0].distance, c.distance, 0.02f);
        Bounds b = go->GetComponent<Collider>()->GetBounds();
        for (int axis = 0; axis < 3; axis++) {
            EXPECT_NEAR(b.min[axis], c.bounds.min[axis], 1e-3f) << "axis " << axis;
            EXPECT_NEAR(b.max[axis], c.bounds.max[axis], 1e-3f) << "axis " << axis;
        }
        Object::DestroyImmediate(go);
    }
}

// A pen of four walls, moved as a kinematic body, carries the body inside it along; a body that
// rests on a compound drops once its boxes are taken away.
TEST_F(PhysicsTest, CompoundPenCarriesWhatIsInsideAndCanBeEmptiedWhileRunning) {
    Ground();
    std::vector<ColliderBox> walls = {{{0, 1, 2}, {4.4f, 2, 0.4f}, Quat::Identity()},
                                      {{0, 1, -2}, {4.4f, 2, 0.4f}, Quat::Identity()},
                                      {{2, 1, 0}, {4.4f, 2, 0.4f}, Quat::AngleAxis(90, Vec3::up)},
                                      {{-2, 1, 0}, {4.4f, 2, 0.4f}, Quat::AngleAxis(90, Vec3::up)}};
    GameObject* pen = Compound(h, "Pen", walls, Vector3{1.0f}, BodyKind::Kinematic);
    GameObject* box = Box("Box", {0, 0.5f, 0}, {1, 1, 1}, BodyKind::Dynamic);
    for (int i = 0; i < 120; i++) {
        pen->GetTransform()->SetPosition({0.08f * static_cast<float>(i), 0, 0});
        h.Step(1);
        Vector3 inPen = box->GetTransform()->GetPosition() - pen->GetTransform()->GetPosition();
        ASSERT_LT(std::abs(inPen.x), 1.8f) << "step " << i;
        ASSERT_LT(std::abs(inPen.z), 1.8f) << "step " << i;
    }
    EXPECT_GT(box->GetTransform()->GetPosition().x, 7.0f) << "pushed along, not left behind";
    EXPECT_NEAR(box->GetTransform()->GetPosition().y, 0.5f, 0.05f);

    GameObject* shelf =
        Compound(h, "Shelf", {{{12, 2, 0}, {2, 0.2f, 2}, Quat::Identity()}}, Vector3{1.0f}, BodyKind::Static);
    GameObject* book = Box("Book", {12, 2.6f, 0}, {0.5f, 0.5f, 0.5f}, BodyKind::Dynamic);
    h.RunFor(1.0f);
    ASSERT_NEAR(book->GetTransform()->GetPosition().y, 2.35f, 0.05f) << "rests on the shelf";
    shelf->GetComponent<CompoundCollider>()->SetBoxes({});
    book->GetComponent<Rigidbody>()->WakeUp();
    h.RunFor(1.0f);
    EXPECT_NEAR(book->GetTransform()->GetPosition().y, 0.25f, 0.05f) << "fell to the ground";
}

// A moving body made of boxes: an L lying on the ground comes to rest on its long leg.
TEST_F(PhysicsTest, DynamicCompoundRestsOnTheGround) {
    Ground();
    GameObject* l = Compound(
        h, "L",
        {{{0, 0.25f, 0}, {3, 0.5f, 1}, Quat::Identity()}, {{1.25f, 1.0f, 0}, {0.5f, 1.0f, 1}, Quat::Identity()}},
        Vector3{1.0f}, BodyKind::Dynamic);
    l->GetTransform()->SetPosition({0, 1, 0});
    h.RunFor(2.0f);
    Bounds b = l->GetComponent<Collider>()->GetBounds();
    EXPECT_NEAR(b.min.y, 0.0f, 0.06f);
    EXPECT_NEAR(b.max.y, 1.5f, 0.06f);
}
