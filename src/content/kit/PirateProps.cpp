/*
 * Builds the pirate props out of simple solids, in code, with no model files. Each public function
 * hands CachedProp a string key and a lambda that fills a MeshBuilder; where a prop has variants,
 * the key carries the variant reduced by a modulo. Most props stand on y = 0 and are stacked
 * upwards by hand-matched heights, so changing one part's height means moving the parts above it.
 * PirateBody, PirateLeg and PirateArm are separate pieces of one figure, the limbs hanging down
 * from their own origin so that they can swing there. Tilted and Frond are the shared helpers for
 * slanted columns and leaves.
 */
#include "content/kit/PirateProps.h"

#include "content/kit/Palette.h"
#include "content/kit/PropCache.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

namespace {
constexpr Color GOLD = Colors::Hex(0xf5c542);
constexpr Color PLANK = Colors::Hex(0xa8743f);
constexpr Color PLANK_DARK = Colors::Hex(0x6f4726);
constexpr Color IRON = Colors::Hex(0x3a3d44);
constexpr Color THATCH = Colors::Hex(0xd9b45a);
constexpr Color SAIL = Colors::Hex(0xf4ecd8);
// Rowboat and Ship reduce their variant modulo 3 in the key, which matches these three colours. A
// fourth colour would need a larger modulo there, or variant 3 would go under the key of variant
// 0.
constexpr Color HULLS[] = {Colors::Hex(0x7a4a28), Colors::Hex(0x2f3b52), Colors::Hex(0x6b2a2a)};
constexpr Color BANDANAS[] = {Colors::Hex(0xd8322f), Colors::Hex(0x2f5fd8), Colors::Hex(0x111111),
                              Colors::Hex(0xe8b82f)};

// A frustum from `from` to `to`, tilted to lie along the line between them.
void Tilted(MeshBuilder& b, const Vector3& from, const Vector3& to, float r0, float r1, const Color& color) {
    // The two points must differ, as d is divided by its length below.
    Vector3 d = to - from;
    float length = glm::length(d);
    // Built upright at the origin in a builder of its own, so that the turn and move apply to this
    // piece alone and not to what `b` already holds.
    MeshBuilder piece;
    piece.Frustum({0, 0, 0}, r0, r1, length, 7, color);
    Vector3 up{0.0f, 1.0f, 0.0f};
    // The turn that takes up onto the line is about the axis at right angles to both, by the angle
    // whose cosine is their dot product.
    Vector3 axis = glm::cross(up, d / length);
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), from);
    // For a line straight up the cross product is near zero and normalising it would give NaN; the
    // upright piece already points the right way, so it is only moved. The clamp is there because
    // rounding can push the dot product just past 1, where acos gives NaN.
    if (glm::length(axis) > 1e-4f)
        m = glm::rotate(m, std::acos(glm::clamp(glm::dot(up, d / length), -1.0f, 1.0f)), glm::normalize(axis));
    b.Append(piece, m);
}

