/*
 * Builds the future city's props from coloured primitives. A method joins its own name and, where
 * it takes one, the variant's remainder into a cache key, then hands CachedProp a lambda that
 * fills the MeshBuilder it receives. Equal keys mean one shared mesh, so the modulus sets how many
 * looks a prop can have and must grow when a look is added. Boxes and spheres are placed by their
 * centre, the other primitives by their base, which is why heights below are stacked by adding.
 */
#include "content/kit/ScifiProps.h"

#include "content/kit/Palette.h"
#include "content/kit/PropCache.h"

#include <cmath>
#include <string>

namespace {
constexpr Color HULL = Colors::Hex(0xe6ebf2);
constexpr Color STEEL = Colors::Hex(0x8a94a6);
constexpr Color DARK = Colors::Hex(0x262a38);
constexpr Color GLASS = Colors::Hex(0x8fe3ff);
// Order matters: fixed props take entries 0 and 1 directly, so reordering recolours the beacon,
// bus, pyramid and drone eye. Indices past the end also reach Pick, as when HoverCar passes
// variant 5 for these five colours.
constexpr Color NEONS[] = {Colors::Hex(0xff3fd1), Colors::Hex(0x3ff2ff), Colors::Hex(0x9dff3f), Colors::Hex(0xffb03f),
                           Colors::Hex(0x8f5bff)};
constexpr Color PAINTS[] = {Colors::Hex(0xf2f4f8), Colors::Hex(0x4f6bff), Colors::Hex(0xff4f7a),
                            Colors::Hex(0x2fd6b0), Colors::Hex(0xffd23f), Colors::Hex(0x30343f)};
} // namespace

