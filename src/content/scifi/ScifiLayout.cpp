/*
 * Lays out the city of the future around a central plaza, two ring roads and eight avenues, and
 * packs it into a WorldLevelDef. Props places the large pieces district by district, scatters
 * small ones between the roads, and last of all clears the spawn points, the fortress yard and the
 * routes from ScifiAmbience. Ground paints the matching surface as thin layers at slightly
 * different heights. Props and Ground work out the same angles and radii separately, so a road or
 * sector moved in one must be moved in the other.
 */
#include "content/scifi/ScifiLayout.h"

#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "content/kit/ScifiProps.h"
#include "content/scifi/ScifiAmbience.h"
#include "content/worlds/WorldGround.h"
#include "content/worlds/WorldPlacer.h"

#include <cmath>

namespace ScifiLayout {

namespace {
using namespace ScifiProps;
constexpr Color DECK = Colors::Hex(0x3a4150);
constexpr Color DECK_LIGHT = Colors::Hex(0x4d5566);
constexpr Color PLAZA = Colors::Hex(0x8a93a8);
constexpr Color ROAD = Colors::Hex(0x1e2230);
constexpr Color GLOW = Colors::Hex(0x3ff2ff);
constexpr Color GLOW_PINK = Colors::Hex(0xff3fd1);
constexpr Color PARK = Colors::Hex(0x2f8f7a);

using WorldMovers::Polar;

// Avenues lie at every multiple of 45 degrees, and the remainder is the signed angle to the
// nearest one: 50 gives 5 and 40 gives -5. Angles past 360 work as well.
bool OnAvenue(float degrees, float slack) {
    return std::abs(std::remainder(degrees, 45.0f)) < slack;
}

void Plaza(WorldPlacer& p) {
    for (int i = 0; i < 8; i++) {
        // The beacons stand halfway between avenues. Those at 22.5 and 337.5 degrees have z near
        // 13.9 and are skipped, which leaves six and keeps the north side open.
        Vector3 at = Polar(15.0f, i * 45.0f + 22.5f);
        if (at.z > 10.0f)
            continue;
        p.Put("Beacon", Beacon(), at.x, at.z, 0.0f);
    }
    for (int i = 0; i < 30; i++) {
        Vector3 at = Polar(p.Uniform(4.0f, 17.0f), p.Uniform(0.0f, 360.0f));
        if (at.z > 9.0f)
            continue;
        if (i % 2)
            p.Put("Robot", Robot(p.Int(4)), at.x, at.z, p.Uniform(0, 360));
        else
            p.Put("Cell", Cell(p.Int(3)), at.x, at.z, 0.0f);
    }
}

// Between the rings: domes and neon signs in eight sectors, with parks of crystal trees.
void MiddleDistrict(WorldPlacer& p) {
    // Sector 0 holds the pyramid, sectors 2 and 5 are the parks, and the other five get a dome.
    // Ground paints its park discs under sectors 2 and 5 by the same rule, so the two must change
    // together.
    for (int s = 0; s < 8; s++) {
        float mid = s * 45.0f + 22.5f;
        float r = (INNER_RING + OUTER_RING) * 0.5f;
        Vector3 dome = Polar(r, mid);
        if (s == 0) {
            p.Put("Pyramid", Pyramid(), dome.x, dome.z, 45.0f);
        } else if (s % 3 == 2) {
            for (int k = 0; k < 6; k++) {
                Vector3 at = Polar(r + p.Uniform(-9.0f, 9.0f), mid + p.Uniform(-12.0f, 12.0f));
                p.Put("CrystalTree", CrystalTree(p.Int(3)), at.x, at.z, p.Uniform(0, 360));
            }
            p.Put("Antenna", Antenna(1), dome.x, dome.z, 0.0f);
        } else {
            p.Put("Dome", Dome(p.Int(3)), dome.x, dome.z, mid + 180.0f);
        }
        for (float side : {-1.0f, 1.0f}) {
            Vector3 sign = Polar(INNER_RING + ROAD_HALF_WIDTH + 2.5f, mid + side * 12.0f);
            p.Put("NeonSign", NeonSign(p.Int(5)), sign.x, sign.z, mid + 180.0f);
            Vector3 drone = Polar(OUTER_RING - ROAD_HALF_WIDTH - 3.0f, mid + side * 14.0f);
            p.Put("Drone", Drone(p.Int(2)), drone.x, drone.z, p.Uniform(0, 360));
        }
        // Staying within 18 degrees of the sector's middle leaves 4.5 degrees free beside each
        // avenue. Spots within 7 units of the centrepiece are dropped, so a sector often gets
        // fewer than twelve.
        for (int k = 0; k < 12; k++) {
            Vector3 at = Polar(p.Uniform(INNER_RING + 7.0f, OUTER_RING - 7.0f), mid + p.Uniform(-18.0f, 18.0f));
            if (glm::length(at - dome) < 7.0f)
                continue;
            if (p.Chance(0.5f))
                p.Put("Robot", Robot(p.Int(4)), at.x, at.z, p.Uniform(0, 360));
            else
                p.Put("Cell", Cell(p.Int(3)), at.x, at.z, 0.0f);
        }
    }
}

// Beyond the outer ring: sky towers and antennas to the square's corners.
void OuterDistrict(WorldPlacer& p) {
    for (int s = 0; s < 16; s++) {
        float a = s * 22.5f + 11.25f;
        Vector3 tower = Polar(OUTER_RING + 15.0f, a);
        p.Put("SkyTower", SkyTower(p.Int(4)), tower.x, tower.z, p.Uniform(0, 90));
        Vector3 antenna = Polar(OUTER_RING + ROAD_HALF_WIDTH + 3.0f, a + 11.25f);
        // The antennas fall on multiples of 22.5 degrees, and every second one would stand on an
        // avenue. The check drops those, leaving eight.
        if (!OnAvenue(a + 11.25f, 4.0f))
            p.Put("Antenna", Antenna(p.Int(2)), antenna.x, antenna.z, a + 180.0f);
        // Robots, drones and power cells on the walkway in front of each tower.
        for (int k = 0; k < 5; k++) {
            Vector3 at = Polar(OUTER_RING + ROAD_HALF_WIDTH + p.Uniform(1.5f, 4.5f), a + p.Uniform(-9.0f, 9.0f));
            float roll = p.Uniform(0.0f, 1.0f);
            if (roll < 0.4f)
                p.Put("Robot", Robot(p.Int(4)), at.x, at.z, p.Uniform(0, 360));
            else if (roll < 0.7f)
                p.Put("Cell", Cell(p.Int(3)), at.x, at.z, 0.0f);
            else
                p.Put("Drone", Drone(p.Int(2)), at.x, at.z, p.Uniform(0, 360));
        }
    }
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) {
            p.Put("SkyTower", SkyTower(p.Int(4)), x * 78.0f, z * 78.0f, 0.0f);
            p.Put("Dome", Dome(p.Int(3)), x * 62.0f, z * 80.0f, 0.0f);
            // The five trees run in a slanting row, from 70 by 62 to 82 by 54 in each corner.
            for (int k = 0; k < 5; k++)
                p.Put("CrystalTree", CrystalTree(p.Int(3)), x * (70.0f + 3.0f * k), z * (62.0f - 2.0f * k),
                      p.Uniform(0, 360));
        }
}

// Beacons along the roads' edges, and hover cars parked in bays between the rings (the traffic of the
// roads themselves is the level's life).
void Roadside(WorldPlacer& p) {
    for (float ring : {INNER_RING, OUTER_RING})
        for (float a = 0.0f; a < 360.0f; a += 15.0f) {
            if (OnAvenue(a, 4.0f))
                continue;
            Vector3 at = Polar(ring + ROAD_HALF_WIDTH + 0.8f, a + 7.5f);
            p.Put("Beacon", Beacon(), at.x, at.z, 0.0f);
        }
    for (int s = 0; s < 8; s++) {
        float mid = s * 45.0f + 22.5f;
        // Between the domes and the outer walkway, nose to tail.
        for (int k = -1; k <= 1; k++) {
            // The bays lie at 12, 6 and 0 degrees before the sector's middle. At radius 47.6 a
            // step of 6 degrees is about 5 units, the room each car has.
            float a = mid - 6.0f + 6.0f * k;
            Vector3 at = Polar(47.6f, a);
            if (p.Chance(0.8f))
                p.Put("HoverCar", HoverCar(p.Int(6)), at.x, at.z, a + 90.0f);
        }
    }
}

// A prop's mesh by its kind's name, for the props scattered about.
std::shared_ptr<Mesh> MeshOf(const std::string& name, int variant) {
    if (name == "Robot")
        return Robot(variant);
    if (name == "Cell")
        return Cell(variant);
    if (name == "Drone")
        return Drone(variant);
    if (name == "CargoPod")
        return CargoPod(variant);
    if (name == "CrystalTree")
        return CrystalTree(variant);
    // Any name not listed above ends up here, so a new kind added to Fill needs its own case or it
    // will look like a planter.
    return Planter(variant);
}

// On a ring road or an avenue, or within `margin` of one.
bool OnRoad(const Vector3& at, float margin) {
    float r = glm::length(at);
    for (float ring : {INNER_RING, OUTER_RING})
        if (std::abs(r - ring) < ROAD_HALF_WIDTH + margin)
            return true;
    // Splits the position into a distance along each avenue and a distance to its side. The 3.5 is
    // half the 7.0 width that Ground gives the avenues, so with a margin of 1 anything closer than
    // 4.5 to the middle line counts as on the road.
    for (int k = 0; k < 8; k++) {
        Vector3 dir = Polar(1.0f, k * 45.0f);
        if (glm::dot(at, dir) > INNER_RING && std::abs(glm::dot(at, Vector3{dir.z, 0.0f, -dir.x})) < 3.5f + margin)
            return true;
    }
    return false;
}

// Everything small that fills the decks between the roads, so none of them is bare.
void Fill(WorldPlacer& p) {
    auto pick = [&p](const Vector3& at) {
        WorldProp prop;
        prop.yaw = p.Uniform(0.0f, 360.0f);
        // A prop returned without a mesh leaves the spot empty.
        if (OnRoad(at, 1.0f))
            return prop;
        float roll = p.Uniform(0.0f, 1.0f);
        // The limits are cumulative, so each share is the gap to the one before: 22% robots, 20%
        // cells, 14% cargo pods, 16% planters, 14% drones and 14% crystal trees.
        prop.name = roll < 0.22f   ? "Robot"
                    : roll < 0.42f ? "Cell"
                    : roll < 0.56f ? "CargoPod"
                    : roll < 0.72f ? "Planter"
                    : roll < 0.86f ? "Drone"
                                   : "CrystalTree";
        prop.mesh = MeshOf(prop.name, p.Int(6));
        return prop;
    };
    auto anywhere = [&p] {
        return Vector3{p.Uniform(-HALF_SIZE + 2.0f, HALF_SIZE - 2.0f), 0.0f,
                       p.Uniform(-HALF_SIZE + 2.0f, HALF_SIZE - 2.0f)};
    };
    p.Scatter(2600, 0.6f, anywhere, pick);
    // The plaza, where every match starts, fuller still.
    auto plaza = [&p] { return Polar(std::sqrt(p.Uniform(9.0f, 18.0f * 18.0f)), p.Uniform(0.0f, 360.0f)); };
    // Taking the root of a value between 9 and 324 gives radii from 3 to 18 spread evenly over the
    // area; a plain uniform radius would crowd the middle.
    p.Scatter(220, 0.8f, plaza, pick);
}
} // namespace

