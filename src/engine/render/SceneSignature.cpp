#include "engine/render/SceneSignature.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/HoleOpening.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <cstring>
#include <vector>

namespace {
// Word by word, so that a large scene costs little to fingerprint.
class Hasher {
public:
    // The running value is shifted into itself, so order counts: A then B hashes differently from
    // B then A. The lists must therefore come in the same order for two unchanged frames to match.
    void Add(uint64_t word) {
        value ^= word + 0x9e3779b97f4a7c15ull + (value << 6) + (value >> 2);
        value *= 0x100000001b3ull;
    }
    // Takes the exact bits, without rounding: the smallest camera drift changes the result, and
    // 0.0 and -0.0 count as different.
    void Add(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Add(static_cast<uint64_t>(bits));
    }
    void Add(const void* p) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
    void Add(bool b) { Add(static_cast<uint64_t>(b)); }
    void Add(int i) { Add(static_cast<uint64_t>(static_cast<uint32_t>(i))); }
    void Add(const Vector2& v) { Add(v.x), Add(v.y); }
    void Add(const Vector3& v) { Add(v.x), Add(v.y), Add(v.z); }
    void Add(const Vector4& v) { Add(v.x), Add(v.y), Add(v.z), Add(v.w); }
    void Add(const Matrix4x4& m) {
        for (int c = 0; c < 4; c++)
            Add(m[c]);
    }
    // A material's look is read once a fingerprint: most renderers share a handful of materials, and
    // reading one means several look-ups by property name.
    void Add(const Material& m) {
        // The address goes in for every use, so that swapping materials between renderers shows;
        // the properties follow only at the first use.
        Add(&m);
        for (const Material* seen : materials)
            if (seen == &m)
                return;
        materials.push_back(&m);
        Add(static_cast<int>(m.shader)), Add(static_cast<int>(m.renderMode));
        Add(m.doubleSided), Add(m.cutByHoles);
        Add(m.GetColor());
        Add(m.GetFloat(Material::ARC));
        auto texture = m.GetTexture();
        Add(texture.get());
        // The version catches a texture whose pixels were changed in place, behind the same
        // pointer.
        Add(texture ? texture->version : 0);
        Add(m.GetTextureOffset()), Add(m.GetTextureScale());
    }
    uint64_t value = 0xcbf29ce484222325ull;

private:
    std::vector<const Material*> materials;
};
} // namespace

std::optional<uint64_t> SceneSignature::Of(float fogStart, float fogEnd) {
    Hasher h;
    h.Add(fogStart), h.Add(fogEnd);
    // Live particles change the picture only while they move, age or their emitter moves: a paused
    // match's sparks stand still.
    for (const ParticleSystem* s : ParticleSystem::All()) {
        if (!s->IsActiveAndEnabled() || s->Particles().empty())
            continue;
        h.Add(s);
        h.Add(s->GetTransform()->GetVersion());
        h.Add(s->additive), h.Add(s->endSizeFactor), h.Add(s->endColor);
        h.Add(static_cast<uint64_t>(s->Particles().size()));
        for (const ParticleSystem::Particle& p : s->Particles()) {
            h.Add(p.position), h.Add(p.age), h.Add(p.lifetime), h.Add(p.size), h.Add(p.color);
        }
    }
    if (const Camera* camera = Camera::Main()) {
        h.Add(camera);
        h.Add(camera->GetTransform()->LocalToWorldMatrix());
        h.Add(camera->fieldOfView), h.Add(camera->nearClipPlane), h.Add(camera->farClipPlane);
        h.Add(camera->backgroundColor);
    }
    if (const Light* sun = Light::Sun()) {
        h.Add(sun->GetTransform()->Forward());
        h.Add(sun->color), h.Add(sun->intensity), h.Add(sun->ambientSky), h.Add(sun->ambientGround);
        h.Add(sun->shadowStrength), h.Add(sun->castShadows);
    }
    for (const MeshRenderer* r : MeshRenderer::All()) {
        if (!r->IsActiveAndEnabled() || r->IsDestroyRequested())
            continue;
        h.Add(r);
        // Where it stands, not its transform's version: a walker or a car set each frame to where it
        // already was (their clocks stopped under a pause) has not moved.
        h.Add(r->GetTransform()->LocalToWorldMatrix());
        h.Add(r->mesh.get());
        h.Add(r->mesh ? r->mesh->GetVersion() : 0);
        h.Add(r->castShadows);
        for (const auto& m : r->GetSharedMaterials())
            if (m)
                h.Add(*m);
    }
    for (const HoleOpening* o : HoleOpening::All()) {
        if (!o->IsActiveAndEnabled())
            continue;
        h.Add(o->GetCenter()), h.Add(o->GetRadius()), h.Add(o->rimColor), h.Add(o->rimWidth), h.Add(o->depth);
    }
    return h.value;
}
