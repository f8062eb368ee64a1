/*
 * Builds the unit pit and the unit disc once as meshes, and gathers the matrices that place them
 * for each frame. Both meshes have radius 1 around the origin and the same number of segments, so
 * one instance per hole fits the pit as well as the disc that marks its opening.
 */
#include "engine/render/PitMeshes.h"

#include "engine/render/HoleOpening.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr int SEGMENTS = 48;
} // namespace

// The wall is lit just under the rim and falls off fast into the dark, so the far wall reads as
// depth from the raised camera.
std::shared_ptr<Mesh> BuildPitMesh() {
    auto mesh = std::make_shared<Mesh>();
    const float LIP = -0.12f; // where the lit band under the rim has gone dark
    const Color top{0.6f, 0.58f, 0.56f, 1.0f};
    const Color lip{0.16f, 0.15f, 0.16f, 1.0f};
    const Color bottom{0.03f, 0.03f, 0.04f, 1.0f};
    for (int i = 0; i < SEGMENTS; i++) {
        float a0 = 6.2831853f * i / SEGMENTS;
        float a1 = 6.2831853f * (i + 1) / SEGMENTS;
        // The rim stands 0.02 above the opening before scaling: with a depth of 2 it ends up 0.04
        // above the hole's centre.
        Vector3 p0{std::cos(a0), 0.02f, std::sin(a0)};
        Vector3 p1{std::cos(a1), 0.02f, std::sin(a1)};
        Vector3 m0{p0.x, LIP, p0.z};
        Vector3 m1{p1.x, LIP, p1.z};
        Vector3 q0{p0.x, -1.0f, p0.z};
        Vector3 q1{p1.x, -1.0f, p1.z};
        uint32_t base = static_cast<uint32_t>(mesh->positions.size());
        // The ring at LIP is stored twice, so the upper and lower quads share no vertices; both
        // copies have the same colour, which keeps the gradient unbroken.
        mesh->positions.insert(mesh->positions.end(), {p0, p1, m1, m0, m0, m1, q1, q0});
        mesh->colors.insert(mesh->colors.end(), {top, top, lip, lip, lip, lip, bottom, bottom});
        // Wound counter-clockwise as seen from the axis, so the wall faces inwards.
        mesh->indices.insert(mesh->indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        mesh->indices.insert(mesh->indices.end(), {base + 4, base + 6, base + 5, base + 4, base + 7, base + 6});
        uint32_t f = static_cast<uint32_t>(mesh->positions.size());
        mesh->positions.insert(mesh->positions.end(), {Vector3{0.0f, -1.0f, 0.0f}, q0, q1});
        mesh->colors.insert(mesh->colors.end(), {bottom, bottom, bottom});
        mesh->indices.insert(mesh->indices.end(), {f, f + 1, f + 2});
    }
    mesh->RecalculateNormals();
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> BuildDiscMesh() {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions.push_back(Vec3::zero);
    for (int i = 0; i < SEGMENTS; i++) {
        float a = 6.2831853f * i / SEGMENTS;
        mesh->positions.push_back({std::cos(a), 0.0f, std::sin(a)});
        // Vertex 0 is the centre and rim point i is vertex i + 1. For i = 47 the remainder is 0,
        // so the last triangle closes on vertex 1.
        uint32_t next = 1 + static_cast<uint32_t>((i + 1) % SEGMENTS);
        mesh->indices.insert(mesh->indices.end(), {0u, static_cast<uint32_t>(i + 1), next});
    }
    mesh->MarkChanged();
    return mesh;
}

void GatherPits(std::vector<DrawInstance>& pits) {
    pits.clear();
    for (const HoleOpening* h : HoleOpening::All()) {
        // SetFrameUniforms picks holes with the same test and limit, so the pits drawn and the
        // holes given to the shaders agree.
        if (!h->IsActiveAndEnabled() || static_cast<int>(pits.size()) >= HoleOpening::MAX_OPENINGS)
            continue;
        Vector3 c = h->GetCenter();
        float r = h->GetRadius();
        // Scaled first, then moved: with radius 2, depth 3 and centre (5, 0, 1), the wall's foot
        // at (1, -1, 0) lands on (7, -3, 1). The minimum of 0.1 keeps a zero or negative depth
        // from flattening the pit or turning it over.
        Matrix4x4 m = glm::scale(glm::translate(Matrix4x4(1.0f), c), Vector3{r, std::max(0.1f, h->depth), r});
        // Earthy walls with a hint of the hole's colour: a pit, not a coloured disc.
        Color tint = glm::mix(h->rimColor, Colors::white, 0.65f);
        // The mix blends alpha as well, so it is set back to opaque.
        tint.w = 1.0f;
        pits.push_back(DrawInstance{m, tint});
    }
}