std::vector<WorldProp> Props() {
    std::vector<WorldProp> out;
    WorldPlacer p(out, 20261225u);
    Plaza(p);
    MiddleDistrict(p);
    OuterDistrict(p);
    Roadside(p);
    Fill(p);
    // Clearing has to follow all the placing, since the districts and the scatter pay no heed to
    // spawn points or routes.
    std::vector<Vector3> open = SpawnPoints();
    open.push_back(FORTRESS_POSITION);
    open.push_back(FIGHT_POSITION);
    p.ClearAround(open, 2.5f);
    // The first fortress stands in a yard of its own.
    p.ClearAround({FORTRESS_POSITION}, 6.0f);
    // The robots and the traffic go their ways without passing through a sign or a parked car.
    p.ClearAlong(ScifiAmbience::Walks(), 0.6f);
    p.ClearAlong(ScifiAmbience::Lanes(), 1.2f);
    return out;
}

std::vector<Vector3> SpawnPoints() {
    std::vector<Vector3> points{{-9.0f, 0.0f, -9.0f}, {9.0f, 0.0f, -9.0f}, {-11.0f, 0.0f, 4.0f}, {11.0f, 0.0f, 4.0f}};
    // Adds four points, on the avenues at 0, 90, 180 and 270 degrees, between the two rings.
    for (int k = 0; k < 8; k += 2)
        points.push_back(Polar(48.0f, k * 45.0f));
    points.push_back({0.0f, 0.0f, -18.0f});
    return points;
}

