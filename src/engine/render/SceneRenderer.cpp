#include "engine/render/SceneRenderer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GL.h"
#include "engine/render/HoleOpening.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PassProfiler.h"
#include "engine/render/Shaders.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr int INSTANCE_FLOATS = 20;
constexpr int PARTICLE_FLOATS = 9;
// Meshes up to this size are joined into the frame's merged draws: their vertices are placed on the
// CPU, which costs less than a draw of their own (the walkers' parts have 72 to 324).
constexpr size_t MERGED_MESH_MAX_VERTICES = 600;

// A unit pit: an inward-facing wall from y = 0 down to y = -1 and a floor. The wall is lit just under
// the rim and falls off fast into the dark, so the far wall reads as depth from the raised camera.
std::shared_ptr<Mesh> BuildPitMesh() {
    auto mesh = std::make_shared<Mesh>();
    const int segments = 48;
    const float LIP = -0.12f; // where the lit band under the rim has gone dark
    const Color top{0.6f, 0.58f, 0.56f, 1.0f};
    const Color lip{0.16f, 0.15f, 0.16f, 1.0f};
    const Color bottom{0.03f, 0.03f, 0.04f, 1.0f};
    for (int i = 0; i < segments; i++) {
        float a0 = 6.2831853f * i / segments;
        float a1 = 6.2831853f * (i + 1) / segments;
        Vector3 p0{std::cos(a0), 0.02f, std::sin(a0)};
        Vector3 p1{std::cos(a1), 0.02f, std::sin(a1)};
        Vector3 m0{p0.x, LIP, p0.z};
        Vector3 m1{p1.x, LIP, p1.z};
        Vector3 q0{p0.x, -1.0f, p0.z};
        Vector3 q1{p1.x, -1.0f, p1.z};
        uint32_t base = static_cast<uint32_t>(mesh->positions.size());
        mesh->positions.insert(mesh->positions.end(), {p0, p1, m1, m0, m0, m1, q1, q0});
        mesh->colors.insert(mesh->colors.end(), {top, top, lip, lip, lip, lip, bottom, bottom});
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

// A flat unit disc at y = 0: marks the openings in the stencil buffer.
std::shared_ptr<Mesh> BuildDiscMesh() {
    auto mesh = std::make_shared<Mesh>();
    const int segments = 48;
    mesh->positions.push_back(Vec3::zero);
    for (int i = 0; i < segments; i++) {
        float a = 6.2831853f * i / segments;
        mesh->positions.push_back({std::cos(a), 0.0f, std::sin(a)});
        uint32_t next = 1 + static_cast<uint32_t>((i + 1) % segments);
        mesh->indices.insert(mesh->indices.end(), {0u, static_cast<uint32_t>(i + 1), next});
    }
    mesh->MarkChanged();
    return mesh;
}
constexpr int OPENING_STENCIL = 1;
} // namespace

size_t SceneRenderer::GroupKeyHash::operator()(const GroupKey& k) const {
    size_t h = std::hash<uint64_t>()(k.mesh);
    h ^= std::hash<const void*>()(k.material) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h ^ static_cast<size_t>(k.subMesh) * 31u;
}

SceneRenderer::~SceneRenderer() {
    if (instanceVbo)
        glDeleteBuffers(1, &instanceVbo);
    if (particleVbo)
        glDeleteBuffers(1, &particleVbo);
    if (particleVao)
        glDeleteVertexArrays(1, &particleVao);
}

bool SceneRenderer::Init(const RenderQuality& wanted) {
    ready = surface.Build("surface", Shaders::SURFACE_VS, Shaders::SURFACE_FS) &&
            cutout.Build("cutout", Shaders::SURFACE_VS, Shaders::SURFACE_FS, "#define CUTOUT 1\n") &&
            shadow.Build("shadow", Shaders::SHADOW_VS, Shaders::SHADOW_FS) &&
            particle.Build("particle", Shaders::PARTICLE_VS, Shaders::PARTICLE_FS);
    if (!ready)
        return false;
    glGenBuffers(1, &instanceVbo);

    SetQuality(wanted);

    glGenVertexArrays(1, &particleVao);
    glGenBuffers(1, &particleVbo);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
    const GLsizei stride = PARTICLE_FLOATS * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);

    pitMesh = BuildPitMesh();
    discMesh = BuildDiscMesh();
    pitMaterial = std::make_shared<Material>("Hole pit");
    pitMaterial->shader = ShaderKind::Unlit;
    pitMaterial->doubleSided = true;
    return true;
}

