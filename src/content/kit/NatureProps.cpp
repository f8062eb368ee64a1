/*
 * Builds plants and a fountain from a few low-poly solids standing on y = 0, each requested
 * through CachedProp under a key. Parts overlap or meet at equal radii, so the separate solids
 * read as one shape.
 */
#include "content/kit/Palette.h"
#include "content/kit/PropCache.h"
#include "content/kit/Props.h"

#include <string>

namespace Props {

std::shared_ptr<Mesh> Bush(int variant) {
    return CachedProp("bush" + std::to_string(variant % 2), [variant](MeshBuilder& b) {
        Color c = variant % 2 ? Palette::LEAF_LIGHT : Palette::LEAF;
        b.Sphere({0, 0.6f, 0}, 0.6f, 7, 4, c);
        b.Sphere({0.4f, 0.42f, 0.15f}, 0.38f, 6, 3, Palette::Shade(c, 0.92f));
        b.Sphere({-0.35f, 0.4f, -0.1f}, 0.35f, 6, 3, c);
    });
}

std::shared_ptr<Mesh> Tree(int variant) {
    // The key and the switch share variant % 3, so variants 1 and 4 both mean the same fir.
    return CachedProp("tree" + std::to_string(variant % 3), [variant](MeshBuilder& b) {
        switch (variant % 3) {
        case 0: // round crown
            b.Frustum({0, 0, 0}, 0.26f, 0.18f, 2.2f, 7, Palette::TRUNK);
            b.Sphere({0, 3.3f, 0}, 1.55f, 8, 5, Palette::LEAF);
            b.Sphere({0.7f, 2.8f, 0.4f}, 0.9f, 7, 4, Palette::LEAF_LIGHT);
            break;
        case 1: // fir
            b.Frustum({0, 0, 0}, 0.24f, 0.16f, 1.3f, 7, Palette::TRUNK);
            // Begins at 1.1, below the trunk's top at 1.3, and each higher cone starts inside the
            // one beneath it.
            b.Cone({0, 1.1f, 0}, 1.5f, 2.2f, 8, Palette::LEAF_DARK);
            b.Cone({0, 2.4f, 0}, 1.15f, 1.9f, 8, Palette::LEAF_DARK);
            b.Cone({0, 3.6f, 0}, 0.8f, 1.6f, 8, Palette::LEAF_DARK);
            break;
        default: // tall poplar
            b.Frustum({0, 0, 0}, 0.22f, 0.15f, 1.6f, 7, Palette::TRUNK);
            // The crown's three parts meet exactly: radius 0.9 at y = 1.4 with the flare below,
            // 0.5 at y = 4.2 with the tip.
            b.Frustum({0, 1.4f, 0}, 0.9f, 0.5f, 2.8f, 8, Palette::LEAF_LIGHT);
            b.Cone({0, 4.2f, 0}, 0.5f, 1.0f, 8, Palette::LEAF_LIGHT);
            b.Frustum({0, 1.2f, 0}, 0.5f, 0.9f, 0.2f, 8, Palette::LEAF_LIGHT);
            break;
        }
    });
}

std::shared_ptr<Mesh> Fountain() {
    return CachedProp("fountain", [](MeshBuilder& b) {
        b.Cylinder({0, 0, 0}, 2.5f, 0.5f, 16, Palette::SIDEWALK);
        // A disc 0.02 thick lifts the water off the basin's top, and its smaller radius leaves a
        // rim of 0.3.
        b.Cylinder({0, 0.5f, 0}, 2.2f, 0.02f, 16, Palette::WATER);
        b.Cylinder({0, 0.5f, 0}, 0.3f, 1.2f, 8, Palette::SIDEWALK);
        // The pillar ends at 0.5 + 1.2 = 1.7, where this bowl begins.
        b.Frustum({0, 1.7f, 0}, 0.4f, 0.9f, 0.3f, 10, Palette::SIDEWALK);
        b.Sphere({0, 2.05f, 0}, 0.25f, 6, 3, Palette::WATER);
    });
}

} // namespace Props