std::shared_ptr<Mesh> Ground() {
    using namespace WorldGround;
    MeshBuilder b;
    const Vector3 o{0.0f};
    // The deck reaches three times as far as the play square, so the ground carries on beyond the
    // glowing border.
    FlatUp(b, {-HALF_SIZE * 3, -0.02f, -HALF_SIZE * 3}, {-HALF_SIZE * 3, -0.02f, HALF_SIZE * 3},
           {HALF_SIZE * 3, -0.02f, HALF_SIZE * 3}, {HALF_SIZE * 3, -0.02f, -HALF_SIZE * 3}, DECK);
    // Deck tiles in a checker, so the ground shows movement.
    for (float x = -HALF_SIZE; x < HALF_SIZE; x += 10.0f)
        for (float z = -HALF_SIZE; z < HALF_SIZE; z += 10.0f)
            if ((static_cast<int>((x + HALF_SIZE) / 10.0f) + static_cast<int>((z + HALF_SIZE) / 10.0f)) % 2 == 0)
                FlatUp(b, {x + 0.2f, 0.0f, z + 0.2f}, {x + 0.2f, 0.0f, z + 9.8f}, {x + 9.8f, 0.0f, z + 9.8f},
                       {x + 9.8f, 0.0f, z + 0.2f}, DECK_LIGHT);
    Disc(b, o, INNER_RING - ROAD_HALF_WIDTH, 0.01f, PLAZA, 32);
    Band(b, o, 6.0f, 6.5f, 0.015f, GLOW_PINK, 32);
    for (float ring : {INNER_RING, OUTER_RING}) {
        // The glow is 0.4 wider than the road on both sides and lies beneath it, so only a thin
        // bright edge shows.
        Band(b, o, ring - ROAD_HALF_WIDTH - 0.4f, ring + ROAD_HALF_WIDTH + 0.4f, 0.02f, GLOW);
        Band(b, o, ring - ROAD_HALF_WIDTH, ring + ROAD_HALF_WIDTH, 0.025f, ROAD);
        Band(b, o, ring - 0.12f, ring + 0.12f, 0.03f, GLOW);
    }
    for (int k = 0; k < 8; k++) {
        // At 0.022 the avenue covers the rings' glowing edges (0.02) but passes under their road
        // (0.025), which opens the junctions. Its middle line, at 0.028, runs on across the outer
        // ring.
        Strip(b, Polar(INNER_RING, k * 45.0f), Polar(OUTER_RING + 20.0f, k * 45.0f), 7.0f, 0.022f, ROAD);
        Strip(b, Polar(INNER_RING, k * 45.0f), Polar(OUTER_RING + 20.0f, k * 45.0f), 0.25f, 0.028f, GLOW);
    }
    // Little parks inside the park sectors.
    for (int s = 2; s < 8; s += 3)
        Disc(b, Polar((INNER_RING + OUTER_RING) * 0.5f, s * 45.0f + 22.5f), 11.0f, 0.012f, PARK, 24);
    // A glowing border marks the edge of play.
    for (int side = 0; side < 4; side++) {
        // Half the side times the square root of two, at 45 degrees, is a corner of the play
        // square; each strip joins two neighbouring corners.
        Vector3 a = Polar(HALF_SIZE * 1.41421356f, 45.0f + 90.0f * side);
        Vector3 c = Polar(HALF_SIZE * 1.41421356f, 135.0f + 90.0f * side);
        Strip(b, a, c, 0.8f, 0.04f, GLOW_PINK);
    }
    auto mesh = b.Build();
    WorldLevel::SortTopFirst(*mesh);
    return mesh;
}

WorldLevelDef Level() {
    // Values are matched by position, and the fortress and fight positions share a type, so
    // swapping them would still compile.
    return WorldLevelDef{HALF_SIZE,
                         {},
                         Ground(),
                         WorldLook{Colors::Hex(0x2a1f5a),
                                   Colors::Hex(0xd8e0ff),
                                   0.75f,
                                   {58.0f, 25.0f, 0.0f},
                                   Colors::Hex(0x9a8ae0),
                                   Colors::Hex(0x4a5a70)},
                         Props(),
                         SpawnPoints(),
                         FORTRESS_POSITION,
                         FIGHT_POSITION,
                         ScifiAmbience::Life(),
                         Props::FortressStyle::Tower};
}

} // namespace ScifiLayout