void SceneRenderer::SetQuality(const RenderQuality& wanted) {
    quality = wanted;
    movingShadow.Ensure(quality.movingShadowSize);
    stillShadow.Ensure(quality.stillShadowSize);
    still.valid = false;
}

SceneRenderer::Sun SceneRenderer::ReadSun() const {
    Sun sun{Vec3::Normalized(Vector3{-0.45f, -0.8f, 0.4f}),
            Color{1.0f, 0.97f, 0.9f, 1.0f},
            Color{0.62f, 0.68f, 0.8f, 1.0f},
            Color{0.42f, 0.4f, 0.36f, 1.0f},
            0.55f,
            true};
    if (const Light* light = Light::Sun()) {
        sun.direction = Vec3::Normalized(light->GetTransform()->Forward());
        sun.color = light->color * light->intensity;
        sun.ambientSky = light->ambientSky;
        sun.ambientGround = light->ambientGround;
        sun.shadowStrength = light->shadowStrength;
        sun.shadows = light->castShadows && light->shadowStrength > 0.0f;
    }
    return sun;
}

SceneRenderer::ShadowReach SceneRenderer::FitShadow(const Camera& camera) const {
    // Cover the ground the camera looks at: where its view axis meets the ground plane.
    const Transform* t = camera.GetTransform();
    Vector3 eye = t->GetPosition();
    Vector3 forward = t->Forward();
    Vector3 focus = eye;
    if (forward.y < -0.05f)
        focus = eye + forward * (eye.y / -forward.y);
    float reach = std::max(8.0f, Vec3::Distance(eye, focus));
    float halfFov = glm::radians(camera.fieldOfView) * 0.5f;
    float aspect = std::max(1.0f, camera.Aspect());
    return ShadowReach{focus, std::clamp(reach * std::tan(halfFov) * aspect * 1.35f, 16.0f, 100.0f)};
}

Matrix4x4 SceneRenderer::LightMatrix(const ShadowReach& reach, const Vector3& sunDirection, int size) {
    Vector3 up = std::abs(sunDirection.y) > 0.99f ? Vec3::forward : Vec3::up;
    Matrix4x4 lightWorld = glm::mat4_cast(Quat::LookRotation(sunDirection, up));
    Matrix4x4 lightRot = glm::inverse(lightWorld);
    // Snap the centre to whole shadow texels so that edges do not crawl as the camera moves.
    Vector3 centre = Vector3(lightRot * Vector4(reach.focus, 1.0f));
    float texel = 2.0f * reach.radius / size;
    centre.x = std::floor(centre.x / texel) * texel;
    centre.y = std::floor(centre.y / texel) * texel;
    Matrix4x4 view = glm::translate(Matrix4x4(1.0f), -centre) * lightRot;
    Matrix4x4 proj = glm::orthoLH_NO(-reach.radius, reach.radius, -reach.radius, reach.radius, -250.0f, 250.0f);
    return proj * view;
}

Bounds SceneRenderer::ShadowSweep(const Bounds& box, const Vector3& sunDirection, float floor) {
    // Everything that receives a shadow lies above `floor`, so the shadow of `box` falls between the
    // box and where its top meets the floor along the sun's rays; a little more for the soft edge. A
    // sun near the horizon sends shadows anywhere.
    if (sunDirection.y > -0.05f)
        return Bounds{Vector3{-1e9f}, Vector3{1e9f}};
    Vector3 reach = sunDirection * (std::max(box.max.y - floor, 0.0f) / -sunDirection.y);
    Bounds sweep = box;
    sweep.Encapsulate(box.min + reach);
    sweep.Encapsulate(box.max + reach);
    sweep.min -= Vector3{0.5f};
    sweep.max += Vector3{0.5f};
    return sweep;
}

SceneRenderer::Group& SceneRenderer::GroupFor(std::unordered_map<GroupKey, size_t, GroupKeyHash>& index,
                                              std::vector<Group>& groups, size_t& used,
                                              const std::shared_ptr<Mesh>& mesh, int subMesh,
                                              const Material* material) {
    GroupKey key{mesh->GetId(), subMesh, material};
    auto it = index.find(key);
    if (it != index.end())
        return groups[it->second];
    if (used == groups.size())
        groups.emplace_back();
    Group& g = groups[used];
    g.mesh = mesh;
    g.subMesh = subMesh;
    g.material = material;
    g.instances.clear();
    index.emplace(key, used++);
    return g;
}

