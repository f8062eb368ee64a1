/*
 * Models a car, a truck and a bus from boxes, with the front towards +Z and the wheels added last
 * by a shared helper. Glass, lamps and stripes are boxes that stand slightly out of the body,
 * because faces in the same plane would flicker. The models are requested through CachedProp under
 * a string key.
 */
#include "content/kit/Palette.h"
#include "content/kit/PropCache.h"
#include "content/kit/Props.h"

#include <string>

namespace {
void Wheels(MeshBuilder& b, float halfTrack, float radius, std::initializer_list<float> axles) {
    for (float z : axles)
        for (float x : {-halfTrack, halfTrack}) {
            // Centred at the height of its own radius, so the tyre just touches y = 0.
            b.Wheel({x, radius, z}, radius, 0.28f, 10, Palette::TIRE);
            // The hub sits slightly further out and is wider: at a half track of 0.86 it ends at
            // 1.027, beyond the tyre's face at 1.0.
            b.Wheel({x * 1.02f, radius, z}, radius * 0.45f, 0.3f, 6, Palette::METAL);
        }
}
} // namespace

namespace Props {

std::shared_ptr<Mesh> Car(int variant) {
    return CachedProp("car" + std::to_string(variant % 8), [variant](MeshBuilder& b) {
        Color paint = Palette::Pick(Palette::CARS, variant);
        b.Box({0, 0.62f, 0}, {1.86f, 0.62f, 4.1f}, paint);
        b.Box({0, 1.18f, -0.25f}, {1.6f, 0.55f, 2.1f}, paint);
        // Windows: windscreen, rear screen and side bands.
        b.Box({0, 1.18f, 0.81f}, {1.48f, 0.42f, 0.04f}, Palette::WINDOW_LIGHT);
        b.Box({0, 1.18f, -1.31f}, {1.48f, 0.42f, 0.04f}, Palette::WINDOW_LIGHT);
        // Wider than the 1.6 cabin but shorter than its 2.1, so it shows 1 cm on both sides and
        // leaves painted pillars at front and back.
        b.Box({0, 1.18f, -0.25f}, {1.62f, 0.38f, 1.8f}, Palette::WINDOW);
        b.Box({0, 0.62f, 2.06f}, {1.7f, 0.25f, 0.04f}, Palette::METAL);
        for (float x : {-0.65f, 0.65f}) {
            b.Box({x, 0.72f, 2.06f}, {0.3f, 0.14f, 0.04f}, Colors::Hex(0xfff6c8));
            b.Box({x, 0.72f, -2.06f}, {0.3f, 0.14f, 0.04f}, Palette::RED);
        }
        Wheels(b, 0.86f, 0.36f, {1.3f, -1.3f});
    });
}

std::shared_ptr<Mesh> Truck(int variant) {
    return CachedProp("truck" + std::to_string(variant % 4), [variant](MeshBuilder& b) {
        const Color cargo[] = {Palette::WHITE, Colors::Hex(0xf7c948), Colors::Hex(0x4fbf6a), Colors::Hex(0xe38b3c)};
        Color cab = Palette::Pick(Palette::CARS, variant + 1);
        b.Box({0, 1.5f, 2.6f}, {2.4f, 2.0f, 2.2f}, cab);
        b.Box({0, 1.9f, 3.71f}, {2.1f, 0.8f, 0.04f}, Palette::WINDOW_LIGHT);
        b.Box({0, 0.65f, 0}, {2.2f, 0.4f, 7.4f}, Palette::METAL_DARK);
        // Spans z from -3.6 to 1.6 and so runs 0.1 into the cab, which begins at 1.5.
        b.Box({0, 2.0f, -1.0f}, {2.5f, 2.8f, 5.2f}, cargo[variant % 4]);
        b.Box({0, 2.0f, -1.0f}, {2.52f, 0.3f, 4.6f}, Palette::Shade(cargo[variant % 4], 0.85f));
        for (float x : {-0.8f, 0.8f})
            b.Box({x, 0.9f, 3.71f}, {0.35f, 0.18f, 0.04f}, Colors::Hex(0xfff6c8));
        Wheels(b, 1.05f, 0.5f, {2.6f, -1.0f, -2.6f});
    });
}

std::shared_ptr<Mesh> Bus() {
    return CachedProp("bus", [](MeshBuilder& b) {
        Color paint = Colors::Hex(0xf7c948);
        b.Box({0, 1.75f, 0}, {2.55f, 2.7f, 9.8f}, paint);
        b.Box({0, 2.2f, 0}, {2.58f, 0.9f, 9.0f}, Palette::WINDOW);
        b.Box({0, 2.0f, 4.91f}, {2.2f, 1.4f, 0.04f}, Palette::WINDOW_LIGHT);
        b.Box({0, 3.15f, 0}, {2.3f, 0.12f, 8.8f}, Palette::WHITE);
        // At 2.6 wide and 9.9 long it stands out of the 2.55 by 9.8 body on all four sides.
        b.Box({0, 0.9f, 0}, {2.6f, 0.25f, 9.9f}, Palette::RED);
        Wheels(b, 1.15f, 0.5f, {3.3f, -3.3f});
    });
}

} // namespace Props
