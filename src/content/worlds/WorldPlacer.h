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
            Vector3 size = prop.mesh->GetBounds().Size();
            float reach = 0.5f * std::max(size.x, size.z) + margin;
            for (const Vector3& p : points)
                if (glm::length(Vector3{prop.position.x - p.x, 0.0f, prop.position.z - p.z}) < reach)
                    return true;
            return false;
        });
    }

private:
    std::vector<WorldProp>& out;
    std::mt19937 rng;
};
