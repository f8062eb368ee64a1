/*
 * Lays the town's ground as flat rectangles stacked in one mesh: sidewalk, inner surface and curbs
 * for each block, then streets with their marks, then the junctions. Nothing is cut to shape;
 * small height steps, from 0 for sidewalks up to 0.03 for junctions, decide which surface covers
 * which. Block and street positions come from CityLayout, which also places the props, so the two
 * stay aligned.
 */
#include "content/city/CityGround.h"

#include "content/city/CityLayout.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "content/worlds/WorldLevel.h"

#include <cmath>

namespace {
// A flat rectangle facing up at height y.
void Flat(MeshBuilder& b, float x0, float z0, float x1, float z1, float y, const Color& c) {
    // This corner order makes the face point up as long as x0 < x1 and z0 < z1; swapping one pair
    // would turn it downwards.
    b.Quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, c);
}

void Street(MeshBuilder& b, float s, bool alongX) {
    using namespace CityLayout;
    // a0 to a1 runs along the street and c0 to c1 across it from the centre line, so the same
    // calls draw both directions.
    auto rect = [&](float a0, float a1, float c0, float c1, float y, const Color& col) {
        if (alongX)
            Flat(b, a0, s + c0, a1, s + c1, y, col);
        else
            Flat(b, s + c0, a0, s + c1, a1, y, col);
    };
    rect(-HALF_SIZE, HALF_SIZE, -STREET_HALF_WIDTH, STREET_HALF_WIDTH, 0.01f, Palette::ASPHALT);
    // Dashes are 2 long with gaps of 2. One is skipped when its middle is within 3.5 of a cross
    // street's edge, where the zebra stripes lie.
    for (float t = -HALF_SIZE + 1.0f; t < HALF_SIZE - 1.0f; t += 4.0f) {
        bool crossing = false;
        for (float c : STREETS)
            crossing = crossing || std::abs(t + 1.0f - c) < STREET_HALF_WIDTH + 3.5f;
        if (!crossing)
            rect(t, t + 2.0f, -0.12f, 0.12f, 0.02f, Palette::LANE);
    }
    // Zebra crossings before every junction.
    for (float c : STREETS)
        for (float side : {-1.0f, 1.0f}) {
            // The stripes are 2 long and centred 1.6 beyond the junction's edge, so they cover 0.6
            // to 2.6 from it.
            float at = c + side * (STREET_HALF_WIDTH + 1.6f);
            for (float k = -STREET_HALF_WIDTH + 0.6f; k < STREET_HALF_WIDTH - 0.5f; k += 1.1f)
                rect(at - 1.0f, at + 1.0f, k, k + 0.55f, 0.02f, Palette::LANE);
        }
}
} // namespace

std::shared_ptr<Mesh> BuildCityGround() {
    using namespace CityLayout;
    MeshBuilder b;
    // Beyond the town's edge the border takes over (CityBorder): quay, sea and far shore.
    for (const Block& k : Blocks()) {
        // The same tests choose the props in CityLayout::Props; change both together, or the
        // paving no longer suits what stands on it.
        bool centre = k.column == 2 && k.row == 2;
        bool downtown = !centre && std::abs(k.column - 2) <= 1 && std::abs(k.row - 2) <= 1;
        Color inner = centre ? Palette::PLAZA : downtown ? Colors::Hex(0xcfd3d6) : Palette::GRASS;
        float w = SIDEWALK_WIDTH;
        Flat(b, k.minX, k.minZ, k.maxX, k.maxZ, 0.0f, Palette::SIDEWALK);
        Flat(b, k.minX + w, k.minZ + w, k.maxX - w, k.maxZ - w, 0.005f, inner);
        // Curb lines along the street edges.
        Flat(b, k.minX, k.minZ, k.maxX, k.minZ + 0.3f, 0.006f, Palette::CURB);
        Flat(b, k.minX, k.maxZ - 0.3f, k.maxX, k.maxZ, 0.006f, Palette::CURB);
        Flat(b, k.minX, k.minZ, k.minX + 0.3f, k.maxZ, 0.006f, Palette::CURB);
        Flat(b, k.maxX - 0.3f, k.minZ, k.maxX, k.maxZ, 0.006f, Palette::CURB);
        if (centre) {
            // A ring of darker paving around the fountain.
            float cx = (k.minX + k.maxX) * 0.5f, cz = (k.minZ + k.maxZ) * 0.5f;
            MeshBuilder ring;
            ring.Ring({cx, 0.0f, cz}, 3.2f, 5.2f, 0.0f, 24, Palette::Shade(Palette::PLAZA, 0.88f));
            // Lifted to 0.01 so that it lies above the plaza's paving at 0.005.
            b.Append(ring, glm::translate(Matrix4x4(1.0f), Vector3{0.0f, 0.01f, 0.0f}));
        }
    }
    for (float s : STREETS) {
        Street(b, s, true);
        Street(b, s, false);
    }
    // Junction squares drawn last so that lane marks stop at them.
    for (float x : STREETS)
        for (float z : STREETS)
            Flat(b, x - STREET_HALF_WIDTH, z - STREET_HALF_WIDTH, x + STREET_HALF_WIDTH, z + STREET_HALF_WIDTH, 0.03f,
                 Palette::ASPHALT);
    auto mesh = b.Build();
    WorldLevel::SortTopFirst(*mesh);
    return mesh;
}