namespace ScifiProps {

std::shared_ptr<Mesh> Cell(int variant) {
    return CachedProp("scifi-cell" + std::to_string(variant % 3), [variant](MeshBuilder& b) {
        Color glow = Palette::Pick(NEONS, variant);
        b.Cylinder({0, 0, 0}, 0.25f, 0.12f, 8, DARK);
        // The glowing core starts on the lower cap at 0.12 and ends at 0.12 + 0.62 = 0.74, where
        // the upper cap begins.
        b.Cylinder({0, 0.12f, 0}, 0.18f, 0.62f, 8, glow);
        b.Cylinder({0, 0.74f, 0}, 0.25f, 0.14f, 8, DARK);
    });
}

std::shared_ptr<Mesh> Drone(int variant) {
    return CachedProp("scifi-drone" + std::to_string(variant % 2), [variant](MeshBuilder& b) {
        b.Cylinder({0, 0, 0}, 0.1f, 0.4f, 6, STEEL);
        b.Box({0, 0.55f, 0}, {0.5f, 0.22f, 0.5f}, variant % 2 ? Palette::Pick(PAINTS, 2) : HULL);
        for (float x : {-0.38f, 0.38f})
            for (float z : {-0.38f, 0.38f}) {
                // Scaling the corner by 0.6 puts the arm's middle at 0.228, so its 0.3 length runs
                // from 0.078, inside the body, out to 0.378 beneath the rotor.
                b.Box({x * 0.6f, 0.6f, z * 0.6f}, {0.3f, 0.06f, 0.06f}, DARK);
                b.Cylinder({x, 0.64f, z}, 0.18f, 0.04f, 8, STEEL);
            }
        b.Sphere({0, 0.45f, 0.2f}, 0.08f, 5, 3, NEONS[1]);
    });
}

std::shared_ptr<Mesh> Robot(int variant) {
    return CachedProp("scifi-robot" + std::to_string(variant % 4), [variant](MeshBuilder& b) {
        Color body = Palette::Pick(PAINTS, variant);
        Color eye = Palette::Pick(NEONS, variant + 1);
        for (float x : {-0.16f, 0.16f})
            b.Box({x, 0.4f, 0}, {0.18f, 0.8f, 0.22f}, STEEL);
        b.Box({0, 1.15f, 0}, {0.62f, 0.72f, 0.4f}, body);
        // The panel is centred at 0.21 and 0.02 thick, so its back lies on the torso's front face
        // at 0.2 and its front stands clear of it.
        b.Box({0, 1.15f, 0.21f}, {0.3f, 0.2f, 0.02f}, eye);
        for (float x : {-0.4f, 0.4f})
            b.Box({x, 1.1f, 0}, {0.14f, 0.6f, 0.16f}, STEEL);
        b.Box({0, 1.7f, 0}, {0.42f, 0.34f, 0.36f}, body);
        b.Box({0, 1.72f, 0.19f}, {0.32f, 0.08f, 0.02f}, eye);
        b.Cylinder({0, 1.87f, 0}, 0.03f, 0.25f, 5, STEEL);
    });
}

std::shared_ptr<Mesh> Beacon() {
    return CachedProp("scifi-beacon", [](MeshBuilder& b) {
        b.Cylinder({0, 0, 0}, 0.22f, 0.3f, 8, DARK);
        b.Frustum({0, 0.3f, 0}, 0.1f, 0.06f, 4.0f, 6, STEEL);
        // The lamp reaches down to 4.21, below the pole's top at 4.3, so no gap shows between
        // them.
        b.Sphere({0, 4.45f, 0}, 0.24f, 7, 4, NEONS[1]);
    });
}

std::shared_ptr<Mesh> CrystalTree(int variant) {
    return CachedProp("scifi-tree" + std::to_string(variant % 3), [variant](MeshBuilder& b) {
        // These cases must cover the same remainders as the key's modulus, or two looks would
        // share a colour.
        Color leaf = variant % 3 == 0   ? Colors::Hex(0x5fffc8)
                     : variant % 3 == 1 ? Colors::Hex(0xc88fff)
                                        : Colors::Hex(0x7fd0ff);
        b.Cylinder({0, 0, 0}, 0.55f, 0.3f, 6, DARK);
        b.Frustum({0, 0.3f, 0}, 0.14f, 0.08f, 1.5f, 5, STEEL);
        // Starts at 1.4, below the trunk's top at 1.8, so the crown swallows the trunk's end.
        b.Cone({0, 1.4f, 0}, 0.9f, 2.6f, 5, leaf);
        b.Cone({0.4f, 1.1f, 0.2f}, 0.4f, 1.2f, 4, Palette::Shade(leaf, 0.85f));
    });
}

std::shared_ptr<Mesh> NeonSign(int variant) {
    return CachedProp("scifi-sign" + std::to_string(variant % 5), [variant](MeshBuilder& b) {
        Color neon = Palette::Pick(NEONS, variant);
        for (float x : {-1.0f, 1.0f})
            b.Box({x, 1.0f, 0}, {0.14f, 2.0f, 0.14f}, STEEL);
        b.Box({0, 2.6f, 0}, {2.6f, 1.5f, 0.25f}, DARK);
        b.Box({0, 2.6f, 0.14f}, {2.3f, 0.18f, 0.02f}, neon);
        b.Box({0, 2.95f, 0.14f}, {1.6f, 0.14f, 0.02f}, neon);
        // The shortest line shifts with the variant: -0.4, -0.2 or 0 for remainders 0, 1 and 2. At
        // -0.4 it spans -1.0 to 0.2, still within the board's 1.3 half width.
        b.Box({-0.4f + 0.2f * (variant % 3), 2.25f, 0.14f}, {1.2f, 0.14f, 0.02f}, neon);
        b.Box({0, 3.38f, 0}, {2.6f, 0.06f, 0.3f}, neon);
    });
}

std::shared_ptr<Mesh> Antenna(int variant) {
    return CachedProp("scifi-antenna" + std::to_string(variant % 2), [variant](MeshBuilder& b) {
        b.Box({0, 0.2f, 0}, {1.4f, 0.4f, 1.4f}, DARK);
        b.Frustum({0, 0.4f, 0}, 0.25f, 0.1f, 5.0f, 6, STEEL);
        if (variant % 2 == 0) {
            // Modelled upright in its own builder because the dish and its feed rod must tilt
            // together.
            MeshBuilder dish;
            dish.Frustum({0, 0, 0}, 0.15f, 1.0f, 0.45f, 12, HULL);
            dish.Cylinder({0, 0.2f, 0}, 0.05f, 0.8f, 5, STEEL);
            // The right-hand matrix acts first: the dish tilts 50 degrees about its own base, its
            // opening turning from up towards +Z, and is then lifted to the mast's top. Swapping
            // the two would swing it away from the mast.
            b.Append(dish, glm::translate(Matrix4x4(1.0f), Vector3{0, 5.3f, 0.2f}) *
                               glm::rotate(Matrix4x4(1.0f), glm::radians(50.0f), Vector3{1, 0, 0}));
        } else {
            // Crossbars shorten as they climb: 1.6, 1.2 and 0.8 wide at heights 2.5, 3.7 and 4.9.
            for (int i = 0; i < 3; i++)
                b.Box({0, 2.5f + 1.2f * i, 0}, {1.6f - 0.4f * i, 0.08f, 0.08f}, STEEL);
            b.Sphere({0, 5.6f, 0}, 0.22f, 6, 3, Colors::Hex(0xff3f3f));
        }
    });
}

std::shared_ptr<Mesh> HoverCar(int variant) {
    return CachedProp("scifi-car" + std::to_string(variant % 6), [variant](MeshBuilder& b) {
        Color paint = Palette::Pick(PAINTS, variant);
        Color glow = Palette::Pick(NEONS, variant);
        for (float z : {-1.3f, 1.3f})
            b.Cylinder({0, 0, z}, 0.55f, 0.25f, 10, glow);
        // The underside is at 0.45 and the pads end at 0.25; that 0.2 gap makes the car seem to
        // float.
        b.Box({0, 0.7f, 0}, {1.9f, 0.5f, 4.3f}, paint);
        b.Cone({0, 0.45f, 2.15f}, 0.95f, 0.5f, 4, paint);
        b.Sphere({0, 1.1f, -0.2f}, 0.85f, 8, 4, GLASS);
        // Wider than the body but shorter, so the light shows as a line along the flanks and stays
        // hidden at nose and tail.
        b.Box({0, 0.7f, 0}, {1.95f, 0.08f, 4.2f}, glow);
    });
}

std::shared_ptr<Mesh> HoverBus() {
    return CachedProp("scifi-bus", [](MeshBuilder& b) {
        for (float z : {-3.2f, 0.0f, 3.2f})
            b.Cylinder({0, 0, z}, 0.7f, 0.3f, 10, NEONS[1]);
        b.Box({0, 1.7f, 0}, {2.7f, 2.4f, 9.2f}, HULL);
        // Stands 0.02 out from each side but is shorter than the hull, which leaves the bus's ends
        // solid.
        b.Box({0, 2.1f, 0}, {2.74f, 0.8f, 8.6f}, GLASS);
        b.Box({0, 1.0f, 0}, {2.76f, 0.12f, 9.3f}, NEONS[0]);
        b.Frustum({0, 2.9f, 0}, 1.2f, 0.6f, 0.3f, 8, STEEL);
    });
}

std::shared_ptr<Mesh> Dome(int variant) {
    return CachedProp("scifi-dome" + std::to_string(variant % 3), [variant](MeshBuilder& b) {
        Color base = variant % 3 == 0 ? HULL : Palette::Pick(PAINTS, variant + 2);
        b.Cylinder({0, 0, 0}, 4.5f, 1.2f, 16, base);
        b.Ring({0, 1.2f, 0}, 3.8f, 4.4f, 0.2f, 16, Palette::Pick(NEONS, variant));
        // The upper half of a sphere of glass.
        MeshBuilder glass;
        glass.Sphere({0, 0, 0}, 3.9f, 14, 8, GLASS);
        // Stretches first, then lifts, so the centre lands exactly on the base's top at 1.2 and
        // the dome peaks at 1.2 + 3.9 * 1.1 = 5.49. The lower half is out of sight within the
        // wider base and under the ground.
        b.Append(glass, glm::translate(Matrix4x4(1.0f), Vector3{0, 1.2f, 0}) *
                            glm::scale(Matrix4x4(1.0f), Vector3{1.0f, 1.1f, 1.0f}));
        b.Box({0, 0.9f, 4.4f}, {1.6f, 1.8f, 0.3f}, DARK);
    });
}

std::shared_ptr<Mesh> SkyTower(int variant) {
    return CachedProp("scifi-tower" + std::to_string(variant % 4), [variant](MeshBuilder& b) {
        // Gives 24, 31, 38 or 45. Even variants are the round towers and odd ones the slab towers,
        // so the key needs all four remainders to tell both height and style apart.
        float height = 24.0f + 7.0f * (variant % 4);
        Color neon = Palette::Pick(NEONS, variant);
        b.Box({0, 1.0f, 0}, {10.0f, 2.0f, 10.0f}, DARK);
        if (variant % 2 == 0) {
            // A tapering round tower with rings of light.
            b.Frustum({0, 2.0f, 0}, 4.2f, 2.6f, height - 4.0f, 12, HULL);
            for (float y = 5.0f; y < height - 3.0f; y += 4.0f)
                b.Ring({0, y, 0}, 3.0f, 4.3f - (y / height) * 1.6f, 0.3f, 12, neon);
            // The shaft ends at 2 + (height - 4) = height - 2 with radius 2.6; the cap takes up
            // both values and closes at height, where the mast starts.
            b.Cone({0, height - 2.0f, 0}, 2.6f, 2.0f, 12, GLASS);
        } else {
            // Stacked, twisting slabs.
            for (float y = 2.0f; y < height - 1.0f; y += 3.0f)
                b.Box({0, y + 1.4f, 0}, {8.0f - y * 0.08f, 2.8f, 8.0f - y * 0.08f}, y * 7.0f, GLASS);
            // Floor plates for the slabs above. Start, step, taper and turn must match the glass
            // loop: each storey turns 21 further and narrows by 0.24, and the plate's extra 0.4
            // leaves a lip of 0.2 all round.
            for (float y = 2.0f; y < height - 1.0f; y += 3.0f)
                b.Box({0, y + 0.05f, 0}, {8.4f - y * 0.08f, 0.3f, 8.4f - y * 0.08f}, y * 7.0f, HULL);
        }
        b.Cylinder({0, height, 0}, 0.1f, 2.0f, 5, STEEL);
        b.Sphere({0, height + 2.0f, 0}, 0.3f, 6, 3, neon);
    });
}

std::shared_ptr<Mesh> Pyramid() {
    return CachedProp("scifi-pyramid", [](MeshBuilder& b) {
        b.Box({0, 0.5f, 0}, {12.0f, 1.0f, 12.0f}, DARK);
        // Four sides turn the frustum into a pyramid; its blunt tip at 11 is hidden in the sphere,
        // which reaches down to 10.7.
        b.Frustum({0, 1.0f, 0}, 8.0f, 0.5f, 10.0f, 4, GLASS);
        b.Sphere({0, 11.5f, 0}, 0.8f, 8, 4, NEONS[0]);
    });
}

std::shared_ptr<Mesh> RobotBody(int variant) {
    return CachedProp("scifi-robot-body" + std::to_string(variant % 4), [variant](MeshBuilder& b) {
        Color body = Palette::Pick(PAINTS, variant);
        Color eye = Palette::Pick(NEONS, variant + 1);
        // The body begins at 0.8, leaving the space below for the separately hung legs.
        b.Box({0, 0.87f, 0}, {0.42f, 0.14f, 0.26f}, STEEL); // hips
        b.Box({0, 1.13f, 0}, {0.5f, 0.56f, 0.38f}, body);
        b.Box({0, 1.13f, 0.2f}, {0.28f, 0.18f, 0.02f}, eye);
        b.Box({0, 1.45f, 0}, {0.14f, 0.1f, 0.14f}, STEEL);
        b.Box({0, 1.64f, 0}, {0.42f, 0.32f, 0.36f}, body);
        b.Box({0, 1.66f, 0.19f}, {0.32f, 0.08f, 0.02f}, eye);
        b.Cylinder({0, 1.8f, 0}, 0.03f, 0.22f, 5, STEEL);
        b.Sphere({0, 2.04f, 0}, 0.05f, 5, 3, eye);
    });
}

std::shared_ptr<Mesh> RobotLeg(int variant) {
    // Legs carry no paint, so two meshes serve the four bodies.
    return CachedProp("scifi-robot-leg" + std::to_string(variant % 2), [variant](MeshBuilder& b) {
        b.Box({0, -0.38f, 0}, {0.17f, 0.74f, 0.2f}, STEEL);
        b.Box({0, -0.36f, 0.11f}, {0.1f, 0.12f, 0.02f}, Palette::Pick(NEONS, variant));
        // The sole lies at -0.84, matching Props::PERSON_HIP_HEIGHT, so a leg hung from that
        // height just meets the ground.
        b.Box({0, -0.79f, 0.04f}, {0.2f, 0.1f, 0.3f}, DARK);
    });
}

std::shared_ptr<Mesh> RobotArm(int variant) {
    return CachedProp("scifi-robot-arm" + std::to_string(variant % 4), [variant](MeshBuilder& b) {
        b.Box({0, -0.26f, 0}, {0.13f, 0.52f, 0.16f}, STEEL);
        // Takes the same paint index as RobotBody, so passing both the same variant gives matching
        // shoulders and trunk.
        b.Box({0, -0.02f, 0}, {0.18f, 0.14f, 0.18f}, Palette::Pick(PAINTS, variant));
        for (float z : {-0.05f, 0.05f})
            b.Box({0, -0.58f, z}, {0.05f, 0.12f, 0.04f}, DARK); // the claw
    });
}

std::shared_ptr<Mesh> CargoPod(int variant) {
    return CachedProp("scifi-pod" + std::to_string(variant % 3), [variant](MeshBuilder& b) {
        Color paint = Palette::Pick(PAINTS, variant + 1);
        b.Box({0, 0.55f, 0}, {1.3f, 1.1f, 1.3f}, paint);
        // Slightly wider than the pod, the band stands out by 0.02 on all four sides.
        b.Box({0, 0.55f, 0}, {1.34f, 0.14f, 1.34f}, Palette::Pick(NEONS, variant));
        b.Box({0, 1.12f, 0}, {1.0f, 0.06f, 1.0f}, DARK);
    });
}

std::shared_ptr<Mesh> Planter(int variant) {
    return CachedProp("scifi-planter" + std::to_string(variant % 3), [variant](MeshBuilder& b) {
        b.Cylinder({0, 0, 0}, 0.7f, 0.5f, 8, HULL);
        b.Ring({0, 0.5f, 0}, 0.55f, 0.72f, 0.06f, 8, Palette::Pick(NEONS, variant));
        Color leaf = variant % 3 == 0 ? Colors::Hex(0x5fffc8) : variant % 3 == 1 ? Colors::Hex(0xc88fff) : GLASS;
        // The radius of 0.5 stays inside the glowing rim's 0.55, so the shrub rises from within
        // the tub.
        b.Cone({0, 0.5f, 0}, 0.5f, 1.3f, 5, leaf);
    });
}

} // namespace ScifiProps
