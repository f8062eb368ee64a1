#pragma once

#include "content/worlds/WorldProp.h"
#include "engine/core/PortableDraws.h"

#include <algorithm>
#include <random>
#include <vector>

// Lays props out from a fixed seed, so a level is always the same for the same build.
class WorldPlacer {
public:
    WorldPlacer(std::vector<WorldProp>& out, unsigned seed) : out(out), rng(seed) {}
    float Uniform(float a, float b) { return PortableDraws::Uniform(rng, a, b); }
    int Int(int n) { return PortableDraws::Below(rng, n); }
    bool Chance(float p) { return Uniform(0.0f, 1.0f) < p; }
    void Put(const char* name, std::shared_ptr<Mesh> mesh, float x, float z, float yaw) {
        out.push_back(WorldProp{name, std::move(mesh), Vector3{x, 0.0f, z}, yaw});
    }

    // Takes out every prop that stands within `margin` of one of `points` (measured from the edge of its
    // footprint), so that holes start, and the fortress stands, on open ground.
    void ClearAround(const std::vector<Vector3>& points, float margin) {
        std::erase_if(out, [&](const WorldProp& prop) {
            float reach = Reach(prop) + margin;
            for (const Vector3& p : points)
                if (glm::length(Vector3{prop.position.x - p.x, 0.0f, prop.position.z - p.z}) < reach)
                    return true;
            return false;
        });
    }

    // Fills open ground: `tries` times a place from `where()` and a prop from `what(at)` (which may
    // decline with an empty mesh), kept unless its footprint comes within `gap` of one already standing.
    // Levels thus fill evenly, with no long empty stretches, and no prop stands in another.
    template <class Where, class What> void Scatter(int tries, float gap, Where where, What what) {
        std::vector<float> reach;
        for (const WorldProp& prop : out)
            reach.push_back(Reach(prop));
        for (int i = 0; i < tries; i++) {
            Vector3 at = where();
            WorldProp prop = what(at);
            if (!prop.mesh)
                continue;
            prop.position = at;
            float r = Reach(prop);
            bool free = true;
            for (size_t k = 0; k < out.size() && free; k++)
                free = glm::length(Vector2{out[k].position.x - at.x, out[k].position.z - at.z}) >= r + reach[k] + gap;
            if (free) {
                out.push_back(std::move(prop));
                reach.push_back(r);
            }
        }
    }

    // Takes out every prop that stands in the way of a mover on one of `loops` (closed, seen from above):
    // within `margin` of the line, measured from the edge of its footprint. The landmarks (footprints
    // wider than `keep` across) stay: the ways are laid round them.
    template <class Loop> void ClearAlong(const std::vector<Loop>& loops, float margin, float keep = 6.0f) {
        std::vector<Vector3> line;
        for (const Loop& loop : loops)
            for (size_t i = 0; i < loop.points.size(); i++) {
                Vector3 a = loop.points[i], b = loop.points[(i + 1) % loop.points.size()];
                int n = std::max(1, static_cast<int>(glm::length(b - a) / 0.5f));
                for (int k = 0; k < n; k++)
                    line.push_back(a + (b - a) * (static_cast<float>(k) / static_cast<float>(n)));
            }
        std::erase_if(out, [&](const WorldProp& prop) {
            float reach = Reach(prop);
            if (2.0f * reach > keep)
                return false;
            for (const Vector3& p : line)
                if (glm::length(Vector3{prop.position.x - p.x, 0.0f, prop.position.z - p.z}) < reach + margin)
                    return true;
            return false;
        });
    }

private:
    static float Reach(const WorldProp& prop) {
        Vector3 size = prop.mesh->GetBounds().Size();
        return 0.5f * std::max(size.x, size.z);
    }

    std::vector<WorldProp>& out;
    std::mt19937 rng;
};
