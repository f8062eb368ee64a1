/*
 * Builds low-poly people from boxes and a sphere, either whole or split into body, leg and arm for
 * a jointed figure. CachedProp runs a build lambda once per key, so the first call for a key fixes
 * the colours. Shirt and Trousers give the parts matching colours for the same variant. Person
 * works its colours out by the same formulas, so change both places together.
 */
#include "content/kit/Palette.h"
#include "content/kit/PropCache.h"
#include "content/kit/Props.h"

#include <string>

namespace Props {

std::shared_ptr<Mesh> Person(int variant) {
    // 12 is a multiple of both 3 and 4, so the trouser and hair rules repeat exactly with the key,
    // for example for variants 1 and 13.
    return CachedProp("person" + std::to_string(variant % 12), [variant](MeshBuilder& b) {
        Color shirt = Palette::Pick(Palette::CLOTHES, variant);
        Color trousers = variant % 3 == 0 ? Colors::Hex(0x2f3f6a) : Colors::Hex(0x4a4f5c);
        Color hair = variant % 4 == 0 ? Colors::Hex(0xe0b050) : Colors::Hex(0x4a3324);
        for (float x : {-0.11f, 0.11f}) {
            b.Box({x, 0.06f, 0.03f}, {0.16f, 0.12f, 0.26f}, Colors::Hex(0x2b2d33));
            b.Box({x, 0.47f, 0}, {0.17f, 0.74f, 0.2f}, trousers);
        }
        b.Box({0, 1.1f, 0}, {0.46f, 0.6f, 0.28f}, shirt);
        for (float x : {-0.29f, 0.29f}) {
            b.Box({x, 1.1f, 0}, {0.11f, 0.55f, 0.14f}, shirt);
            b.Box({x, 0.78f, 0}, {0.1f, 0.1f, 0.1f}, Palette::SKIN);
        }
        b.Box({0, 1.43f, 0}, {0.12f, 0.08f, 0.12f}, Palette::SKIN);
        b.Sphere({0, 1.58f, 0}, 0.17f, 7, 4, Palette::SKIN);
        b.Box({0, 1.7f, -0.03f}, {0.3f, 0.1f, 0.3f}, hair);
    });
}

namespace {
Color Shirt(int variant) {
    return Palette::Pick(Palette::CLOTHES, variant);
}
Color Trousers(int variant) {
    return variant % 3 == 0 ? Colors::Hex(0x2f3f6a) : Colors::Hex(0x4a4f5c);
}
} // namespace

std::shared_ptr<Mesh> PersonBody(int variant) {
    return CachedProp("personBody" + std::to_string(variant % 12), [variant](MeshBuilder& b) {
        Color hair = variant % 4 == 0 ? Colors::Hex(0xe0b050) : Colors::Hex(0x4a3324);
        b.Box({0, 0.86f, 0}, {0.4f, 0.12f, 0.22f}, Trousers(variant)); // hips
        b.Box({0, 1.1f, 0}, {0.46f, 0.6f, 0.28f}, Shirt(variant));
        b.Box({0, 1.43f, 0}, {0.12f, 0.08f, 0.12f}, Palette::SKIN);
        b.Sphere({0, 1.58f, 0}, 0.17f, 7, 4, Palette::SKIN);
        b.Box({0, 1.7f, -0.03f}, {0.3f, 0.1f, 0.3f}, hair);
    });
}

std::shared_ptr<Mesh> PersonLeg(int variant) {
    return CachedProp("personLeg" + std::to_string(variant % 12), [variant](MeshBuilder& b) {
        // The box's top is at the origin, so it swings from the hip. The sole below ends at -0.78
        // - 0.06 = -0.84, which a hip at PERSON_HIP_HEIGHT puts on the ground.
        b.Box({0, -0.37f, 0}, {0.17f, 0.74f, 0.2f}, Trousers(variant));
        b.Box({0, -0.78f, 0.03f}, {0.16f, 0.12f, 0.26f}, Colors::Hex(0x2b2d33));
    });
}

std::shared_ptr<Mesh> PersonArm(int variant) {
    return CachedProp("personArm" + std::to_string(variant % 12), [variant](MeshBuilder& b) {
        // Hung at PERSON_SHOULDER_HEIGHT, the centre is at 1.37 - 0.27 = 1.1, as in Person.
        b.Box({0, -0.27f, 0}, {0.11f, 0.55f, 0.14f}, Shirt(variant));
        b.Box({0, -0.59f, 0}, {0.1f, 0.1f, 0.1f}, Palette::SKIN);
    });
}

} // namespace Props
