// Queries into caller-owned buffers, and sphere queries that look only at some colliders, must
// answer exactly what the plain queries answer.
#include "PhysicsFixture.h"

#include "engine/physics/Physics.h"

#include <algorithm>
#include <string>

class QueryBufferTest : public PhysicsTest {
protected:
    // A few rows of boxes of different heights and sizes, some on another layer.
    std::vector<GameObject*> Rows() {
        std::vector<GameObject*> made;
        for (int i = 0; i < 24; i++) {
            // Six columns 2.5 apart from x = -6 to 6.5, by four rows 3 apart from z = -4 to 5. Box
            // 8, for example, lands at x = -1, z = -1.
            float x = static_cast<float>(i % 6) * 2.5f - 6.0f;
            float z = static_cast<float>(i / 6) * 3.0f - 4.0f;
            // Heights are 0.5, 0.8 or 1.1 and y is half of that, so each box stands on y = 0 and a
            // level ray at 0.3 can meet even the lowest.
            Vector3 size{0.5f + 0.1f * static_cast<float>(i % 5), 0.5f + 0.3f * static_cast<float>(i % 3), 1.0f};
            GameObject* go = Box("Box" + std::to_string(i), {x, size.y / 2.0f, z}, size, BodyKind::Static);
            // Boxes 0, 4, 8, 12, 16 and 20 go on the layer that the masks written 1 << 5 select.
            if (i % 4 == 0)
                go->layer = 5;
            made.push_back(go);
        }
        return made;
    }
};

TEST_F(QueryBufferTest, AReusedRayBufferHoldsWhatAFreshQueryReturns) {
    Rows();
    struct Ray {
        Vector3 origin;
        Vector3 direction;
        float length;
        int mask;
    };
    // Order matters, because one buffer serves all rays and long results must be followed by
    // shorter ones. The first ray meets six boxes; cut to length 5 it ends at x = -5, past box 0
    // but short of box 1 at -3.5.
    const Ray rays[] = {
        {{-10, 0.3f, -4}, {1, 0, 0}, 100.0f, Physics::ALL_LAYERS},  // along a whole row
        {{10, 0.3f, 5}, {-1, 0, 0}, 100.0f, Physics::ALL_LAYERS},   // the last row, from the other side
        {{-10, 0.3f, -4}, {1, 0, 0}, 5.0f, Physics::ALL_LAYERS},    // cut short
        {{-10, 0.3f, -4}, {1, 0, 0}, 100.0f, 1 << 5},               // one layer only
        {{0, 20, 0}, {0, 1, 0}, 100.0f, Physics::ALL_LAYERS},       // away from everything: empties the buffer
        {{-6, 10, -4}, {0, -1, 0}, 100.0f, Physics::ALL_LAYERS},    // straight down onto one box
        {{-10, 0.3f, -10}, {1, 0, 1}, 100.0f, Physics::ALL_LAYERS}, // diagonally across the rows
        {{0, 0, 0}, {0, 0, 0}, 100.0f, Physics::ALL_LAYERS},        // no direction: no hits
    };
    std::vector<RaycastHit> buffer(3); // starts with stale entries, as a buffer kept between frames does
    bool sawHits = false;
    for (const Ray& r : rays) {
        std::vector<RaycastHit> fresh = Physics::RaycastAll(r.origin, r.direction, r.length, r.mask);
        Physics::RaycastAll(r.origin, r.direction, r.length, buffer, r.mask);
        // Stops the test on a mismatch, since the loop below indexes the buffer by the fresh
        // list's size.
        ASSERT_EQ(buffer.size(), fresh.size()) << r.origin.x << "," << r.origin.z;
        for (size_t i = 0; i < fresh.size(); i++) {
            EXPECT_EQ(buffer[i].collider, fresh[i].collider);
            // Compared without a tolerance: both forms must give identical values, not merely
            // close ones.
            EXPECT_EQ(buffer[i].distance, fresh[i].distance);
            EXPECT_EQ(buffer[i].point, fresh[i].point);
            EXPECT_EQ(buffer[i].normal, fresh[i].normal);
            if (i > 0) {
                EXPECT_LE(buffer[i - 1].distance, buffer[i].distance) << "nearest first";
            }
        }
        // Two empty lists also compare equal, so some ray has to return at least three hits.
        sawHits = sawHits || fresh.size() > 2;
    }
    EXPECT_TRUE(sawHits) << "the table must include rays through several boxes";
}

TEST_F(QueryBufferTest, AFilteredSphereKeepsTheAcceptedCollidersInQueryOrder) {
    std::vector<GameObject*> boxes = Rows();
    // The last digit alone decides parity: Box13 is refused, Box20 is kept.
    auto evenNumbered = [](const Collider* c) {
        const std::string& name = c->GetGameObject()->name;
        return (name.back() - '0') % 2 == 0;
    };
    struct Case {
        Vector3 center;
        float radius;
        int mask;
        ColliderFilter accept;
        const char* what;
    };
    // In the corner case, radius 3 reaches boxes 0, 1 and 6, and the filter leaves 0 and 6.
    const Case cases[] = {
        {{0, 0, 0}, 30.0f, Physics::ALL_LAYERS, evenNumbered, "everything in reach, half accepted"},
        {{-6, 0, -4}, 3.0f, Physics::ALL_LAYERS, evenNumbered, "one corner"},
        {{0, 0, 0}, 30.0f, 1 << 5, evenNumbered, "the filter and the layer mask both apply"},
        {{0, 0, 0}, 30.0f, Physics::ALL_LAYERS, [](const Collider*) { return false; }, "nothing accepted"},
        {{0, 0, 0}, 30.0f, Physics::ALL_LAYERS, {}, "no filter: the full query"},
        {{0, 0, 0}, -1.0f, Physics::ALL_LAYERS, evenNumbered, "a negative radius finds nothing"},
    };
    std::vector<Collider*> buffer{boxes[0]->GetComponent<Collider>()}; // stale content is dropped
    for (const Case& c : cases) {
        std::vector<Collider*> expected = Physics::OverlapSphere(c.center, c.radius, c.mask);
        // Filters the plain query's answer afterwards. Erasing keeps the order of what remains, so
        // the comparison below checks order too; an empty filter leaves the full result.
        if (c.accept)
            std::erase_if(expected, [&c](Collider* x) { return !c.accept(x); });
        Physics::OverlapSphere(c.center, c.radius, buffer, c.mask, c.accept);
        EXPECT_EQ(buffer, expected) << c.what;
    }
    // All 24 boxes lie within 30 of the origin and half have even numbers, so twelve are expected.
    Physics::OverlapSphere({0, 0, 0}, 30.0f, buffer, Physics::ALL_LAYERS, evenNumbered);
    EXPECT_GT(buffer.size(), 4u) << "the scene must give the filter something to choose from";
}

// Uses a bare Harness because the fixture would install a world. Both buffers start non-empty, so
// finding them empty shows that the calls cleared them.
TEST(QueryBufferWithoutWorld, BuffersAreEmptiedAndTheCallIsReported) {
    Harness h;
    std::vector<RaycastHit> hits(2);
    std::vector<Collider*> found{nullptr};
    Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 10.0f, hits);
    Physics::OverlapSphere({0, 0, 0}, 1.0f, found);
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(h.log.Count("Physics.RaycastAll: no physics world is installed"), 1);
    EXPECT_EQ(h.log.Count("Physics.OverlapSphere: no physics world is installed"), 1);
}
