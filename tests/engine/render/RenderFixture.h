#pragma once

#include "engine/core/Math.h"
#include "engine/core/OverlayBatch.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <memory>

class GameObject;

// The real renderer on a small hidden window (offscreen under SDL_VIDEODRIVER=offscreen) with a fresh
// headless engine; Capture draws one frame and reads it back.
class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Opens the window of the given size; the test is skipped if no GL context can be had.
    bool Open(int width = 240, int height = 320);
    const Texture2D& Capture();

    // A camera at `position` looking at `target`.
    GameObject* AddCamera(const Vector3& position, const Vector3& target, const Color& background);
    // A camera `height` above the origin looking straight down, +X to the right and +Z up the image.
    GameObject* AddTopCamera(float height, const Color& background);
    // A lit box with its own material.
    GameObject* AddBox(const Vector3& center, const Vector3& size, const Color& color,
                       RenderMode mode = RenderMode::Opaque);
    // A flat ground of `half` x 2 each way at y = 0, drawn with holes cut out.
    GameObject* AddGround(float half, const Color& color);
    void AddSun();
    // What moves on its own: a picture, another `seconds` later, and the same frame again with the
    // game's time stopped (only what moves without game time changes it).
    struct Motion {
        Texture2D first, moved, frozen;
    };
    Motion CaptureMotion(float seconds);

    Window window;
    std::unique_ptr<Harness> h;
    RenderSystem* renderer = nullptr;

private:
    Texture2D last;
};