void SceneRenderer::Gather(const Camera& camera, const Matrix4x4& viewProj, const Matrix4x4& lightViewProj,
                           const Vector3& sunDirection, bool shadows) {
    opaqueIndex.clear();
    shadowIndex.clear();
    opaqueUsed = shadowUsed = 0;
    movingCasters = false;
    seeThrough.clear();
    objectsDrawn = 0;
    Frustum view = Frustum::FromMatrix(viewProj);
    Frustum light = Frustum::FromMatrix(lightViewProj);
    Vector3 eye = camera.GetTransform()->GetPosition();
    visibleBatches.clear();
    const auto& merged = batches.Batches();
    for (size_t b = 0; b < merged.size(); b++)
        if (merged[b].members > 0 && view.Intersects(merged[b].bounds))
            visibleBatches.push_back(b);
    // Near to far, so that the depth test spares the pixels hidden behind nearer blocks.
    std::sort(visibleBatches.begin(), visibleBatches.end(), [&](size_t a, size_t b) {
        return Vec3::Distance(eye, merged[a].bounds.Center()) < Vec3::Distance(eye, merged[b].bounds.Center());
    });
    for (MeshRenderer* r : MeshRenderer::All()) {
        if (!r->mesh || r->mesh->indices.empty() || r->GetMaterialCount() == 0 || r->IsDestroyRequested())
            continue;
        if (r->staticGroup >= 0 && batches.Holds(r))
            continue;
        const Transform* t = r->GetTransform();
        const Matrix4x4& model = t->LocalToWorldMatrix();
        Bounds box = TransformBounds(r->mesh->GetBounds(), model);
        bool visible = view.Intersects(box);
        // Wholly under the ground (falling through an opening), a thing shades only the unlit pit; nor
        // need a thing cast whose shadow cannot fall in view.
        bool castsShadow = shadows && r->castShadows && box.max.y > 0.0f && light.Intersects(box) &&
                           view.Intersects(ShadowSweep(box, sunDirection, shadowFloor));
        if (!visible && !castsShadow)
            continue;
        if (visible)
            objectsDrawn++;
        const auto& materials = r->GetSharedMaterials();
        int subs = r->mesh->GetSubMeshCount();
        int slots = std::max(subs, static_cast<int>(materials.size()));
        for (int slot = 0; slot < slots; slot++) {
            const Material* m = materials[std::min<size_t>(slot, materials.size() - 1)].get();
            int sub = std::min(slot, subs - 1);
            if (!m)
                continue;
            bool transparent = m->renderMode == RenderMode::Transparent;
            if (visible && transparent)
                seeThrough.push_back(
                    SeeThrough{r->mesh, sub, m, Instance{model, Colors::white}, Vec3::Distance(eye, box.Center())});
            else if (visible)
                GroupFor(opaqueIndex, opaqueGroups, opaqueUsed, r->mesh, sub, m)
                    .instances.push_back(Instance{model, Colors::white});
            if (castsShadow && !transparent && m->shader == ShaderKind::Lit) {
                GroupFor(shadowIndex, shadowGroups, shadowUsed, r->mesh, sub, nullptr)
                    .instances.push_back(Instance{model, Colors::white});
                movingBox =
                    movingCasters ? Bounds{glm::min(movingBox.min, box.min), glm::max(movingBox.max, box.max)} : box;
                movingCasters = true;
            }
        }
    }
    std::sort(seeThrough.begin(), seeThrough.end(),
              [](const SeeThrough& a, const SeeThrough& b) { return a.distance > b.distance; });

    pits.clear();
    for (const HoleOpening* h : HoleOpening::All()) {
        if (!h->IsActiveAndEnabled() || static_cast<int>(pits.size()) >= HoleOpening::MAX_OPENINGS)
            continue;
        Vector3 c = h->GetCenter();
        float r = h->GetRadius();
        Matrix4x4 m = glm::scale(glm::translate(Matrix4x4(1.0f), c), Vector3{r, std::max(0.1f, h->depth), r});
        // Earthy walls with a hint of the hole's colour: a pit, not a coloured disc.
        Color tint = glm::mix(h->rimColor, Colors::white, 0.65f);
        tint.w = 1.0f;
        pits.push_back(Instance{m, tint});
    }
}