// A palm frond: a blade from the crown outwards along `dir`, drooping more towards its tip, wide in the
// middle and pointed at the end, with a face up and a face down.
void Frond(MeshBuilder& b, const Vector3& root, const Vector3& dir, float length, const Color& color) {
    constexpr int PIECES = 4;
    // Widths at the joints, not of the pieces: piece i runs from widths[i] to widths[i + 1], hence
    // one more entry than PIECES.
    const float widths[PIECES + 1] = {0.2f, 0.75f, 0.8f, 0.5f, 0.04f};
    const Vector3 up{0.0f, 1.0f, 0.0f};
    // Has length 1 only if `dir` is level and of length 1, as the callers' (cos, 0, sin) is;
    // otherwise the widths would be scaled.
    Vector3 side = glm::cross(up, dir);
    Vector3 at = root;
    for (int i = 0; i < PIECES; i++) {
        // Gives -12, 10, 32 and 54 degrees, so the first piece rises a little and the later ones
        // bend down more and more.
        float droop = glm::radians(-12.0f + 22.0f * i);
        // Each piece has the same length along its slope, so a stronger droop shortens the frond's
        // reach but not the blade.
        Vector3 step = (dir * std::cos(droop) - up * std::sin(droop)) * (length / PIECES);
        Vector3 next = at + step;
        // The corners run a, bb, c, d round the piece, so the two triangles share the diagonal
        // from a to c.
        Vector3 a = at - side * (widths[i] * 0.5f), bb = at + side * (widths[i] * 0.5f);
        Vector3 c = next + side * (widths[i + 1] * 0.5f), d = next - side * (widths[i + 1] * 0.5f);
        Vector3 mid = (a + bb + c + d) * 0.25f;
        // The last argument is a point behind the face: one below makes this side face up, and mid
        // + up makes the lower sheet face down.
        b.Triangle(a, bb, c, color, mid - up);
        b.Triangle(a, c, d, color, mid - up);
        // Drops the lower sheet by 4 cm so that the two do not lie in the same plane.
        Vector3 under{0.0f, -0.04f, 0.0f};
        Color below = Palette::Shade(color, 0.8f);
        b.Triangle(a + under, bb + under, c + under, below, mid + up);
        b.Triangle(a + under, c + under, d + under, below, mid + up);
        // The next piece starts on this one's far edge with the same joint width, which leaves no
        // step in the outline; the slope changes there, so the side edges stay joined.
        at = next;
    }
}
} // namespace

