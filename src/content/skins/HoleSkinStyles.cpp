/*
 * Turns a skin id into a rim mesh, a colour and a loadable template. The colour table and the
 * switch in Build both go by that id, so a skin's row and its case number have to stay in step.
 * RimMesh passes Build to the prop cache under a key made from the id, and CreateModel and the
 * registered templates both put that mesh on a renderer with the one shared rim material. Build
 * indexes the table without a check, so RimMesh tests the id before it gets there.
 */
#include "content/skins/HoleSkinStyles.h"

#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "content/kit/PropCache.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <fmt/format.h>

namespace HoleSkinStyles {

namespace {
struct Style {
    const char* name;
    uint32_t color;
    uint32_t accent;
};
// The position in this table is the id, which also goes into the template path, so a row inserted
// in the middle would give the later skins other ids.
constexpr Style STYLES[COUNT] = {
    {"Classic", 0x3f7fe8, 0xffffff}, {"Sunny", 0xffc21a, 0xff7a1a}, {"Candy", 0xff6fb5, 0xffffff},
    {"Lime", 0x5fd35a, 0x2f8f3a},    {"Lava", 0xff5a1f, 0xffd23a},  {"Ocean", 0x1fc0d0, 0xe8fbff},
    {"Royal", 0x8e4fe0, 0xffd84a},   {"Night", 0x2a3470, 0xfff6c0}, {"Cherry", 0xe02f3f, 0x2f2f36},
    {"Mint", 0x5fe0b5, 0x2f8f7a},    {"Gold", 0xf0b52a, 0xfff0a0},  {"Rainbow", 0xff4f6f, 0x4fa0ff},
};
constexpr float TAU = 6.2831853f;
constexpr float INNER = 0.5f;
constexpr float OUTER = 0.6f;
constexpr float HEIGHT = 0.05f;

bool Valid(int id) {
    return id >= 0 && id < COUNT;
}

// One material serves all skins because their colours go into the mesh through the builder.
std::shared_ptr<Material> RimMaterial() {
    static auto material = std::make_shared<Material>("Hole rim");
    return material;
}

// Something small at each of `count` places around the rim.
template <class F> void Around(int count, float radius, F&& place) {
    // Stopping before count keeps the first place from being filled twice: 12 places stand 30
    // degrees apart, from 0 to 330.
    for (int i = 0; i < count; i++) {
        float a = TAU * i / count;
        // Places run from x towards z, against a right-handed turn about y, so the callers that
        // align a box negate the angle.
        place(Vector3{std::cos(a) * radius, 0.0f, std::sin(a) * radius}, glm::degrees(a));
    }
}

void Build(int id, MeshBuilder& b) {
    const Style& s = STYLES[id];
    Color main = Colors::Hex(s.color), accent = Colors::Hex(s.accent);
    float mid = (INNER + OUTER) * 0.5f;
    switch (id) {
    case 1: // rays
        b.Ring({}, INNER, OUTER, HEIGHT, 48, main);
        Around(12, OUTER + 0.03f, [&](Vector3 p, float deg) {
            b.Box(p + Vector3{0, 0.02f, 0}, {0.07f, 0.04f, 0.07f}, -deg + 45.0f, accent);
        });
        break;
    case 2:  // stripes
    case 11: // rainbow
        // Built segment by segment because Ring takes a single colour. Each segment is two sloping
        // quads that meet on a ridge at the middle radius, 0.55.
        for (int i = 0; i < 24; i++) {
            MeshBuilder seg;
            seg.Ring({}, INNER, OUTER, HEIGHT, 24, Colors::white);
            const Color rainbow[] = {Colors::Hex(0xff4f6f), Colors::Hex(0xffa13a), Colors::Hex(0xffe14a),
                                     Colors::Hex(0x5fd35a), Colors::Hex(0x4fa0ff), Colors::Hex(0x9b5fe0)};
            // 24 divides by both 2 and 6, so the pattern closes without two equal neighbours:
            // segment 23 takes rainbow colour 5 and segment 0 takes colour 0.
            Color c = id == 2 ? (i % 2 ? accent : main) : rainbow[i % 6];
            float a0 = TAU * i / 24, a1 = TAU * (i + 1) / 24;
            Vector3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
            Vector3 up{0, HEIGHT, 0};
            b.Quad(d0 * INNER, d0 * mid + up, d1 * mid + up, d1 * INNER, c);
            b.Quad(d0 * mid + up, d0 * OUTER, d1 * OUTER, d1 * mid + up, c);
        }
        break;
    case 3: // double ring
        b.Ring({}, INNER, INNER + 0.04f, HEIGHT, 48, main);
        // Starts at 0.56 while the first ring ends at 0.54, which leaves a gap between the two
        // colours.
        b.Ring({}, INNER + 0.06f, OUTER + 0.02f, HEIGHT, 48, accent);
        break;
    case 4: // bumps
        b.Ring({}, INNER, OUTER, HEIGHT, 48, main);
        Around(16, mid, [&](Vector3 p, float) { b.Sphere(p + Vector3{0, HEIGHT, 0}, 0.035f, 6, 3, accent); });
        break;
    case 5: // waves
        for (int i = 0; i < 48; i++) {
            float a0 = TAU * i / 48, a1 = TAU * (i + 1) / 48;
            // Eight whole waves fit the circle, six segments each, so the last edge meets the
            // first at the same height. The 1.4 keeps the ridge above the ground, between 0.02 and
            // 0.12.
            float h0 = HEIGHT * (1.4f + std::sin(a0 * 8)), h1 = HEIGHT * (1.4f + std::sin(a1 * 8));
            Vector3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
            b.Quad(d0 * INNER, d0 * mid + Vector3{0, h0, 0}, d1 * mid + Vector3{0, h1, 0}, d1 * INNER, main);
            b.Quad(d0 * mid + Vector3{0, h0, 0}, d0 * OUTER, d1 * OUTER, d1 * mid + Vector3{0, h1, 0}, accent);
        }
        break;
    case 6: // gems
        b.Ring({}, INNER, OUTER, HEIGHT, 48, main);
        Around(8, mid, [&](Vector3 p, float) { b.Cone(p + Vector3{0, HEIGHT * 0.5f, 0}, 0.04f, 0.08f, 4, accent); });
        break;
    case 7: // stars
        b.Ring({}, INNER, OUTER, HEIGHT, 48, main);
        Around(10, mid, [&](Vector3 p, float deg) {
            b.Box(p + Vector3{0, HEIGHT, 0}, {0.05f, 0.01f, 0.012f}, -deg, accent);
            b.Box(p + Vector3{0, HEIGHT, 0}, {0.012f, 0.01f, 0.05f}, -deg, accent);
        });
        break;
    case 8: // studs
        b.Ring({}, INNER, OUTER, HEIGHT, 48, main);
        Around(20, mid, [&](Vector3 p, float) { b.Cylinder(p, 0.018f, HEIGHT * 1.8f, 6, accent); });
        break;
    case 9: // gear teeth
        b.Ring({}, INNER, OUTER - 0.02f, HEIGHT, 48, main);
        Around(18, OUTER - 0.01f, [&](Vector3 p, float deg) {
            b.Box(p + Vector3{0, HEIGHT * 0.4f, 0}, {0.05f, HEIGHT * 0.8f, 0.05f}, -deg, accent);
        });
        break;
    case 10: // raised bevel
        b.Ring({}, INNER, OUTER, HEIGHT * 2.0f, 48, main);
        // Higher than the main ring, 0.13 against 0.1, so the accent isn't buried in it.
        b.Ring({}, INNER + 0.015f, INNER + 0.035f, HEIGHT * 2.6f, 48, accent);
        break;
    // Id 0 is the one valid id that lands here.
    default: // plain with a thin accent line
        b.Ring({}, INNER, OUTER, HEIGHT, 48, main);
        b.Ring({}, mid - 0.008f, mid + 0.008f, HEIGHT * 1.3f, 48, accent);
        break;
    }
}
} // namespace

std::string Name(int id) {
    return Valid(id) ? STYLES[id].name : "";
}

Color GetColor(int id) {
    return Valid(id) ? Colors::Hex(STYLES[id].color) : Colors::white;
}

std::shared_ptr<Mesh> RimMesh(int id) {
    if (!Valid(id))
        return nullptr;
    return CachedProp("skin" + std::to_string(id), [id](MeshBuilder& b) { Build(id, b); });
}

GameObject* CreateModel(int id, Transform* parent) {
    if (!Valid(id)) {
        Debug::LogError(fmt::format("Hole skin {} not found!", id));
        return nullptr;
    }
    GameObject* go = GameObject::Create("Skin" + Name(id), parent);
    auto* renderer = go->AddComponent<MeshRenderer>(RimMesh(id), RimMaterial());
    renderer->castShadows = false;
    return go;
}

std::string TemplatePath(int id) {
    return fmt::format("HoleSkins/{}", id);
}

void RegisterTemplates() {
    // Registered once: the skin table keeps the templates it loaded, and a new registration would
    // leave it holding the old ones.
    for (int id = 0; id < COUNT; id++)
        if (!Resources::Load(TemplatePath(id)))
            Resources::Register(TemplatePath(id), [id](GameObject& root) {
                // The id is captured by value, so each template keeps its own skin whenever the
                // builder runs.
                auto* renderer = root.AddComponent<MeshRenderer>(RimMesh(id), RimMaterial());
                renderer->castShadows = false;
            });
}

} // namespace HoleSkinStyles