void SceneRenderer::MergeSmallGroups() {
    movingSurfaces.Clear();
    movingDepth.Clear();
    // Groups of one small mesh each, by material in the order they were met: joined where a material
    // has two or more, since a lone group is one instanced draw already.
    auto merge = [this](std::vector<Group>& groups, size_t used, DynamicBatch& into) {
        mergeMaterials.clear();
        for (size_t i = 0; i < used; i++) {
            Group& g = groups[i];
            g.merged = false;
            if (!batchMoving || g.mesh->positions.size() > MERGED_MESH_MAX_VERTICES)
                continue;
            auto it = std::find_if(mergeMaterials.begin(), mergeMaterials.end(),
                                   [&](const auto& m) { return m.first == g.material; });
            if (it == mergeMaterials.end())
                mergeMaterials.push_back({g.material, {i}});
            else
                it->second.push_back(i);
        }
        for (const auto& [material, members] : mergeMaterials) {
            if (members.size() < 2)
                continue;
            into.BeginRun(material);
            for (size_t i : members) {
                Group& g = groups[i];
                for (const Instance& instance : g.instances)
                    into.Append(*g.mesh, g.subMesh, instance.model);
                g.merged = true;
            }
        }
    };
    merge(opaqueGroups, opaqueUsed, movingSurfaces);
    merge(shadowGroups, shadowUsed, movingDepth);
}

void SceneRenderer::DrawSeeThrough(const SeeThrough& s, FrameStats& stats) {
    SetMaterial(*s.material);
    glBindVertexArray(meshes.Get(s.mesh).vao);
    DrawGroup(*s.mesh, s.subMesh, s.firstInstance, 1, stats);
}

void SceneRenderer::DrawMerged(const DynamicBatch& batch, unsigned vao, FrameStats& stats) {
    if (batch.Empty())
        return;
    glBindVertexArray(vao);
    BindInstances(identityInstance);
    for (const DynamicBatch::Run& run : batch.Runs()) {
        if (run.indexCount == 0)
            continue;
        if (run.material)
            SetMaterial(*run.material);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(run.firstIndex * sizeof(uint32_t)));
        stats.Count(1, static_cast<int>(run.indexCount / 3));
    }
}

void SceneRenderer::UploadInstances() {
    instanceData.clear();
    auto append = [this](std::vector<Group>& groups, size_t used) {
        for (size_t i = 0; i < used; i++) {
            groups[i].firstInstance = instanceData.size();
            instanceData.insert(instanceData.end(), groups[i].instances.begin(), groups[i].instances.end());
        }
    };
    append(opaqueGroups, opaqueUsed);
    append(shadowGroups, shadowUsed);
    for (SeeThrough& s : seeThrough) {
        s.firstInstance = instanceData.size();
        instanceData.push_back(s.instance);
    }
    pitsFirst = instanceData.size();
    instanceData.insert(instanceData.end(), pits.begin(), pits.end());
    // Merged meshes are already in world space.
    identityInstance = instanceData.size();
    instanceData.push_back(Instance{Matrix4x4(1.0f), Colors::white});
    static_assert(sizeof(Instance) == INSTANCE_FLOATS * sizeof(float));
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(Instance)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instanceData.size() * sizeof(Instance)),
                    instanceData.data());
}

void SceneRenderer::BindInstances(size_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    size_t base = firstInstance * sizeof(Instance);
    for (int i = 0; i < 5; i++) {
        glEnableVertexAttribArray(4 + i);
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + i * 4 * sizeof(float)));
        glVertexAttribDivisor(4 + i, 1);
    }
}

void SceneRenderer::DrawGroup(const Mesh& mesh, int subMesh, size_t firstInstance, size_t count, FrameStats& stats) {
    Mesh::SubMesh sub = mesh.GetSubMesh(subMesh);
    if (sub.indexCount == 0 || count == 0)
        return;
    BindInstances(firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(sub.firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(count));
    stats.Count(1, static_cast<int>(sub.indexCount / 3 * count));
}

void SceneRenderer::BeginShadowDrawing() {
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE); // thin props (fences, signs) must cast from both sides
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    shadow.Use();
}

