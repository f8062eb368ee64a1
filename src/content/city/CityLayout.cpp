/*
 * Works out the town's plan as plain data: block rectangles between the streets, a list of props
 * and the starting points for holes. Props goes through the blocks row by row, hands each to the
 * filler for its kind, furnishes the sidewalks that face a street, then parks vehicles along the
 * streets. The fillers write through one Placer and so share its output list and its random
 * generator. That generator starts from a fixed seed, which makes the order of calls and draws
 * part of the result: one extra draw changes the random choices made after it.
 */
#include "content/city/CityLayout.h"

#include "engine/core/PortableDraws.h"

#include <cmath>
#include <random>

namespace CityLayout {

namespace {
// Block edges along one axis: between the streets and out to the border.
std::vector<std::pair<float, float>> Spans() {
    // STREETS must be in ascending order, since each span starts where the previous street ends.
    // The result is -100..-65, -55..-25, -15..15, 25..55 and 65..100: outer blocks are 35 wide,
    // inner ones 30.
    std::vector<std::pair<float, float>> spans;
    float from = -HALF_SIZE;
    for (float s : STREETS) {
        spans.push_back({from, s - STREET_HALF_WIDTH});
        from = s + STREET_HALF_WIDTH;
    }
    spans.push_back({from, HALF_SIZE});
    return spans;
}

class Placer {
public:
    explicit Placer(std::vector<CityProp>& out) : out(out), rng(20261223u) {}
    float Uniform(float a, float b) { return PortableDraws::Uniform(rng, a, b); }
    int Int(int n) { return PortableDraws::Below(rng, n); }
    bool Chance(float p) { return Uniform(0.0f, 1.0f) < p; }
    void Put(CityPropKind kind, int variant, float x, float z, float yaw) {
        out.push_back(CityProp{kind, variant, Vector3{x, 0.0f, z}, yaw});
    }
    // The caller's list, held by reference, so it must outlive the placer.
    std::vector<CityProp>& out;
    std::mt19937 rng;
};

// Splits what is left inside the sidewalk and a margin of 1 into four gardens. A side of 35 loses
// 4 at each end, leaving 27, so the house centres lie 6.75 either side of the middle.
void Houses(Placer& p, const Block& b) {
    float inset = SIDEWALK_WIDTH + 1.0f;
    float x0 = b.minX + inset, x1 = b.maxX - inset, z0 = b.minZ + inset, z1 = b.maxZ - inset;
    float cx = (x0 + x1) * 0.5f, cz = (z0 + z1) * 0.5f;
    float qx = (x1 - x0) * 0.25f, qz = (z1 - z0) * 0.25f;
    // Four gardens, each house facing the nearer street along Z.
    for (int i = 0; i < 4; i++) {
        // The low bit of i picks the side along X and the high bit the side along Z: i = 2 is the
        // garden at -X, +Z.
        float sx = i % 2 ? 1.0f : -1.0f, sz = i / 2 ? 1.0f : -1.0f;
        float hx = cx + sx * qx, hz = cz + sz * qz;
        p.Put(CityPropKind::House, p.Int(8), hx, hz + sz * 0.5f, sz > 0 ? 0.0f : 180.0f);
        // The X term reduces to cx + sx * 1.2, so the four trees gather around the block's middle,
        // while the bush below goes to the outer corner of its garden.
        p.Put(CityPropKind::Tree, p.Int(3), hx - sx * (qx - 1.2f), hz - sz * (qz - 1.8f), p.Uniform(0, 360));
        p.Put(CityPropKind::Bush, p.Int(2), hx + sx * (qx - 1.0f), hz + sz * (qz - 1.2f), p.Uniform(0, 360));
        if (p.Chance(0.6f))
            p.Put(CityPropKind::Mailbox, 0, hx + 2.2f, hz + sz * (qz + 0.2f), sz > 0 ? 0.0f : 180.0f);
        if (p.Chance(0.5f))
            p.Put(CityPropKind::Car, p.Int(8), hx - sx * (qx - 1.6f), hz + sz * (qz - 2.4f), 90.0f * sz);
    }
    // Fences along the front edges of the gardens.
    for (float fz : {z0 + 0.2f, z1 - 0.2f})
        for (float fx = x0 + 1.5f; fx < x1 - 1.0f; fx += 3.0f)
            if (std::abs(fx - (cx - qx)) > 2.5f && std::abs(fx - (cx + qx)) > 2.5f)
                p.Put(CityPropKind::Fence, 0, fx, fz, 0.0f);
}

void Towers(Placer& p, const Block& b) {
    float cx = (b.minX + b.maxX) * 0.5f, cz = (b.minZ + b.maxZ) * 0.5f;
    float off = 6.5f;
    for (int i = 0; i < 4; i++) {
        float sx = i % 2 ? 1.0f : -1.0f, sz = i / 2 ? 1.0f : -1.0f;
        // Testing i first means the chance is drawn once per block, and just the plot at +X, +Z
        // can turn into a fountain with a bench.
        if (i == 3 && p.Chance(0.5f)) {
            p.Put(CityPropKind::Fountain, 0, cx + sx * off, cz + sz * off, 0.0f);
            p.Put(CityPropKind::Bench, 0, cx + sx * off, cz + sz * (off - 4.0f), 180.0f);
            continue;
        }
        p.Put(CityPropKind::Tower, p.Int(6), cx + sx * off, cz + sz * off, 90.0f * p.Int(4));
    }
}

void Shops(Placer& p, const Block& b) {
    float cx = (b.minX + b.maxX) * 0.5f, cz = (b.minZ + b.maxZ) * 0.5f;
    // Two shops facing the street on -Z (towards the match camera), a car park behind them.
    p.Put(CityPropKind::Shop, p.Int(4), cx - 5.8f, cz - 5.5f, 180.0f);
    p.Put(CityPropKind::Shop, p.Int(4), cx + 5.8f, cz - 5.5f, 180.0f);
    // Five bays 4.5 apart, from cx - 9 to cx + 9, each filled three times in four.
    for (int i = 0; i < 5; i++)
        if (p.Chance(0.75f))
            p.Put(CityPropKind::Car, p.Int(8), cx - 9.0f + i * 4.5f, cz + 5.5f, p.Chance(0.5f) ? 0.0f : 180.0f);
    if (p.Chance(0.6f))
        p.Put(CityPropKind::Truck, p.Int(4), cx, cz + 11.0f, 90.0f);
    for (int i = 0; i < 3; i++)
        p.Put(CityPropKind::TrafficCone, 0, cx - 11.0f + i * 1.2f, cz + 0.8f, 0.0f);
}

void Plaza(Placer& p, const Block& b) {
    float cx = (b.minX + b.maxX) * 0.5f, cz = (b.minZ + b.maxZ) * 0.5f;
    p.Put(CityPropKind::Fountain, 0, cx, cz, 0.0f);
    for (int i = 0; i < 8; i++) {
        float a = i * 45.0f + 22.5f;
        float r = 7.5f;
        // Sine goes with x and cosine with z to match yaw, where 0 faces +Z; a + 180 then turns a
        // bench towards the centre.
        float x = cx + r * std::sin(glm::radians(a)), z = cz + r * std::cos(glm::radians(a));
        // Odd slots get a tree further out: x * 1.35 - cx * 0.35 scales the distance from the
        // centre, not from the origin, taking 7.5 to about 10.1.
        if (i % 2 == 0)
            p.Put(CityPropKind::Bench, 0, x, z, a + 180.0f);
        else
            p.Put(CityPropKind::Tree, 0, x * 1.35f - cx * 0.35f, z * 1.35f - cz * 0.35f, p.Uniform(0, 360));
    }
    for (int i = 0; i < 10; i++) {
        float a = p.Uniform(0.0f, 6.2831853f), r = p.Uniform(3.6f, 10.0f);
        p.Put(CityPropKind::Person, p.Int(12), cx + r * std::cos(a), cz + r * std::sin(a), p.Uniform(0, 360));
    }
    // The bins stand on the diagonals, about 7.1 from the centre, midway between ring slots such
    // as 22.5 and 67.5 degrees.
    for (float s : {-1.0f, 1.0f}) {
        p.Put(CityPropKind::Bin, p.Int(3), cx + s * 5.0f, cz + 5.0f, 0.0f);
        p.Put(CityPropKind::Bin, p.Int(3), cx + s * 5.0f, cz - 5.0f, 0.0f);
    }
}

// Lamps, trees, benches, bins, hydrants and walkers along a sidewalk running from a to b.
void Sidewalk(Placer& p, Vector3 a, Vector3 b, float facing) {
    Vector3 d = b - a;
    float length = glm::length(d);
    // The two ends must differ, or this divides by zero.
    Vector3 dir = d / length;
    for (float t = 3.0f; t < length - 3.0f; t += 4.0f) {
        Vector3 at = a + dir * t;
        // Steps of 4 from t = 3 give slots 0, 1, 2 and so on. An inner block's strip is 27 long
        // and gets each slot once, ending at t = 23; an outer block's is 32 long and fits a second
        // lamp at t = 27. Slots 1 and 4 stay empty.
        int slot = static_cast<int>(t / 4.0f) % 6;
        switch (slot) {
        case 0:
            p.Put(CityPropKind::Lamp, 0, at.x, at.z, facing);
            break;
        case 2:
            p.Put(CityPropKind::Tree, p.Int(3), at.x, at.z, p.Uniform(0, 360));
            break;
        case 3:
            if (p.Chance(0.5f))
                p.Put(CityPropKind::Bench, 0, at.x, at.z, facing + 180.0f);
            else
                p.Put(CityPropKind::Bin, p.Int(3), at.x, at.z, facing);
            break;
        case 5:
            if (p.Chance(0.4f))
                p.Put(CityPropKind::Hydrant, 0, at.x, at.z, 0.0f);
            break;
        default:
            break;
        }
        if (p.Chance(0.22f)) {
            // Perpendicular to the sidewalk, to spread walkers across its width; the 2 units along
            // dir put them halfway to the next slot, clear of the furniture.
            Vector3 side{-dir.z, 0.0f, dir.x};
            Vector3 w = at + side * p.Uniform(-0.8f, 0.8f) + dir * 2.0f;
            p.Put(CityPropKind::Person, p.Int(12), w.x, w.z, p.Chance(0.5f) ? facing + 90.0f : facing - 90.0f);
        }
    }
}

void Traffic(Placer& p) {
    for (float s : STREETS) {
        for (int lane = -1; lane <= 1; lane += 2) {
            for (float t = -HALF_SIZE + 8.0f; t < HALF_SIZE - 8.0f; t += p.Uniform(11.0f, 26.0f)) {
                bool crossing = false;
                // The same centre lines serve both axes, so this one test keeps vehicles 9 units
                // from a crossing's centre whichever way the street below turns out to run.
                for (float c : STREETS)
                    crossing = crossing || std::abs(t - c) < STREET_HALF_WIDTH + 4.0f;
                if (crossing)
                    continue;
                float roll = p.Uniform(0.0f, 1.0f);
                CityPropKind kind = roll < 0.72f   ? CityPropKind::Car
                                    : roll < 0.92f ? CityPropKind::Truck
                                                   : CityPropKind::Bus;
                int variant = p.Int(8);
                float offset = lane * PARKING_OFFSET;
                // Streets along X (z = s) and along Z (x = s); parked along both curbs, facing the way
                // their side drives: the middle of the street is for the moving traffic.
                if (p.Chance(0.5f))
                    p.Put(kind, variant, t, s + offset, lane > 0 ? 270.0f : 90.0f);
                else
                    p.Put(kind, variant, s + offset, t, lane > 0 ? 0.0f : 180.0f);
                // Longer vehicles need more room: the next spot is 17 to 32 units on instead of 11
                // to 26.
                if (kind != CityPropKind::Car)
                    t += 6.0f;
            }
        }
    }
}
} // namespace

std::vector<Block> Blocks() {
    std::vector<Block> blocks;
    auto spans = Spans();
    for (int r = 0; r < static_cast<int>(spans.size()); r++)
        for (int c = 0; c < static_cast<int>(spans.size()); c++)
            blocks.push_back(Block{spans[c].first, spans[c].second, spans[r].first, spans[r].second, c, r});
    return blocks;
}

std::vector<CityProp> Props() {
    std::vector<CityProp> out;
    Placer p(out);
    for (const Block& b : Blocks()) {
        bool centre = b.column == 2 && b.row == 2;
        // Of the eight downtown blocks, the four corners have an even column + row, such as 1 + 3,
        // and get towers; the four beside the plaza get shops.
        bool downtown = !centre && std::abs(b.column - 2) <= 1 && std::abs(b.row - 2) <= 1;
        if (centre)
            Plaza(p, b);
        else if (downtown && (b.column + b.row) % 2 == 0)
            Towers(p, b);
        else if (downtown)
            Shops(p, b);
        else
            Houses(p, b);
        // Street furniture along the sidewalks that face a street; the town's outer edge stays clear.
        float w = SIDEWALK_WIDTH * 0.5f;
        // Spans copies HALF_SIZE unchanged into the outermost edges, so these plain comparisons
        // pick out the town's rim exactly.
        if (b.maxZ < HALF_SIZE)
            Sidewalk(p, {b.minX + w, 0, b.maxZ - w}, {b.maxX - w, 0, b.maxZ - w}, 0.0f);
        if (b.minZ > -HALF_SIZE)
            Sidewalk(p, {b.minX + w, 0, b.minZ + w}, {b.maxX - w, 0, b.minZ + w}, 180.0f);
        if (b.maxX < HALF_SIZE)
            Sidewalk(p, {b.maxX - w, 0, b.minZ + w}, {b.maxX - w, 0, b.maxZ - w}, 90.0f);
        if (b.minX > -HALF_SIZE)
            Sidewalk(p, {b.minX + w, 0, b.minZ + w}, {b.minX + w, 0, b.maxZ - w}, 270.0f);
    }
    Traffic(p);
    return out;
}

std::vector<Vector3> SpawnPoints() {
    // The plaza's corners: 11 is just inside its sidewalk, which starts at 12, and outside the
    // ring of trees.
    std::vector<Vector3> points{
        {-11.0f, 0.0f, -11.0f}, {11.0f, 0.0f, -11.0f}, {-11.0f, 0.0f, 11.0f}, {11.0f, 0.0f, 11.0f}};
    for (float x : {-20.0f, 20.0f})
        for (float z : {-20.0f, 20.0f})
            points.push_back({x, 0.0f, z});
    // Midway between two crossings, on the centre line that parked vehicles leave free.
    points.push_back({0.0f, 0.0f, -20.0f});
    return points;
}

} // namespace CityLayout
