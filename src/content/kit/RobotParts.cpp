/*
 * Models the robot's parts as separate cached meshes, so that each can be turned about its own
 * origin. Heights inside a part are measured from there: limbs hang down into negative y, while
 * body and head build up. Keys are fixed strings, as there are no variants. The balls at elbow and
 * knee overlap the boxes they link, which keeps a rigid limb looking joined.
 */
#include "content/kit/RobotParts.h"

#include "content/kit/Palette.h"
#include "content/kit/PropCache.h"

namespace {
constexpr Color PLATE = Colors::Hex(0xeeeeee);
constexpr Color PLATE_DARK = Colors::Hex(0xb4b4b4);
constexpr Color JOINT = Palette::METAL_DARK;
constexpr Color CORE = Colors::Hex(0xffd84a);
constexpr Color VISOR = Colors::Hex(0x4ae8ff);
} // namespace

namespace RobotParts {

std::shared_ptr<Mesh> Body() {
    return CachedProp("robot-body", [](MeshBuilder& b) {
        b.Box({0, 0.9f, 0}, {7.0f, 1.8f, 4.6f}, JOINT);
        b.Frustum({0, 1.8f, 0}, 3.2f, 4.4f, 2.2f, 8, PLATE_DARK);
        b.Box({0, 7.2f, 0}, {9.6f, 7.6f, 6.0f}, PLATE);
        b.Box({0, 7.4f, 3.05f}, {6.0f, 4.6f, 0.3f}, PLATE_DARK);
        // Centred on the front face of the chest plate, 3.05 + 0.15 = 3.2, so half of the ball
        // shows.
        b.Sphere({0, 7.6f, 3.2f}, 1.2f, 10, 6, CORE);
        for (float x : {-5.6f, 5.6f})
            b.Box({x, 10.4f, 0}, {3.0f, 2.2f, 4.4f}, PLATE_DARK);
        b.Cylinder({0, 11.0f, 0}, 1.2f, 0.6f, 8, JOINT);
    });
}

std::shared_ptr<Mesh> Head() {
    return CachedProp("robot-head", [](MeshBuilder& b) {
        b.Box({0, 1.9f, 0}, {4.2f, 3.6f, 4.2f}, PLATE);
        b.Box({0, 2.3f, 2.15f}, {3.4f, 1.0f, 0.25f}, VISOR);
        b.Box({0, 0.9f, 2.15f}, {2.4f, 0.5f, 0.2f}, JOINT);
        b.Cylinder({1.4f, 3.7f, 0}, 0.15f, 1.8f, 6, JOINT);
        b.Sphere({1.4f, 5.6f, 0}, 0.35f, 8, 4, Palette::RED);
    });
}

std::shared_ptr<Mesh> Arm() {
    return CachedProp("robot-arm", [](MeshBuilder& b) {
        b.Sphere({0, 0, 0}, 1.4f, 8, 5, JOINT);
        b.Box({0, -2.8f, 0}, {2.2f, 4.6f, 2.2f}, PLATE_DARK);
        b.Sphere({0, -5.3f, 0}, 1.1f, 8, 5, JOINT);
        b.Box({0, -7.6f, 0}, {2.7f, 4.4f, 2.7f}, PLATE);
        b.Box({0, -10.2f, 0.2f}, {2.2f, 1.6f, 2.4f}, JOINT);
    });
}

std::shared_ptr<Mesh> Leg() {
    return CachedProp("robot-leg", [](MeshBuilder& b) {
        b.Sphere({0, 0, 0}, 1.5f, 8, 5, JOINT);
        b.Box({0, -3.0f, 0}, {2.8f, 5.6f, 3.0f}, PLATE);
        b.Sphere({0, -6.1f, 0.2f}, 1.3f, 8, 5, JOINT);
        b.Box({0, -8.8f, 0}, {2.4f, 4.8f, 2.6f}, PLATE_DARK);
        // The sole is at -11.4 - 0.6 = -12, so a straight leg needs its hip 12 above the ground.
        b.Box({0, -11.4f, 0.9f}, {3.2f, 1.2f, 5.0f}, JOINT);
    });
}

std::shared_ptr<Mesh> Sword() {
    return CachedProp("robot-sword", [](MeshBuilder& b) {
        // The grip is centred on the origin, so the sword turns about the middle of its handle;
        // the blade points along +Z and ends at 13.1.
        b.Box({0, 0, 0}, {0.7f, 0.7f, 2.0f}, Palette::DOOR);
        b.Box({0, 0, 1.2f}, {3.0f, 0.5f, 0.5f}, Palette::YELLOW);
        b.Box({0, 0, 7.3f}, {0.9f, 0.25f, 11.6f}, Colors::Hex(0xdfe8f0));
    });
}

} // namespace RobotParts
