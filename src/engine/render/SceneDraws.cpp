// SceneRenderer's draw calls and the GL state they need: the instance buffer, the frame's and each
// material's uniforms, instanced, merged and multi-draws, and the openings' stencil marks and pits.
#include "engine/render/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GL.h"
#include "engine/render/HoleOpening.h"

#include <algorithm>

namespace {
// A matrix of 16 floats and a tint of 4, read by the shaders as five vec4 attributes;
// BindInstances depends on this layout.
constexpr int INSTANCE_FLOATS = 20;
// MarkOpenings writes this value and SetMaterial tests against it.
constexpr int OPENING_STENCIL = 1;
} // namespace

void SceneRenderer::DrawSeeThrough(const SeeThrough& s, FrameStats& stats) {
    SetMaterial(*s.material);
    // The vertex array has to be bound before DrawGroup, because the instance pointers set there
    // are recorded in whichever one is bound.
    glBindVertexArray(meshes.Get(s.mesh).vao);
    DrawGroup(*s.mesh, s.subMesh, s.firstInstance, 1, stats);
}

void SceneRenderer::DrawMerged(const DynamicBatch& batch, unsigned vao, FrameStats& stats) {
    if (batch.Empty())
        return;
    glBindVertexArray(vao);
    // A draw that is not instanced takes per-instance attributes from the first instance, so each
    // vertex gets the identity matrix and white.
    BindInstances(identityInstance);
    for (const DynamicBatch::Run& run : batch.Runs()) {
        if (run.indexCount == 0)
            continue;
        // A run without a material is drawn with whatever state the caller has set.
        if (run.material)
            SetMaterial(*run.material);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(run.firstIndex * sizeof(uint32_t)));
        stats.Count(1, static_cast<int>(run.indexCount / 3));
    }
}

// Puts the frame's instances into one buffer and notes where each group begins. It has to run
// before the draws, as they rely on these positions. With 3 instances in the groups, 2 see-through
// ones and 1 pit, the see-through ones sit at 3 and 4, the pit at 5 and the identity at 6.
void SceneRenderer::UploadInstances() {
    instanceData.clear();
    for (DrawGroups* groups : {&opaqueGroups, &shadowGroups})
        for (DrawGroups::Group& g : *groups) {
            g.firstInstance = instanceData.size();
            instanceData.insert(instanceData.end(), g.instances.begin(), g.instances.end());
        }
    for (SeeThrough& s : seeThrough) {
        s.firstInstance = instanceData.size();
        instanceData.push_back(s.instance);
    }
    pitsFirst = instanceData.size();
    instanceData.insert(instanceData.end(), pits.begin(), pits.end());
    // Merged meshes are already in world space.
    identityInstance = instanceData.size();
    instanceData.push_back(DrawInstance{Matrix4x4(1.0f), Colors::white});
    static_assert(sizeof(DrawInstance) == INSTANCE_FLOATS * sizeof(float));
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    // Passing no data gives the buffer fresh storage, so the upload need not wait for draws that
    // still read the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(DrawInstance)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instanceData.size() * sizeof(DrawInstance)),
                    instanceData.data());
}

// Points attributes 4 to 8 at one instance and those after it, which lets a draw start anywhere in
// the shared buffer. An instance takes 80 bytes, so for instance 3 the five attributes start at
// bytes 240, 256, 272, 288 and 304.
void SceneRenderer::BindInstances(size_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    size_t base = firstInstance * sizeof(DrawInstance);
    for (int i = 0; i < 5; i++) {
        glEnableVertexAttribArray(4 + i);
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                              reinterpret_cast<void*>(base + i * 4 * sizeof(float)));
        // Steps once per instance instead of once per vertex.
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
    // A submesh of 36 indices drawn 10 times counts as one draw of 120 triangles.
    stats.Count(1, static_cast<int>(sub.indexCount / 3 * count));
}

