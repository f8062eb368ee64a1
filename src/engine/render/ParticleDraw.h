#pragma once

#include "engine/core/Math.h"
#include "engine/render/ShaderProgram.h"

#include <vector>

class Camera;
struct FrameStats;

// Draws the scene's particle systems as camera-facing sprites: the blended ones first, then the
// additive ones, each set in one draw from a buffer rebuilt every frame. Needs a current GL context.
class ParticleDraw {
public:
    ParticleDraw() = default;
    ~ParticleDraw();
    ParticleDraw(const ParticleDraw&) = delete;
    ParticleDraw& operator=(const ParticleDraw&) = delete;

    // Builds the program and buffers; false when the driver refuses the program.
    bool Init();
    void Draw(const Camera& camera, const Matrix4x4& viewProj, FrameStats& stats);

private:
    ShaderProgram program;
    unsigned vao = 0;
    unsigned vbo = 0;
    std::vector<float> vertices;
};