void SceneRenderer::EndShadowDrawing() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::DrawMovingShadows(const Matrix4x4& lightViewProj, FrameStats& stats) {
    movingShadow.BindForDrawing();
    BeginShadowDrawing();
    glClear(GL_DEPTH_BUFFER_BIT);
    shadow.Set("uLightViewProj", lightViewProj);
    for (size_t i = 0; i < shadowUsed; i++) {
        Group& g = shadowGroups[i];
        if (g.merged)
            continue;
        glBindVertexArray(meshes.Get(g.mesh).vao);
        DrawGroup(*g.mesh, g.subMesh, g.firstInstance, g.instances.size(), stats);
    }
    DrawMerged(movingDepth, movingDepthVao, stats);
    EndShadowDrawing();
}

void SceneRenderer::DrawStillCasters(const Bounds* region, FrameStats& stats) {
    Frustum light = Frustum::FromMatrix(still.lightViewProj);
    for (const StaticBatches::Batch& b : batches.Batches()) {
        if (!b.castShadows || b.members == 0 || !light.Intersects(b.bounds))
            continue;
        // A mended region only needs what lies in the sun's line through it.
        if (region) {
            Bounds column = b.bounds;
            Vector3 toSun = -still.sunDirection * 300.0f;
            column.Encapsulate(b.bounds.min + toSun);
            column.Encapsulate(b.bounds.max + toSun);
            column.Encapsulate(b.bounds.min - toSun);
            column.Encapsulate(b.bounds.max - toSun);
            if (!column.Intersects(*region))
                continue;
        }
        glBindVertexArray(meshes.Get(b.mesh).vao);
        DrawGroup(*b.mesh, 0, identityInstance, 1, stats);
    }
}

void SceneRenderer::UpdateStillShadows(const ShadowReach& moving, const Vector3& sunDirection, FrameStats& stats) {
    // The moving map's square, seen from the sun, must lie inside the still one, at about half its reach.
    Vector4 offset = still.lightViewProj * Vector4(moving.focus, 1.0f);
    float margin = (1.0f - moving.radius / std::max(still.reach.radius, 1.0f));
    bool covered = std::abs(offset.x) <= margin && std::abs(offset.y) <= margin;
    bool refit = !still.valid || still.size != stillShadow.Size() || still.layout != batches.LayoutVersion() ||
                 glm::dot(still.sunDirection, sunDirection) < 0.99999f || !covered ||
                 moving.radius > still.reach.radius * 0.6f || moving.radius < still.reach.radius * 0.3f;
    const std::vector<Bounds>& changed = batches.Changed();
    if (!refit && changed.empty())
        return;
    stillShadow.BindForDrawing();
    BeginShadowDrawing();
    if (refit || changed.size() > 24) {
        still.valid = true;
        still.size = stillShadow.Size();
        still.layout = batches.LayoutVersion();
        still.sunDirection = sunDirection;
        still.reach = ShadowReach{moving.focus, moving.radius * 2.0f};
        still.lightViewProj = LightMatrix(still.reach, sunDirection, still.size);
        shadow.Set("uLightViewProj", still.lightViewProj);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawStillCasters(nullptr, stats);
    } else {
        shadow.Set("uLightViewProj", still.lightViewProj);
        glEnable(GL_SCISSOR_TEST);
        for (const Bounds& region : changed) {
            // Where the thing that joined or left shades, seen from the sun, with room for the soft edges.
            Vector2 lo{1e9f}, hi{-1e9f};
            for (int corner = 0; corner < 8; corner++) {
                Vector3 p{corner & 1 ? region.max.x : region.min.x, corner & 2 ? region.max.y : region.min.y,
                          corner & 4 ? region.max.z : region.min.z};
                Vector4 q = still.lightViewProj * Vector4(p, 1.0f);
                lo = glm::min(lo, Vector2(q));
                hi = glm::max(hi, Vector2(q));
            }
            float size = static_cast<float>(still.size);
            int x0 = std::max(0, static_cast<int>(std::floor((lo.x * 0.5f + 0.5f) * size)) - 3);
            int y0 = std::max(0, static_cast<int>(std::floor((lo.y * 0.5f + 0.5f) * size)) - 3);
            int x1 = std::min(still.size, static_cast<int>(std::ceil((hi.x * 0.5f + 0.5f) * size)) + 3);
            int y1 = std::min(still.size, static_cast<int>(std::ceil((hi.y * 0.5f + 0.5f) * size)) + 3);
            if (x1 <= x0 || y1 <= y0)
                continue;
            glScissor(x0, y0, x1 - x0, y1 - y0);
            glClear(GL_DEPTH_BUFFER_BIT);
            DrawStillCasters(&region, stats);
        }
    }
    EndShadowDrawing();
}