namespace PirateProps {

std::shared_ptr<Mesh> Coin() {
    return CachedProp("pirate-coin", [](MeshBuilder& b) { b.Cylinder({0, 0, 0}, 0.25f, 0.12f, 10, GOLD); });
}

std::shared_ptr<Mesh> Bottle() {
    return CachedProp("pirate-bottle", [](MeshBuilder& b) {
        // The parts meet at y 0.45 and 0.6, and the shoulder narrows from the body's radius 0.14
        // to the cork's 0.05.
        b.Cylinder({0, 0, 0}, 0.14f, 0.45f, 8, Colors::Hex(0x3f8f4a));
        b.Frustum({0, 0.45f, 0}, 0.14f, 0.05f, 0.15f, 8, Colors::Hex(0x3f8f4a));
        b.Cylinder({0, 0.6f, 0}, 0.05f, 0.1f, 6, PLANK);
    });
}

std::shared_ptr<Mesh> Barrel(int variant) {
    // The modulo in the key matches the only choice made inside, the wood, so variant 2 uses the
    // key of variant 0.
    return CachedProp("pirate-barrel" + std::to_string(variant % 2), [variant](MeshBuilder& b) {
        Color wood = variant % 2 ? PLANK_DARK : PLANK;
        // Two mirrored halves meet at y 0.6 with radius 0.45, which gives the bulge; both ends are
        // 0.38.
        b.Frustum({0, 0, 0}, 0.38f, 0.45f, 0.6f, 12, wood);
        b.Frustum({0, 0.6f, 0}, 0.45f, 0.38f, 0.6f, 12, wood);
        for (float y : {0.12f, 0.58f, 1.04f})
            b.Cylinder({0, y, 0}, 0.44f, 0.07f, 12, IRON);
    });
}

std::shared_ptr<Mesh> Crate(int variant) {
    return CachedProp("pirate-crate" + std::to_string(variant % 2), [variant](MeshBuilder& b) {
        Color wood = variant % 2 ? Colors::Hex(0xc99a5b) : PLANK;
        b.Box({0, 0.55f, 0}, {1.1f, 1.1f, 1.1f}, wood);
        // One pass does a pair of opposite sides, so two passes put a strip on all four. The
        // crate's faces are at 0.55 and the strips reach 0.58, so they stand out.
        for (float s : {-1.0f, 1.0f}) {
            b.Box({0, 0.55f, s * 0.56f}, {1.12f, 0.14f, 0.04f}, PLANK_DARK);
            b.Box({s * 0.56f, 0.55f, 0}, {0.04f, 0.14f, 1.12f}, PLANK_DARK);
        }
    });
}

std::shared_ptr<Mesh> Chest() {
    return CachedProp("pirate-chest", [](MeshBuilder& b) {
        b.Box({0, 0.3f, 0}, {1.3f, 0.6f, 0.85f}, PLANK_DARK);
        // Starts at y 0.56, a little below the rim at 0.6, and rises to 0.68, so the treasure
        // shows above the box with the spheres half sunk in it.
        b.Box({0, 0.62f, 0}, {1.2f, 0.12f, 0.75f}, GOLD);
        for (float x : {-0.3f, 0.1f, 0.4f})
            b.Sphere({x, 0.72f, 0.1f}, 0.12f, 6, 3, GOLD);
        // The lid stands open at the back.
        b.Box({0, 0.8f, -0.45f}, {1.3f, 0.5f, 0.12f}, PLANK);
        b.Box({0, 0.3f, 0.44f}, {0.2f, 0.24f, 0.04f}, GOLD);
        // Slightly taller and deeper than the box, 0.88 against 0.85, so that the bands show on
        // its faces.
        for (float x : {-0.55f, 0.55f})
            b.Box({x, 0.3f, 0}, {0.08f, 0.62f, 0.88f}, IRON);
    });
}

std::shared_ptr<Mesh> Pirate(int variant) {
    return CachedProp("pirate-person" + std::to_string(variant % 8), [variant](MeshBuilder& b) {
        Color shirt = variant % 2 ? Palette::WHITE : Colors::Hex(0x2f3f6a);
        Color band = Palette::Pick(BANDANAS, variant);
        b.Box({-0.11f, 0.42f, 0}, {0.17f, 0.84f, 0.2f}, Colors::Hex(0x4a3a2a));
        // A wooden leg on every third pirate.
        if (variant % 3 == 0)
            b.Cylinder({0.11f, 0, 0}, 0.06f, 0.84f, 6, PLANK);
        else
            b.Box({0.11f, 0.42f, 0}, {0.17f, 0.84f, 0.2f}, Colors::Hex(0x4a3a2a));
        // Spans y 0.84 to 1.46, resting on the legs, which are 0.84 tall in both forms.
        b.Box({0, 1.15f, 0}, {0.5f, 0.62f, 0.3f}, shirt);
        b.Box({0, 0.9f, 0}, {0.52f, 0.1f, 0.32f}, Colors::Hex(0x2b2118));
        // The sleeves are 0.12 wide, so at 0.31 their inner faces touch the torso's sides at 0.25.
        for (float x : {-0.31f, 0.31f})
            b.Box({x, 1.15f, 0}, {0.12f, 0.56f, 0.14f}, shirt);
        b.Sphere({0, 1.62f, 0}, 0.18f, 7, 4, Palette::SKIN);
        b.Box({0, 1.76f, 0}, {0.38f, 0.1f, 0.38f}, band);
        b.Box({0.08f, 1.64f, 0.17f}, {0.1f, 0.08f, 0.02f}, IRON);
    });
}

std::shared_ptr<Mesh> Anchor() {
    return CachedProp("pirate-anchor", [](MeshBuilder& b) {
        b.Box({0, 0.9f, 0}, {0.16f, 1.5f, 0.16f}, IRON);
        b.Box({0, 1.45f, 0}, {0.8f, 0.14f, 0.16f}, IRON);
        b.Box({0, 0.2f, 0}, {1.3f, 0.16f, 0.16f}, IRON);
        // The upturned ends overlap the bottom bar, from y 0.2 to 0.6, near its tips at 0.65.
        for (float x : {-0.62f, 0.62f})
            b.Box({x, 0.4f, 0}, {0.14f, 0.4f, 0.16f}, IRON);
        b.Ring({0, 1.7f, 0}, 0.08f, 0.18f, 0.08f, 8, IRON);
    });
}

std::shared_ptr<Mesh> Cannon() {
    return CachedProp("pirate-cannon", [](MeshBuilder& b) {
        b.Box({0, 0.35f, -0.2f}, {1.0f, 0.3f, 1.6f}, PLANK);
        // Each wheel's centre is as high as its radius, 0.35 in front and 0.3 behind, so both
        // pairs touch the ground.
        b.Wheel({-0.55f, 0.35f, 0.3f}, 0.35f, 0.16f, 10, PLANK_DARK);
        b.Wheel({0.55f, 0.35f, 0.3f}, 0.35f, 0.16f, 10, PLANK_DARK);
        b.Wheel({-0.55f, 0.3f, -0.7f}, 0.3f, 0.16f, 10, PLANK_DARK);
        b.Wheel({0.55f, 0.3f, -0.7f}, 0.3f, 0.16f, 10, PLANK_DARK);
        // The barrel points forward, slightly raised.
        MeshBuilder barrel;
        // Modelled standing up, muzzle on top, since Frustum grows along Y; the matrix below lays
        // it down.
        barrel.Frustum({0, 0, 0}, 0.32f, 0.22f, 2.0f, 10, IRON);
        barrel.Ring({0, 2.0f, 0}, 0.14f, 0.26f, 0.1f, 10, IRON);
        // The turn acts first, about the breech at the origin, then the move. 80 degrees about X
        // takes up towards +Z and leaves 10 degrees of rise, so the 2.0 long barrel ends near y
        // 1.1, z 1.07.
        Matrix4x4 m = glm::translate(Matrix4x4(1.0f), Vector3{0, 0.75f, -0.9f}) *
                      glm::rotate(Matrix4x4(1.0f), glm::radians(80.0f), Vector3{1, 0, 0});
        b.Append(barrel, m);
    });
}

std::shared_ptr<Mesh> Rowboat(int variant) {
    return CachedProp("pirate-rowboat" + std::to_string(variant % 3), [variant](MeshBuilder& b) {
        Color hull = Palette::Pick(HULLS, variant);
        b.Box({0, 0.3f, 0}, {1.5f, 0.5f, 3.4f}, hull);
        b.Cone({0, 0.3f, 1.7f}, 0.75f, 0.0f, 4, hull);
        // A narrower block, 1.1 against 1.5, that overlaps the hull's front end at z 1.7 and steps
        // it in towards the bow.
        b.Box({0, 0.3f, 1.9f}, {1.1f, 0.5f, 0.6f}, hull);
        b.Box({0, 0.6f, 0}, {1.6f, 0.12f, 3.5f}, PLANK_DARK);
        b.Box({0, 0.5f, 0.5f}, {1.4f, 0.08f, 0.35f}, PLANK);
        b.Box({0, 0.5f, -0.8f}, {1.4f, 0.08f, 0.35f}, PLANK);
        b.Box({0.9f, 0.7f, 0}, {0.08f, 0.08f, 2.4f}, PLANK);
    });
}

std::shared_ptr<Mesh> Palm(int variant) {
    return CachedProp("pirate-palm" + std::to_string(variant % 3), [variant](MeshBuilder& b) {
        float lean = 0.25f + 0.15f * (variant % 3);
        float height = 5.6f + 0.4f * (variant % 2);
        // A curved trunk of tilted pieces, each starting where the last one ends, up into the crown.
        auto trunk = [&](float t) { return Vector3{lean * 2.0f * t * t, height * t, 0.0f}; };
        constexpr int PIECES = 4;
        for (int i = 0; i < PIECES; i++) {
            // Neighbouring pieces work out their shared end from the same t, so they meet exactly.
            // As x grows with t squared, the trunk starts upright and leans more towards the top:
            // with lean 0.25 it is 0.125 out at half height and 0.5 at the crown.
            float t0 = static_cast<float>(i) / PIECES, t1 = static_cast<float>(i + 1) / PIECES;
            // Each piece starts wider than the last one ended is deep in the taper: radii go 0.28
            // to 0.26, then 0.24 to 0.22, so the trunk narrows in small steps like rings.
            Tilted(b, trunk(t0), trunk(t1), 0.28f - 0.04f * i, 0.26f - 0.04f * i,
                   Palette::Shade(Palette::TRUNK, 1.0f + 0.05f * i));
        }
        Vector3 top = trunk(1.0f);
        // Covers the open joint between the last trunk piece and the roots of the fronds.
        b.Sphere(top, 0.42f, 7, 4, Palette::LEAF_DARK);
        // Fronds grow out of the crown and droop, each one blade of joined pieces.
        for (int k = 0; k < 7; k++) {
            float a = glm::radians(360.0f / 7.0f * k + 17.0f * variant);
            // Odd fronds are 2.3 long and even ones 2.1, in another green, so the crown does not
            // look like a regular star.
            Frond(b, top + Vector3{0, 0.15f, 0}, Vector3{std::cos(a), 0.0f, std::sin(a)}, 2.1f + 0.2f * (k % 2),
                  k % 2 ? Palette::LEAF : Palette::LEAF_LIGHT);
        }
        for (int k = 0; k < 3; k++) {
            // Coconuts at 30, 150 and 270 degrees, tucked 0.35 below the top of the trunk.
            float a = glm::radians(120.0f * k + 30.0f);
            b.Sphere(top + Vector3{0.3f * std::cos(a), -0.35f, 0.3f * std::sin(a)}, 0.17f, 5, 3, Colors::Hex(0x7a5a2a));
        }
    });
}

std::shared_ptr<Mesh> Hut(int variant) {
    return CachedProp("pirate-hut" + std::to_string(variant % 3), [variant](MeshBuilder& b) {
        Color walls = variant % 3 == 0 ? PLANK : variant % 3 == 1 ? Colors::Hex(0xd8c08a) : Colors::Hex(0xb58a5a);
        // Four stilts, 0.6 tall, meet the underside of the floor slab; the walls start on its top
        // at 0.8.
        for (float x : {-1.9f, 1.9f})
            for (float z : {-1.9f, 1.9f})
                b.Cylinder({x, 0, z}, 0.15f, 0.6f, 6, PLANK_DARK);
        b.Box({0, 0.7f, 0}, {4.6f, 0.2f, 4.6f}, PLANK_DARK);
        b.Box({0, 1.9f, 0}, {3.8f, 2.2f, 3.8f}, walls);
        b.Box({0, 1.6f, 1.91f}, {1.0f, 1.6f, 0.04f}, PLANK_DARK);
        b.Box({1.2f, 2.2f, 1.91f}, {0.7f, 0.6f, 0.04f}, Palette::WINDOW);
        // The walls end at y 3.0, where the roof begins. Their corners are about 2.69 from the
        // middle, so the radius of 3.3 leaves eaves all round even at the flat sides of the
        // eight-sided cone.
        b.Cone({0, 3.0f, 0}, 3.3f, 2.2f, 8, THATCH);
    });
}

std::shared_ptr<Mesh> Tavern() {
    return CachedProp("pirate-tavern", [](MeshBuilder& b) {
        // The storeys stack at y 3.6 and 5.6. The upper one is 0.4 shallower, so its front is at z
        // 3.3 and its windows sit at 3.32, while those below sit at 3.52.
        b.Box({0, 1.8f, 0}, {8.5f, 3.6f, 7.0f}, Colors::Hex(0xe8d8b0));
        b.Box({0, 4.6f, 0}, {8.0f, 2.0f, 6.6f}, PLANK);
        b.Gable({0, 5.6f, 0}, {8.8f, 2.2f, 7.4f}, Colors::Hex(0x8a3a2a));
        b.Box({0, 1.3f, 3.52f}, {1.4f, 2.6f, 0.05f}, PLANK_DARK);
        for (float x : {-2.8f, 2.8f}) {
            b.Box({x, 2.0f, 3.52f}, {1.4f, 1.1f, 0.05f}, Palette::WINDOW_LIGHT);
            b.Box({x, 4.6f, 3.32f}, {1.2f, 0.9f, 0.05f}, Palette::WINDOW);
        }
        b.Box({0, 3.3f, 3.9f}, {2.4f, 0.8f, 0.12f}, PLANK_DARK);
        b.Box({0, 3.3f, 3.97f}, {1.6f, 0.4f, 0.02f}, GOLD);
        b.Box({3.4f, 7.0f, -1.8f}, {0.8f, 2.0f, 0.8f}, Colors::Hex(0x9a8a7a));
    });
}

std::shared_ptr<Mesh> Ship(int variant) {
    return CachedProp("pirate-ship" + std::to_string(variant % 3), [variant](MeshBuilder& b) {
        Color hull = Palette::Pick(HULLS, variant);
        Color trim = variant % 3 == 1 ? GOLD : Colors::Hex(0xe8d8b0);
        b.Frustum({0, 0, 0}, 1.6f, 2.7f, 2.6f, 8, hull);
        MeshBuilder body;
        body.Box({0, 1.6f, 0}, {5.0f, 2.4f, 12.0f}, hull);
        body.Box({0, 3.3f, -4.8f}, {5.0f, 1.6f, 3.0f}, hull);
        body.Cone({0, 1.0f, 6.0f}, 2.5f, 0.0f, 4, hull);
        // Lies on the hull's top at y 2.8 and is 0.1 larger each way, so it shows as a rim.
        body.Box({0, 2.9f, 0}, {5.1f, 0.2f, 12.1f}, trim);
        b.Append(body);
        b.Box({0, 2.85f, 6.8f}, {0.25f, 0.25f, 3.5f}, PLANK_DARK); // bowsprit
        for (float z : {-1.5f, 3.0f}) {
            // The mast behind the middle is the taller, 12 against 10; sails and spar are placed
            // as fractions of h, so they follow the mast's height.
            float h = z > 0 ? 10.0f : 12.0f;
            b.Cylinder({0, 2.8f, z}, 0.2f, h, 7, PLANK_DARK);
            b.Box({0, 2.8f + h * 0.55f, z}, {4.6f, h * 0.38f, 0.08f}, SAIL);
            b.Box({0, 2.8f + h * 0.85f, z}, {3.4f, h * 0.16f, 0.08f}, SAIL);
            // 0.36 is the mainsail's centre, 0.55, less half its height, 0.19, so the spar runs
            // along the sail's lower edge: y 7.12 on the tall mast.
            b.Box({0, 2.8f + h * 0.36f, z}, {4.8f, 0.16f, 0.16f}, PLANK_DARK);
        }
        b.Box({0.5f, 15.2f, -1.5f}, {1.0f, 0.6f, 0.04f}, Colors::Hex(0x111111));
        // Three gun ports a side, set at 2.52 to stand just proud of the hull's side at 2.5.
        for (float x : {-2.52f, 2.52f})
            for (float z : {-3.0f, 0.0f, 3.0f})
                b.Box({x, 2.1f, z}, {0.05f, 0.4f, 0.4f}, IRON);
    });
}

std::shared_ptr<Mesh> Lighthouse() {
    return CachedProp("pirate-lighthouse", [](MeshBuilder& b) {
        b.Cylinder({0, 0, 0}, 2.5f, 1.0f, 10, Colors::Hex(0x9a9a9a));
        // Four tiers of 3.0 from y 1 to 13, each starting at the radius where the last one ended:
        // 2.0 to 1.75, then 1.75 to 1.5, up to 1.0. Changing the count or height means moving the
        // lamp parts above.
        for (int i = 0; i < 4; i++)
            b.Frustum({0, 1.0f + 3.0f * i, 0}, 2.0f - 0.25f * i, 1.75f - 0.25f * i, 3.0f, 10,
                      i % 2 ? Palette::RED : Palette::WHITE);
        // Wider than both the tower top and the lamp, so it juts out as a gallery; the lamp stands
        // on it at 13.3 and the roof on the lamp at 15.1.
        b.Cylinder({0, 13.0f, 0}, 1.6f, 0.3f, 10, IRON);
        b.Cylinder({0, 13.3f, 0}, 1.0f, 1.8f, 10, Colors::Hex(0xfff2a8));
        b.Cone({0, 15.1f, 0}, 1.3f, 1.6f, 10, Palette::RED);
    });
}

namespace {
// Shared by the body and the arms, so both get the same shirt when built with the same variant.
Color PirateShirt(int variant) {
    return variant % 2 ? Palette::WHITE : Colors::Hex(0x2f3f6a);
}
constexpr Color BREECHES = Colors::Hex(0x4a3a2a);
} // namespace

std::shared_ptr<Mesh> PirateBody(int variant) {
    return CachedProp("pirate-body" + std::to_string(variant % 8), [variant](MeshBuilder& b) {
        // Bottom at y 0.8, so the hips overlap the top of legs hung at 0.84 and hide the joint as
        // they swing.
        b.Box({0, 0.86f, 0}, {0.42f, 0.12f, 0.24f}, BREECHES); // hips
        b.Box({0, 1.12f, 0}, {0.48f, 0.6f, 0.3f}, PirateShirt(variant));
        b.Box({0, 0.9f, 0}, {0.5f, 0.1f, 0.32f}, Colors::Hex(0x2b2118)); // belt
        b.Box({0, 0.9f, 0.17f}, {0.12f, 0.1f, 0.02f}, GOLD);
        // The neck bridges the shirt's top at 1.42 and the head, reaching into both.
        b.Box({0, 1.43f, 0}, {0.12f, 0.08f, 0.12f}, Palette::SKIN);
        b.Sphere({0, 1.6f, 0}, 0.18f, 7, 4, Palette::SKIN);
        b.Box({0, 1.74f, 0}, {0.38f, 0.1f, 0.38f}, Palette::Pick(BANDANAS, variant));
        b.Box({0.08f, 1.62f, 0.17f}, {0.1f, 0.08f, 0.02f}, IRON); // the eye patch
    });
}

// The origin is the hip. Both forms reach down to -0.84, so a leg hung at y 0.84 stands on the
// ground whichever form the variant picks.
std::shared_ptr<Mesh> PirateLeg(int variant) {
    return CachedProp("pirate-leg" + std::to_string(variant % 3), [variant](MeshBuilder& b) {
        // A wooden leg on every third pirate.
        if (variant % 3 == 0) {
            b.Box({0, -0.2f, 0}, {0.17f, 0.4f, 0.2f}, BREECHES);
            b.Cylinder({0, -0.84f, 0}, 0.06f, 0.44f, 6, PLANK);
        } else {
            // The trouser leg ends at -0.74 inside the boot, which starts at -0.72 and reaches
            // further forward than back.
            b.Box({0, -0.37f, 0}, {0.17f, 0.74f, 0.2f}, BREECHES);
            b.Box({0, -0.78f, 0.03f}, {0.16f, 0.12f, 0.26f}, Colors::Hex(0x1f1a16));
        }
    });
}

// The origin is the shoulder, with the sleeve hanging from it. The key's modulo of 8 covers both
// choices inside, which repeat every 2 and every 4 variants.
std::shared_ptr<Mesh> PirateArm(int variant) {
    return CachedProp("pirate-arm" + std::to_string(variant % 8), [variant](MeshBuilder& b) {
        b.Box({0, -0.27f, 0}, {0.12f, 0.55f, 0.14f}, PirateShirt(variant));
        // A hook instead of a hand on every fourth.
        if (variant % 4 == 1)
            b.Box({0, -0.62f, 0.03f}, {0.04f, 0.14f, 0.1f}, IRON);
        else
            b.Box({0, -0.59f, 0}, {0.1f, 0.1f, 0.1f}, Palette::SKIN);
    });
}

std::shared_ptr<Mesh> Cart(int variant) {
    return CachedProp("pirate-cart" + std::to_string(variant % 3), [variant](MeshBuilder& b) {
        // A mule in front, facing +Z, pulling a two-wheeled cart of cargo.
        Color mule = variant % 3 == 2 ? Colors::Hex(0x5a4a3a) : Colors::Hex(0x8a7a6a);
        // The legs end at y 0.7, where the belly of the body box begins.
        for (float x : {-0.2f, 0.2f})
            for (float z : {1.0f, 1.9f})
                b.Box({x, 0.35f, z}, {0.14f, 0.7f, 0.14f}, mule);
        b.Box({0, 0.95f, 1.45f}, {0.5f, 0.5f, 1.2f}, mule);
        b.Box({0, 1.3f, 2.15f}, {0.3f, 0.5f, 0.3f}, mule);
        b.Box({0, 1.4f, 2.4f}, {0.26f, 0.26f, 0.4f}, mule);
        for (float x : {-0.1f, 0.1f})
            b.Box({x, 1.7f, 2.15f}, {0.06f, 0.3f, 0.08f}, mule);
        // They run from the cart's front edge at z 0 to 1.1, overlapping the mule's body, which
        // starts at 0.85.
        for (float x : {-0.35f, 0.35f})
            b.Box({x, 0.75f, 0.55f}, {0.06f, 0.06f, 1.1f}, PLANK_DARK); // the shafts
        b.Box({0, 0.75f, -0.9f}, {1.3f, 0.12f, 1.8f}, PLANK);
        for (float x : {-0.62f, 0.62f}) {
            b.Box({x, 1.0f, -0.9f}, {0.06f, 0.4f, 1.8f}, PLANK_DARK);
            // The factor moves the wheels from 0.62 to about 0.69, outside the side boards; centre
            // height equals radius, so they rest on the ground.
            b.Wheel({x * 1.12f, 0.45f, -0.9f}, 0.45f, 0.1f, 10, PLANK_DARK);
        }
        // Variant 0 carries two barrels, the others boxes; both loads stand on the cart floor's
        // top at about 0.81.
        if (variant % 3 == 0) {
            for (float x : {-0.3f, 0.3f})
                b.Frustum({x, 0.81f, -0.9f}, 0.25f, 0.28f, 0.6f, 10, PLANK);
        } else {
            b.Box({0, 1.16f, -1.1f}, {0.7f, 0.7f, 0.7f}, Colors::Hex(0xb8864f));
            b.Box({0.2f, 1.0f, -0.4f}, {0.4f, 0.4f, 0.4f}, GOLD);
        }
    });
}

std::shared_ptr<Mesh> Fern(int variant) {
    return CachedProp("pirate-fern" + std::to_string(variant % 3), [variant](MeshBuilder& b) {
        for (int k = 0; k < 5; k++) {
            float a = glm::radians(72.0f * k + 25.0f * variant);
            // The same blade as the palm's, only shorter: 0.9, 1.05 or 1.2 long.
            Frond(b, {0, 0.1f, 0}, {std::cos(a), 0.0f, std::sin(a)}, 0.9f + 0.15f * (variant % 3),
                  k % 2 ? Palette::LEAF_DARK : Palette::LEAF);
        }
        b.Sphere({0, 0.15f, 0}, 0.18f, 5, 3, Palette::LEAF_DARK);
    });
}

std::shared_ptr<Mesh> Rock(int variant) {
    return CachedProp("pirate-rock" + std::to_string(variant % 3), [variant](MeshBuilder& b) {
        Color stone = Palette::Shade(Colors::Hex(0x9a938a), 0.9f + 0.08f * (variant % 3));
        // The radius exceeds the centre's height of 0.35, so the stone is partly sunk in the
        // ground, and larger variants sink deeper as well as rising higher.
        b.Sphere({0, 0.35f, 0}, 0.6f + 0.15f * (variant % 3), 6, 3, stone);
        b.Sphere({0.45f, 0.2f, 0.2f}, 0.35f, 5, 3, Palette::Shade(stone, 0.85f));
    });
}

std::shared_ptr<Mesh> Torch() {
    return CachedProp("pirate-torch", [](MeshBuilder& b) {
        b.Cylinder({0, 0, 0}, 0.07f, 1.6f, 6, PLANK_DARK);
        // Opens from 0.1 to 0.16, the flame's own base radius, so the cone sits flush on the rim
        // at y 1.8.
        b.Frustum({0, 1.6f, 0}, 0.1f, 0.16f, 0.2f, 6, IRON);
        b.Cone({0, 1.8f, 0}, 0.16f, 0.4f, 6, Colors::Hex(0xff9a2f));
    });
}

} // namespace PirateProps
