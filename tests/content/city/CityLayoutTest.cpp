/*
 * Checks the generated town as plain data, without loading a scene. Each test asks CityLayout for
 * its props and measures them by kind, by place or by points. Places are judged with a box around
 * the turned mesh, seen from above, which Footprint works out and the building and spawn point
 * tests share. The limits on numbers and points are lower bounds, so the town may grow without
 * breaking them.
 */
#include "content/city/CityLayout.h"
#include "content/city/CityProp.h"

#include <gtest/gtest.h>
#include <map>

namespace {
Bounds Footprint(const CityProp& p) {
    // The matrix turns the mesh about its own origin first and then moves it into place; the other
    // order would swing it around the town's centre. The yaw is in degrees. The result is a box
    // along the axes, so a prop turned by 45 degrees gets a footprint wider than itself.
    Matrix4x4 m = glm::rotate(glm::translate(Matrix4x4(1.0f), p.position), glm::radians(p.yaw), Vec3::up);
    return TransformBounds(CityPropMesh(p)->GetBounds(), m);
}
// Looks at x and z only, so height plays no part. Boxes must reach into each other by more than
// the margin on both axes: with 0.1, walls that touch or share 0.05 do not count.
bool Overlap(const Bounds& a, const Bounds& b, float margin) {
    return a.min.x < b.max.x - margin && a.max.x > b.min.x + margin && a.min.z < b.max.z - margin &&
           a.max.z > b.min.z + margin;
}
bool OnStreet(const Vector3& p) {
    // The same centre lines serve both directions, so a point is on a street if either its x or
    // its z is close enough to one of them.
    for (float s : CityLayout::STREETS)
        if (std::abs(p.x - s) < CityLayout::STREET_HALF_WIDTH || std::abs(p.z - s) < CityLayout::STREET_HALF_WIDTH)
            return true;
    return false;
}
} // namespace

// The town has every kind of thing, in believable numbers, and the same town every time.
TEST(CityLayout, HoldsEveryKindOfPropRepeatably) {
    auto props = CityLayout::Props();
    // Reading a kind the town does not have gives 0 here, so it fails its lower bound with its
    // name instead of throwing.
    std::map<CityPropKind, int> counts;
    for (const CityProp& p : props)
        counts[p.kind]++;
    struct Case {
        CityPropKind kind;
        int atLeast;
    };
    for (const Case& c :
         {Case{CityPropKind::Bin, 20}, Case{CityPropKind::Hydrant, 10}, Case{CityPropKind::Person, 60},
          Case{CityPropKind::Bench, 20}, Case{CityPropKind::Lamp, 60}, Case{CityPropKind::Tree, 60},
          Case{CityPropKind::Fence, 20}, Case{CityPropKind::Car, 40}, Case{CityPropKind::Truck, 5},
          Case{CityPropKind::Bus, 1}, Case{CityPropKind::House, 30}, Case{CityPropKind::Shop, 6},
          Case{CityPropKind::Tower, 8}, Case{CityPropKind::Mailbox, 5}, Case{CityPropKind::TrafficCone, 5},
          Case{CityPropKind::Fountain, 1}, Case{CityPropKind::Bush, 10}})
        EXPECT_GE(counts[c.kind], c.atLeast) << CityPropName(c.kind);
    auto again = CityLayout::Props();
    // The sizes must agree before the loop reads both lists by the same index.
    ASSERT_EQ(again.size(), props.size());
    for (size_t i = 0; i < props.size(); i++)
        EXPECT_EQ(again[i].position, props[i].position);
}

// Everything stands on the ground inside the town; buildings keep off the streets and off each other;
// only vehicles stand on the roadway.
TEST(CityLayout, PropsStandWhereTheyBelong) {
    auto props = CityLayout::Props();
    std::vector<Bounds> buildings;
    for (const CityProp& p : props) {
        Bounds b = Footprint(p);
        EXPECT_GE(b.min.x, -CityLayout::HALF_SIZE) << CityPropName(p.kind);
        EXPECT_LE(b.max.x, CityLayout::HALF_SIZE) << CityPropName(p.kind);
        EXPECT_GE(b.min.z, -CityLayout::HALF_SIZE) << CityPropName(p.kind);
        EXPECT_LE(b.max.z, CityLayout::HALF_SIZE) << CityPropName(p.kind);
        EXPECT_NEAR(b.min.y, 0.0f, 0.01f) << CityPropName(p.kind) << " stands on the ground";
        bool vehicle = p.kind == CityPropKind::Car || p.kind == CityPropKind::Truck || p.kind == CityPropKind::Bus;
        if (!vehicle) {
            // The prop's own position is tested here, not its footprint.
            EXPECT_FALSE(OnStreet(p.position))
                << CityPropName(p.kind) << " at " << p.position.x << ", " << p.position.z;
        }
        // Each building is compared with those already in the list and added afterwards, so a pair
        // is looked at once and none is compared with itself.
        if (p.kind == CityPropKind::House || p.kind == CityPropKind::Shop || p.kind == CityPropKind::Tower) {
            for (const Bounds& other : buildings)
                EXPECT_FALSE(Overlap(b, other, 0.1f)) << CityPropName(p.kind) << " overlaps a building";
            buildings.push_back(b);
        }
    }
}

// Points grow with size, so a hole climbs from bins to towers; the town holds more than the whole size
// table asks for.
TEST(CityLayout, PointsGrowWithSize) {
    struct Case {
        CityProp small, large;
    };
    auto prop = [](CityPropKind k, int v = 0) { return CityProp{k, v, Vector3{0.0f}, 0.0f}; };
    // Each pair starts with the prop that ended the one before, so five comparisons put the whole
    // chain in order: bin, car, truck, house 1, tower 0, tower 4.
    for (const Case& c : {Case{prop(CityPropKind::Bin), prop(CityPropKind::Car)},
                          Case{prop(CityPropKind::Car), prop(CityPropKind::Truck)},
                          Case{prop(CityPropKind::Truck), prop(CityPropKind::House, 1)},
                          Case{prop(CityPropKind::House, 1), prop(CityPropKind::Tower, 0)},
                          Case{prop(CityPropKind::Tower, 0), prop(CityPropKind::Tower, 4)}})
        EXPECT_LT(CityPropPoints(c.small), CityPropPoints(c.large))
            << CityPropName(c.small.kind) << " vs " << CityPropName(c.large.kind);
    // Fixes the low end of the scale; the chain above only compares props with each other.
    EXPECT_EQ(CityPropPoints(prop(CityPropKind::Bin)), 1);
    int total = 0;
    for (const CityProp& p : CityLayout::Props())
        total += CityPropPoints(p);
    EXPECT_GT(total, 2600) << "the last size level is within reach";
}

TEST(CityLayout, SpawnPointsAreOpenGround) {
    auto props = CityLayout::Props();
    for (const Vector3& s : CityLayout::SpawnPoints())
        for (const CityProp& p : props) {
            Bounds b = Footprint(p);
            // The footprint is widened by 1 on each side, so a spawn point right beside a wall
            // counts as inside. Only props taller than 2 are refused; a box 1.5 high may stand on
            // the point.
            bool inside = s.x > b.min.x - 1.0f && s.x < b.max.x + 1.0f && s.z > b.min.z - 1.0f && s.z < b.max.z + 1.0f;
            EXPECT_FALSE(inside && b.Size().y > 2.0f)
                << "spawn " << s.x << ", " << s.z << " under a " << CityPropName(p.kind);
        }
}