void SceneRenderer::DrawBatches(const Frustum& view, FrameStats& stats) {
    const auto& merged = batches.Batches();
    for (size_t b : visibleBatches) {
        const StaticBatches::Batch& batch = merged[b];
        // The runs of parts in view, joined where they follow one another.
        runCounts.clear();
        runOffsets.clear();
        int triangles = 0;
        uint32_t runEnd = UINT32_MAX;
        for (const StaticBatches::Batch::Part& part : batch.parts) {
            if (!view.Intersects(part.bounds))
                continue;
            triangles += static_cast<int>(part.indexCount / 3);
            stats.objects++;
            if (part.firstIndex == runEnd) {
                runCounts.back() += static_cast<GLsizei>(part.indexCount);
            } else {
                runCounts.push_back(static_cast<GLsizei>(part.indexCount));
                runOffsets.push_back(reinterpret_cast<const void*>(part.firstIndex * sizeof(uint32_t)));
            }
            runEnd = part.firstIndex + part.indexCount;
        }
        if (runCounts.empty())
            continue;
        SetMaterial(*batch.material);
        glBindVertexArray(meshes.Get(batch.mesh).vao);
        BindInstances(identityInstance);
        glMultiDrawElements(GL_TRIANGLES, runCounts.data(), GL_UNSIGNED_INT, runOffsets.data(),
                            static_cast<GLsizei>(runCounts.size()));
        stats.Count(1, triangles);
    }
}

void SceneRenderer::SetFrameUniforms(const Camera& camera, const Matrix4x4& viewProj, const Matrix4x4& lightViewProj,
                                     const Sun& sun, bool moving, bool stillMap) {
    for (ShaderProgram* program : {&surface, &cutout}) {
        program->Use();
        program->Set("uViewProj", viewProj);
        program->Set("uLightViewProj", lightViewProj);
        program->Set("uStillLightViewProj", still.lightViewProj);
        program->Set("uSunDir", sun.direction);
        program->Set("uSunColor", Vector3(sun.color));
        program->Set("uAmbSky", Vector3(sun.ambientSky));
        program->Set("uAmbGround", Vector3(sun.ambientGround));
        program->Set("uShadowStrength", sun.shadowStrength);
        program->Set("uShadows", (moving ? 1 : 0) | (stillMap ? 2 : 0));
        program->Set("uShadowTexel", 1.0f / std::max(1, movingShadow.Size()));
        program->Set("uStillShadowTexel", 1.0f / std::max(1, stillShadow.Size()));
        program->Set("uShadowTaps", quality.shadowTaps);
        program->Set("uMovingRect", movingRect);
        program->Set("uCameraPos", camera.GetTransform()->GetPosition());
        program->Set("uFogColor", Vector3(camera.backgroundColor));
        program->Set("uFogRange", Vector2{fogStart, fogEnd});
        program->Set("uTex", 0);
        program->Set("uShadowMap", 1);
        program->Set("uStillShadowMap", 2);
    }
    active = &surface;
    surface.Use();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, movingShadow.Texture());
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, stillShadow.Texture());
    glActiveTexture(GL_TEXTURE0);

    Vector4 holes[HoleOpening::MAX_OPENINGS];
    Vector4 colors[HoleOpening::MAX_OPENINGS];
    int count = 0;
    for (const HoleOpening* h : HoleOpening::All()) {
        if (!h->IsActiveAndEnabled() || count >= HoleOpening::MAX_OPENINGS)
            continue;
        Vector3 c = h->GetCenter();
        float r = h->GetRadius();
        holes[count] = Vector4{c.x, c.z, r, std::max(0.05f, r * h->rimWidth)};
        colors[count] = h->rimColor;
        count++;
    }
    for (ShaderProgram* program : {&surface, &cutout}) {
        program->Use();
        program->Set("uHoleCount", count);
        program->SetArray("uHoles", holes, count);
        program->SetArray("uHoleColors", colors, count);
    }
    surface.Use();
}