void SceneRenderer::DrawBatches(const Frustum& view, FrameStats& stats) {
    const auto& merged = batches.Batches();
    for (size_t b : visibleBatches) {
        const StaticBatches::Batch& batch = merged[b];
        // The runs of parts in view, joined where they follow one another.
        runCounts.clear();
        runOffsets.clear();
        int triangles = 0;
        // Stands for no run yet, so that the first visible part opens one instead of extending an
        // empty list.
        uint32_t runEnd = UINT32_MAX;
        for (const StaticBatches::Batch::Part& part : batch.parts) {
            if (!view.Intersects(part.bounds))
                continue;
            triangles += static_cast<int>(part.indexCount / 3);
            stats.objects++;
            // Say parts start at 0, 36, 60 and 90 with 36, 24, 30 and 30 indices, and the third is
            // out of view: the first two join into 60 indices from 0, and the last makes a run of
            // 30 from 90.
            if (part.firstIndex == runEnd) {
                runCounts.back() += static_cast<GLsizei>(part.indexCount);
            } else {
                runCounts.push_back(static_cast<GLsizei>(part.indexCount));
                runOffsets.push_back(reinterpret_cast<const void*>(part.firstIndex * sizeof(uint32_t)));
            }
            runEnd = part.firstIndex + part.indexCount;
        }
        // A batch with no part in view costs no change of material or mesh.
        if (runCounts.empty())
            continue;
        SetMaterial(*batch.material);
        glBindVertexArray(meshes.Get(batch.mesh).vao);
        BindInstances(identityInstance);
        // The runs share a material and a mesh, so one call draws them all, and it is counted as
        // one draw.
        glMultiDrawElements(GL_TRIANGLES, runCounts.data(), GL_UNSIGNED_INT, runOffsets.data(),
                            static_cast<GLsizei>(runCounts.size()));
        stats.Count(1, triangles);
    }
}

void SceneRenderer::SetFrameUniforms(const Camera& camera, const Matrix4x4& viewProj, const Matrix4x4& lightViewProj,
                                     const Sun& sun, bool moving, bool stillMap) {
    // Uniforms belong to a program, so both get the same values; SetMaterial can then switch
    // between them within the frame.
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
        // Bit 1 stands for the moving map and bit 2 for the still one: 3 means both, 0 neither.
        program->Set("uShadows", (moving ? 1 : 0) | (stillMap ? 2 : 0));
        // A map 2048 wide gives 1/2048; the lower bound avoids dividing by zero when a map has no
        // size.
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
    // SetMaterial calls Use only when the program changes, so `active` has to match the program
    // really in use.
    active = &surface;
    surface.Use();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, movingShadow.Texture());
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, stillShadow.Texture());
    // Unit 0 is left active because SetMaterial binds its texture to whichever unit is current.
    glActiveTexture(GL_TEXTURE0);

    Vector4 holes[HoleOpening::MAX_OPENINGS];
    Vector4 colors[HoleOpening::MAX_OPENINGS];
    int count = 0;
    for (const HoleOpening* h : HoleOpening::All()) {
        if (!h->IsActiveAndEnabled() || count >= HoleOpening::MAX_OPENINGS)
            continue;
        Vector3 c = h->GetCenter();
        float r = h->GetRadius();
        // The centre on the ground plane, the radius, and the rim's width as a share of the radius
        // but at least 0.05: radius 2 with a share of 0.1 gives 0.2, radius 0.3 gives 0.05 instead
        // of 0.03.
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
    // The loop ended on the cutout program, so the one that `active` names is put back.
    surface.Use();
}

void SceneRenderer::SetMaterial(const Material& m) {
    ShaderProgram* wanted = m.shader == ShaderKind::Arc ? &cutout : &surface;
    if (wanted != active) {
        active = wanted;
        active->Use();
    }
    // This local name hides the member: from here on `surface` is the active program, which may be
    // the cutout one.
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
    // Materials cut by holes are drawn only where no opening was marked; the others pass
    // everywhere. This works only while MarkOpenings has the stencil test enabled.
    if (m.cutByHoles)
        glStencilFunc(GL_NOTEQUAL, OPENING_STENCIL, 0xff);
    else
        glStencilFunc(GL_ALWAYS, 0, 0xff);
    // Set either way, so the culling left by the material before, or by MarkOpenings, does not
    // carry over.
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

// Needs the pit instances from UploadInstances, and has to come before the ground. The stencil
// test is enabled even without pits, since SetMaterial's stencil functions count on it.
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
    // The marks are made whatever depth is already there, and without culling the way the disc is
    // wound does not matter.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(meshes.Get(discMesh).vao);
    DrawGroup(*discMesh, 0, pitsFirst, pits.size(), stats);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Later draws cannot alter the marks now. A clear obeys this mask too, so it has to be 0xff
    // again before the stencil is cleared.
    glStencilMask(0);
}

void SceneRenderer::DrawPits(FrameStats& stats) {
    if (pits.empty())
        return;
    SetMaterial(*pitMaterial);
    glBindVertexArray(meshes.Get(pitMesh).vao);
    // The same instances placed the discs, so each pit lies exactly under its mark.
    DrawGroup(*pitMesh, 0, pitsFirst, pits.size(), stats);
}
