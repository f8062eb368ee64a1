/*
 * Expands live particles into camera-facing quads on the CPU and draws them in up to two calls.
 * Init must have succeeded before Draw. Draw sets the blend factors but does not enable blending
 * or touch the depth state, so these come from the caller, and it leaves face culling off.
 */
#include "engine/render/ParticleDraw.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameStats.h"
#include "engine/render/GL.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shaders.h"

#include <algorithm>

namespace {
// The stride, the attribute offsets in Init, the values inserted per corner and the vertex count
// in Draw all rest on this 3 + 2 + 4 layout and must change together.
constexpr int PARTICLE_FLOATS = 9; // position, uv, colour
} // namespace

ParticleDraw::~ParticleDraw() {
    if (vbo)
        glDeleteBuffers(1, &vbo);
    if (vao)
        glDeleteVertexArrays(1, &vao);
}

bool ParticleDraw::Init() {
    if (!program.Build("particle", Shaders::PARTICLE_VS, Shaders::PARTICLE_FS))
        return false;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const GLsizei stride = PARTICLE_FLOATS * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

void ParticleDraw::Draw(const Camera& camera, const Matrix4x4& viewProj, FrameStats& stats) {
    const Transform* t = camera.GetTransform();
    Vector3 right = t->Right();
    Vector3 up = t->Up();
    glDisable(GL_CULL_FACE); // sprites face the camera whichever way their corners wind
    for (int pass = 0; pass < 2; pass++) {
        bool additive = pass == 1;
        vertices.clear();
        for (const ParticleSystem* s : ParticleSystem::All()) {
            if (s->additive != additive || !s->IsActiveAndEnabled())
                continue;
            for (const ParticleSystem::Particle& p : s->Particles()) {
                // Life runs from 0 at birth to 1 at the end and drives both size and colour. With
                // size 0.4 and endSizeFactor 0.5, a particle halfway through has half = 0.5 * 0.4
                // * 0.75 = 0.15.
                float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
                float half = 0.5f * p.size * glm::mix(1.0f, s->endSizeFactor, life);
                Color c = glm::mix(p.color, s->endColor, life);
                Vector3 centre = s->WorldPosition(p);
                Vector3 corners[4] = {centre + (-right - up) * half, centre + (right - up) * half,
                                      centre + (right + up) * half, centre + (-right + up) * half};
                Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                // Two triangles share the diagonal from corner 0 to corner 2, so each particle
                // adds 6 vertices, or 54 floats.
                for (int k : {0, 1, 2, 0, 2, 3})
                    vertices.insert(vertices.end(),
                                    {corners[k].x, corners[k].y, corners[k].z, uvs[k].x, uvs[k].y, c.x, c.y, c.z, c.w});
            }
        }
        if (vertices.empty())
            continue;
        program.Use();
        program.Set("uViewProj", viewProj);
        // With GL_ONE the background is kept in full and the sprite's light is added to it;
        // otherwise the sprite covers it by its alpha.
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // Respecifying the whole store lets the second pass reuse the buffer without disturbing
        // the draw already issued from it.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                     GL_STREAM_DRAW);
        GLsizei count = static_cast<GLsizei>(vertices.size() / PARTICLE_FLOATS);
        glDrawArrays(GL_TRIANGLES, 0, count);
        stats.Count(1, count / 3);
    }
    // Puts back ordinary alpha blending, since the additive pass may have changed the factors.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