void SceneRenderer::SetMaterial(const Material& m) {
    ShaderProgram* wanted = m.shader == ShaderKind::Arc ? &cutout : &surface;
    if (wanted != active) {
        active = wanted;
        active->Use();
    }
    ShaderProgram& surface = *active;
    surface.Set("uMode", m.shader == ShaderKind::Lit ? 0 : m.shader == ShaderKind::Unlit ? 1 : 2);
    surface.Set("uColor", m.GetColor());
    unsigned tex = 0;
    if (auto image = m.GetTexture())
        tex = textures.Get(image);
    surface.Set("uUseTex", tex ? 1 : 0);
    if (tex)
        glBindTexture(GL_TEXTURE_2D, tex);
    Vector2 offset = m.GetTextureOffset();
    Vector2 scale = m.GetTextureScale();
    surface.Set("uTexST", Vector4{offset.x, offset.y, scale.x, scale.y});
    surface.Set("uArc", m.GetFloat(Material::ARC));
    surface.Set("uCut", m.cutByHoles ? 1 : 0);
    if (m.cutByHoles)
        glStencilFunc(GL_NOTEQUAL, OPENING_STENCIL, 0xff);
    else
        glStencilFunc(GL_ALWAYS, 0, 0xff);
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

void SceneRenderer::MarkOpenings(FrameStats& stats) {
    glEnable(GL_STENCIL_TEST);
    if (pits.empty())
        return;
    // The discs of the openings at ground level, into the stencil only: ground drawn afterwards skips them.
    glStencilMask(0xff);
    glStencilFunc(GL_ALWAYS, OPENING_STENCIL, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(meshes.Get(discMesh).vao);
    DrawGroup(*discMesh, 0, pitsFirst, pits.size(), stats);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(0);
}

void SceneRenderer::DrawPits(FrameStats& stats) {
    if (pits.empty())
        return;
    SetMaterial(*pitMaterial);
    glBindVertexArray(meshes.Get(pitMesh).vao);
    DrawGroup(*pitMesh, 0, pitsFirst, pits.size(), stats);
}

void SceneRenderer::DrawParticles(const Camera& camera, const Matrix4x4& viewProj, FrameStats& stats) {
    const Transform* t = camera.GetTransform();
    Vector3 right = t->Right();
    Vector3 up = t->Up();
    glDisable(GL_CULL_FACE); // sprites face the camera whichever way their corners wind
    for (int pass = 0; pass < 2; pass++) {
        bool additive = pass == 1;
        particleVertices.clear();
        for (const ParticleSystem* s : ParticleSystem::All()) {
            if (s->additive != additive || !s->IsActiveAndEnabled())
                continue;
            for (const ParticleSystem::Particle& p : s->Particles()) {
                float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
                float half = 0.5f * p.size * glm::mix(1.0f, s->endSizeFactor, life);
                Color c = glm::mix(p.color, s->endColor, life);
                Vector3 centre = s->WorldPosition(p);
                Vector3 corners[4] = {centre + (-right - up) * half, centre + (right - up) * half,
                                      centre + (right + up) * half, centre + (-right + up) * half};
                Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                for (int k : {0, 1, 2, 0, 2, 3})
                    particleVertices.insert(particleVertices.end(), {corners[k].x, corners[k].y, corners[k].z, uvs[k].x,
                                                                     uvs[k].y, c.x, c.y, c.z, c.w});
            }
        }
        if (particleVertices.empty())
            continue;
        particle.Use();
        particle.Set("uViewProj", viewProj);
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(particleVao);
        glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices.size() * sizeof(float)),
                     particleVertices.data(), GL_STREAM_DRAW);
        GLsizei count = static_cast<GLsizei>(particleVertices.size() / PARTICLE_FLOATS);
        glDrawArrays(GL_TRIANGLES, 0, count);
        stats.Count(1, count / 3);
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void SceneRenderer::Render(int width, int height, FrameStats& stats, PassProfiler& profiler) {
    const Camera* camera = Camera::Main();
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    auto clear = [&] {
        glViewport(0, 0, width, height);
        Color background = camera ? camera->backgroundColor : Color{0.1f, 0.1f, 0.12f, 1.0f};
        glClearColor(background.x, background.y, background.z, 1.0f);
        glDepthMask(GL_TRUE);
        glStencilMask(0xff);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    };
    if (!ready || !camera) {
        clear();
        return;
    }
    auto prepared = std::chrono::steady_clock::now();

    float aspect = height > 0 ? static_cast<float>(width) / height : 1.0f;
    Matrix4x4 viewProj = camera->ProjectionMatrix(aspect) * camera->ViewMatrix();
    Sun sun = ReadSun();
    bool shadows = sun.shadows && movingShadow.IsReady() && stillShadow.IsReady();
    if (batchStatic)
        batches.Update();
    else
        batches.Clear();
    ShadowReach reach = FitShadow(*camera);
    Matrix4x4 lightViewProj = LightMatrix(reach, sun.direction, std::max(1, movingShadow.Size()));
    Gather(*camera, viewProj, lightViewProj, sun.direction, shadows);
    MergeSmallGroups();
    UploadInstances();
    movingSurfacesVao = movingSurfaces.Empty() ? 0 : movingSurfaces.Upload();
    movingDepthVao = movingDepth.Empty() ? 0 : movingDepth.Upload();
    stats.objects = objectsDrawn;
    stats.prepareMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - prepared).count();

    glFrontFace(GL_CW); // left-handed world: outward faces wind clockwise on screen
    glCullFace(GL_BACK);
    bool moving = shadows && shadowUsed > 0;
    if (moving) {
        // Where the moving map holds anything: the shadows of what moves fall nowhere else, so the
        // other pixels need not look it up.
        Vector2 lo{1e9f}, hi{-1e9f};
        for (int corner = 0; corner < 8; corner++) {
            Vector3 p{corner & 1 ? movingBox.max.x : movingBox.min.x, corner & 2 ? movingBox.max.y : movingBox.min.y,
                      corner & 4 ? movingBox.max.z : movingBox.min.z};
            Vector4 q = lightViewProj * Vector4(p, 1.0f);
            lo = glm::min(lo, Vector2(q) * 0.5f + 0.5f);
            hi = glm::max(hi, Vector2(q) * 0.5f + 0.5f);
        }
        float margin = 4.0f / std::max(1, movingShadow.Size());
        movingRect = Vector4{lo.x - margin, lo.y - margin, hi.x + margin, hi.y + margin};
    }
    bool stillCast = shadows && !batches.Batches().empty();
    if (stillCast) {
        profiler.Begin(RenderPass::StillShadows, stats);
        UpdateStillShadows(reach, sun.direction, stats);
    }
    if (moving) {
        profiler.Begin(RenderPass::MovingShadows, stats);
        DrawMovingShadows(lightViewProj, stats);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));

    profiler.Begin(RenderPass::Opaque, stats);
    clear();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    SetFrameUniforms(*camera, viewProj, lightViewProj, sun, moving, stillCast);
    MarkOpenings(stats);
    DrawBatches(Frustum::FromMatrix(viewProj), stats);
    for (size_t i = 0; i < opaqueUsed; i++) {
        Group& g = opaqueGroups[i];
        if (g.merged)
            continue;
        SetMaterial(*g.material);
        glBindVertexArray(meshes.Get(g.mesh).vao);
        DrawGroup(*g.mesh, g.subMesh, g.firstInstance, g.instances.size(), stats);
    }
    DrawMerged(movingSurfaces, movingSurfacesVao, stats);
    DrawPits(stats);

    profiler.Begin(RenderPass::SeeThrough, stats);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    bool veils = false;
    for (SeeThrough& s : seeThrough) {
        veils = veils || s.material->singleLayer;
        if (!s.material->singleLayer)
            DrawSeeThrough(s, stats);
    }
    if (veils) {
        // The nearest veiling surface of each pixel into the depth buffer first, then only it blends.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_TRUE);
        for (SeeThrough& s : seeThrough)
            if (s.material->singleLayer)
                DrawSeeThrough(s, stats);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_FALSE);
        for (SeeThrough& s : seeThrough)
            if (s.material->singleLayer)
                DrawSeeThrough(s, stats);
    }
    glDisable(GL_STENCIL_TEST);
    DrawParticles(*camera, viewProj, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);

    // Release what no longer exists once in a while.
    if (++frameCounter % 120 == 0) {
        meshes.Purge();
        textures.Purge();
    }
}
