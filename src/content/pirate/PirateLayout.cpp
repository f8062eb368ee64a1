#include "content/pirate/PirateLayout.h"

#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "content/kit/PirateProps.h"
#include "content/pirate/PirateAmbience.h"
#include "content/worlds/WorldGround.h"
#include "content/worlds/WorldPlacer.h"

#include <cmath>

namespace PirateLayout {

namespace {
using namespace PirateProps;
constexpr Color SEA = Colors::Hex(0x2f9fd0);
constexpr Color SHALLOW = Colors::Hex(0x5fd0e0);
constexpr Color SAND = Colors::Hex(0xf0d89a);
constexpr Color JUNGLE = Colors::Hex(0x5fae4f);
constexpr Color PATH = Colors::Hex(0xd8b878);
constexpr Color PLANKS = Colors::Hex(0x9a6a3a);

using WorldMovers::Polar;

// A prop's mesh by its kind's name, for the props scattered about.
std::shared_ptr<Mesh> MeshOf(const std::string& name, int variant) {
    if (name == "Crate")
        return Crate(variant);
    if (name == "Barrel")
        return Barrel(variant);
    if (name == "Bottle")
        return Bottle();
    if (name == "Coin")
        return Coin();
    if (name == "Torch")
        return Torch();
    if (name == "Palm")
        return Palm(variant);
    if (name == "Rock")
        return Rock(variant);
    if (name == "Chest")
        return Chest();
    return Fern(variant);
}

void Village(WorldPlacer& p) {
    p.Put("Tavern", Tavern(), 0.0f, 31.0f, 180.0f);
    // Huts in a ring around the square, doors facing it, two between each pair of paths (clear of the
    // carts on them).
    for (float a : {30.0f, 60.0f, 120.0f, 150.0f, 210.0f, 240.0f, 300.0f, 330.0f}) {
        Vector3 at = Polar(30.0f + p.Uniform(-1.0f, 3.0f), a);
        p.Put("Hut", Hut(p.Int(3)), at.x, at.z, a + 180.0f);
        Vector3 side = Polar(36.0f, a + 9.0f);
        p.Put("Barrel", Barrel(p.Int(2)), side.x, side.z, p.Uniform(0, 360));
    }
    // Market stalls of crates and barrels around the square's edge.
    for (int i = 0; i < 16; i++) {
        Vector3 at = Polar(16.0f + p.Uniform(0.0f, 3.0f), i * 22.5f + 11.0f);
        if (i % 3 == 0)
            p.Put("Crate", Crate(p.Int(2)), at.x, at.z, p.Uniform(0, 90));
        else if (i % 3 == 1)
            p.Put("Barrel", Barrel(p.Int(2)), at.x, at.z, 0.0f);
        else
            p.Put("Bottle", Bottle(), at.x, at.z, 0.0f);
    }
    for (int i = 0; i < 14; i++) {
        float a = p.Uniform(0.0f, 360.0f), r = p.Uniform(5.0f, 14.0f);
        Vector3 at = Polar(r, a);
        p.Put("Pirate", PirateProps::Pirate(p.Int(8)), at.x, at.z, p.Uniform(0, 360));
    }
    for (int i = 0; i < 12; i++) {
        Vector3 at = Polar(p.Uniform(4.0f, 15.0f), p.Uniform(0.0f, 360.0f));
        p.Put("Coin", Coin(), at.x, at.z, 0.0f);
    }
}

void Docks(WorldPlacer& p) {
    for (const Dock& d : DOCKS) {
        Vector3 side{-d.dir.z, 0.0f, d.dir.x};
        float yaw = glm::degrees(std::atan2(d.dir.x, d.dir.z));
        // Cargo along the dock.
        for (float t = 2.0f; t < d.length - 1.0f; t += 3.0f) {
            Vector3 at = d.from + d.dir * t + side * (d.width * 0.3f * (p.Chance(0.5f) ? 1.0f : -1.0f));
            if (p.Chance(0.5f))
                p.Put("Crate", Crate(p.Int(2)), at.x, at.z, p.Uniform(0, 90));
            else
                p.Put("Barrel", Barrel(p.Int(2)), at.x, at.z, 0.0f);
        }
        // A ship hauled up on the beach on one side of the dock, a rowboat on the other: on land, where
        // the holes can reach them.
        Vector3 ship = d.from - d.dir * 10.0f + side * (d.width * 0.5f + 4.2f);
        p.Put("Ship", Ship(p.Int(3)), ship.x, ship.z, yaw);
        Vector3 boat = d.from - d.dir * 2.0f - side * (d.width * 0.5f + 1.6f);
        p.Put("Rowboat", Rowboat(p.Int(3)), boat.x, boat.z, yaw);
        Vector3 end = d.from + d.dir * (d.length - 1.0f);
        p.Put("Anchor", Anchor(), end.x, end.z, yaw);
        Vector3 pirate = d.from + d.dir * (d.length * 0.2f);
        p.Put("Pirate", PirateProps::Pirate(p.Int(8)), pirate.x, pirate.z, yaw);
    }
    // Boats pulled up on the beaches, along the water's edge beyond the beach walk.
    for (int i = 0; i < 8; i++) {
        Vector3 at = Polar(LAND_RADIUS - 1.0f, 60.0f + i * 32.0f);
        p.Put("Rowboat", Rowboat(p.Int(3)), at.x, at.z, 150.0f + i * 32.0f);
    }
}

void Battery(WorldPlacer& p) {
    p.Put("Lighthouse", Lighthouse(), -46.0f, 44.0f, 0.0f);
    for (int i = 0; i < 6; i++) {
        // Bearings run from -70 to -25, with the yaw equal to the bearing so that the guns point
        // out to sea; each crate stands 3.5 m behind its cannon.
        Vector3 at = Polar(55.0f, -70.0f + i * 9.0f);
        p.Put("Cannon", Cannon(), at.x, at.z, -70.0f + i * 9.0f);
        Vector3 ball = Polar(51.5f, -70.0f + i * 9.0f);
        p.Put("Crate", Crate(1), ball.x, ball.z, 0.0f);
    }
    for (int i = 0; i < 4; i++) {
        Vector3 at = Polar(52.0f, 95.0f + i * 10.0f);
        p.Put("Cannon", Cannon(), at.x, at.z, 95.0f + i * 10.0f);
    }
}

void Jungle(WorldPlacer& p) {
    // Palms everywhere between the village and the beach, off the four paths.
    for (int i = 0; i < 200; i++) {
        float a = p.Uniform(0.0f, 360.0f), r = p.Uniform(40.0f, ISLAND_RADIUS - 4.0f);
        float off = std::abs(std::remainder(a, 90.0f));
        if (off < 7.0f)
            continue;
        Vector3 at = Polar(r, a);
        if (glm::length(at - Vector3{-46.0f, 0.0f, 44.0f}) < 7.0f)
            continue;
        p.Put("Palm", Palm(p.Int(3)), at.x, at.z, p.Uniform(0, 360));
    }
    // Treasure buried in the jungle, barrels washed up on the sand.
    for (int i = 0; i < 10; i++) {
        Vector3 at = Polar(p.Uniform(42.0f, 60.0f), p.Uniform(0.0f, 360.0f));
        p.Put("Chest", Chest(), at.x, at.z, p.Uniform(0, 360));
    }
    for (int i = 0; i < 50; i++) {
        Vector3 at = Polar(p.Uniform(ISLAND_RADIUS - 4.0f, LAND_RADIUS - 1.0f), p.Uniform(0.0f, 360.0f));
        if (p.Chance(0.5f))
            p.Put("Barrel", Barrel(p.Int(2)), at.x, at.z, 0.0f);
        else
            p.Put("Bottle", Bottle(), at.x, at.z, 0.0f);
    }
    // Camps in the clearings: a fire of crates with barrels, bottles and a pirate on watch.
    for (int i = 0; i < 14; i++) {
        Vector3 c = Polar(p.Uniform(38.0f, 58.0f), i * (360.0f / 14.0f) + p.Uniform(-6.0f, 6.0f));
        for (int k = 0; k < 5; k++) {
            Vector3 at = c + Polar(p.Uniform(1.5f, 3.5f), k * 72.0f + p.Uniform(-10.0f, 10.0f));
            switch (k) {
            case 0:
                p.Put("Pirate", PirateProps::Pirate(p.Int(8)), at.x, at.z, p.Uniform(0, 360));
                break;
            case 1:
                p.Put("Bottle", Bottle(), at.x, at.z, 0.0f);
                break;
            case 2:
                p.Put("Crate", Crate(p.Int(2)), at.x, at.z, p.Uniform(0, 90));
                break;
            default:
                p.Put("Barrel", Barrel(p.Int(2)), at.x, at.z, 0.0f);
                break;
            }
        }
        p.Put("Coin", Coin(), c.x, c.z, 0.0f);
    }
    // Palms and pirates along the paths.
    for (int k = 0; k < 4; k++)
        for (float r = 20.0f; r < ISLAND_RADIUS - 6.0f; r += 3.5f) {
            Vector3 at = Polar(r, k * 90.0f + 5.5f);
            float roll = p.Uniform(0.0f, 1.0f);
            if (roll < 0.3f)
                p.Put("Palm", Palm(p.Int(3)), at.x, at.z, p.Uniform(0, 360));
            else if (roll < 0.55f)
                p.Put("Pirate", PirateProps::Pirate(p.Int(8)), at.x, at.z, k * 90.0f);
            else if (roll < 0.75f)
                p.Put("Barrel", Barrel(p.Int(2)), at.x, at.z, 0.0f);
            else
                p.Put("Coin", Coin(), at.x, at.z, 0.0f);
        }
}

// Off the four paths from the square to the shores, by a clear `margin` beside each.
bool OffThePaths(const Vector3& at, float margin) {
    for (int k = 0; k < 4; k++) {
        Vector3 dir = Polar(1.0f, k * 90.0f);
        float along = glm::dot(at, dir);
        if (along > 15.0f && std::abs(glm::dot(at, Vector3{dir.z, 0.0f, -dir.x})) < 3.0f + margin)
            return false;
    }
    return true;
}

// What grows and lies about each part of the island, so none of it is bare: ferns, rocks and palms in
// the jungle, cargo, torches and coins about the village, driftwood, rocks and bottles on the beach.
void Fill(WorldPlacer& p) {
    auto pick = [&p](const Vector3& at) {
        float r = glm::length(at);
        float roll = p.Uniform(0.0f, 1.0f);
        WorldProp prop;
        prop.yaw = p.Uniform(0.0f, 360.0f);
        if (!OffThePaths(at, 0.8f))
            return prop;
        if (r < 38.0f) {
            prop.name = roll < 0.25f   ? "Crate"
                        : roll < 0.5f  ? "Barrel"
                        : roll < 0.65f ? "Bottle"
                        : roll < 0.8f  ? "Coin"
                        : roll < 0.9f  ? "Torch"
                                       : "Fern";
        } else if (r < ISLAND_RADIUS - 8.0f) {
            prop.name = roll < 0.35f   ? "Fern"
                        : roll < 0.55f ? "Palm"
                        : roll < 0.7f  ? "Rock"
                        : roll < 0.8f  ? "Barrel"
                        : roll < 0.9f  ? "Coin"
                        : roll < 0.95f ? "Chest"
                                       : "Bottle";
        } else {
            prop.name = roll < 0.3f    ? "Rock"
                        : roll < 0.5f  ? "Bottle"
                        : roll < 0.7f  ? "Barrel"
                        : roll < 0.85f ? "Coin"
                                       : "Crate";
        }
        prop.mesh = MeshOf(prop.name, p.Int(3));
        // Nothing hangs out over the sea.
        Vector3 size = prop.mesh->GetBounds().Size();
        if (r + 0.5f * std::max(size.x, size.z) > LAND_RADIUS - 0.5f)
            prop.mesh.reset();
        return prop;
    };
    auto anywhere = [&p] {
        return Polar(std::sqrt(p.Uniform(64.0f, LAND_RADIUS * LAND_RADIUS)), p.Uniform(0.0f, 360.0f));
    };
    p.Scatter(2600, 0.5f, anywhere, pick);
}

} // namespace

std::vector<WorldProp> Props() {
    std::vector<WorldProp> out;
    WorldPlacer p(out, 20261224u);
    Village(p);
    Docks(p);
    Battery(p);
    Jungle(p);
    Fill(p);
    std::vector<Vector3> open = SpawnPoints();
    open.push_back(FORTRESS_POSITION);
    open.push_back(FIGHT_POSITION);
    p.ClearAround(open, 2.5f);
    // The first fortress stands in a yard of its own.
    p.ClearAround({FORTRESS_POSITION}, 6.0f);
    // The crew and the carts go their ways without walking through a hut or a barrel.
    p.ClearAlong(PirateAmbience::Walks(), 0.6f);
    p.ClearAlong(PirateAmbience::Lanes(), 1.2f);
    return out;
}

std::vector<Vector3> SpawnPoints() {
    // Props clears around this list and Level hands it on, so a moved point takes its clearing
    // with it.
    return {{-10.0f, 0.0f, -10.0f}, {10.0f, 0.0f, -10.0f}, {-10.0f, 0.0f, 12.0f},
            {10.0f, 0.0f, 12.0f},   {0.0f, 0.0f, -22.0f},  {-22.0f, 0.0f, 0.0f},
            {22.0f, 0.0f, 0.0f},    {0.0f, 0.0f, -40.0f},  {40.0f, 0.0f, 0.0f}};
}

std::shared_ptr<Mesh> Ground() {
    using namespace WorldGround;
    MeshBuilder b;
    const Vector3 o{0.0f};
    FlatUp(b, {-HALF_SIZE * 3, -0.03f, -HALF_SIZE * 3}, {-HALF_SIZE * 3, -0.03f, HALF_SIZE * 3},
           {HALF_SIZE * 3, -0.03f, HALF_SIZE * 3}, {HALF_SIZE * 3, -0.03f, -HALF_SIZE * 3}, SEA);
    Disc(b, o, ISLAND_RADIUS + 9.0f, -0.02f, SHALLOW);
    Disc(b, o, ISLAND_RADIUS + 3.0f, 0.0f, SAND);
    Disc(b, o, ISLAND_RADIUS - 8.0f, 0.005f, JUNGLE);
    Disc(b, o, 20.0f, 0.01f, PATH);
    // Paths from the square to the four shores.
    for (int k = 0; k < 4; k++)
        Strip(b, Polar(18.0f, k * 90.0f), Polar(ISLAND_RADIUS + 1.0f, k * 90.0f), 6.0f, 0.01f, PATH);
    // Docks of planks, alternately shaded.
    for (const Dock& d : DOCKS)
        for (float t = -4.0f; t < d.length; t += 1.0f)
            Strip(b, d.from + d.dir * t, d.from + d.dir * (t + 0.85f), d.width, 0.02f,
                  static_cast<int>(t + 4.0f) % 2 ? Palette::Shade(PLANKS, 0.88f) : PLANKS);
    auto mesh = b.Build();
    WorldLevel::SortTopFirst(*mesh);
    return mesh;
}

std::vector<PlayArea::Land> Land() {
    std::vector<PlayArea::Land> land{PlayArea::Land::Disc({0.0f, 0.0f}, LAND_RADIUS)};
    // Each dock's planks, from a little inland to their end.
    for (const Dock& d : DOCKS) {
        Vector3 side{-d.dir.z, 0.0f, d.dir.x};
        Vector3 a = d.from - d.dir * 4.0f - side * (d.width * 0.5f),
                b = d.from + d.dir * d.length + side * (d.width * 0.5f);
        land.push_back(PlayArea::Land::Box(glm::min(Vector2{a.x, a.z}, Vector2{b.x, b.z}),
                                           glm::max(Vector2{a.x, a.z}, Vector2{b.x, b.z})));
    }
    return land;
}

WorldLevelDef Level() {
    return WorldLevelDef{HALF_SIZE,
                         Land(),
                         Ground(),
                         WorldLook{Colors::Hex(0x8fd8ff),
                                   Colors::Hex(0xfff0d0),
                                   0.85f,
                                   {48.0f, -60.0f, 0.0f},
                                   Colors::Hex(0xb8d8f0),
                                   Colors::Hex(0xc0a878)},
                         Props(),
                         SpawnPoints(),
                         FORTRESS_POSITION,
                         FIGHT_POSITION,
                         PirateAmbience::Life(),
                         Props::FortressStyle::Palisade};
}

} // namespace PirateLayout
