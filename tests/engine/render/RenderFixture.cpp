/*
 * Runs the real renderer on a hidden window and turns single frames into images that tests can
 * measure. Open builds a new engine around the window and has to succeed before Capture, which
 * uses the renderer it sets. The Add helpers then fill the scene, and Capture steps the engine
 * once and keeps the picture.
 */
#include "RenderFixture.h"

#include "content/kit/MeshBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WindowEventPump.h"

void RenderFixture::SetUp() {}

// The engine goes first because its systems were given a pointer to the window. Tests that loop
// over cases call this themselves, so it also runs again on an already emptied fixture.
void RenderFixture::TearDown() {
    h.reset();
    window.Close();
}

bool RenderFixture::Open(int width, int height) {
    Window::Options options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.resizable = false;
    // The new Harness is constructed before the assignment destroys an old one, so reopening
    // within a test comes after TearDown.
    h = std::make_unique<Harness>();
    if (!window.Open(options))
        return false;
    h->engine.AddSystem<WindowEventPump>(&window);
    h->engine.AddSystem<ParticleSimulation>();
    renderer = h->engine.AddSystem<RenderSystem>(&window);
    renderer->present = false;
    return renderer->IsReady();
}

// The reference is to one stored image that the next call overwrites; copy it to compare two
// frames. Without a capture the image is empty.
const Texture2D& RenderFixture::Capture() {
    renderer->RequestCapture();
    h->Step(1);
    const Texture2D* image = renderer->GetCapture();
    last = image ? *image : Texture2D{};
    return last;
}

RenderFixture::Motion RenderFixture::CaptureMotion(float seconds) {
    Motion m;
    m.first = Capture();
    h->RunFor(seconds);
    m.moved = Capture();
    // Stepping at scale zero keeps game time still, and the old scale is restored afterwards.
    float scale = Time::timeScale;
    Time::timeScale = 0.0f;
    m.frozen = Capture();
    Time::timeScale = scale;
    return m;
}

GameObject* RenderFixture::AddCamera(const Vector3& position, const Vector3& target, const Color& background) {
    GameObject* go = GameObject::Create("Camera");
    Camera* camera = go->AddComponent<Camera>();
    camera->backgroundColor = background;
    go->GetTransform()->SetPosition(position);
    go->GetTransform()->SetRotation(Quat::LookRotation(target - position));
    return go;
}

GameObject* RenderFixture::AddTopCamera(float height, const Color& background) {
    GameObject* go = AddCamera({0, height, 0}, {0, 0, 1}, background);
    // This replaces the rotation AddCamera derived from the target.
    go->GetTransform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    return go;
}

GameObject* RenderFixture::AddBox(const Vector3& center, const Vector3& size, const Color& color, RenderMode mode) {
    MeshBuilder b;
    b.Box(Vector3{0.0f}, size, Colors::white);
    GameObject* go = GameObject::Create("Box");
    go->GetTransform()->SetPosition(center);
    go->AddComponent<MeshRenderer>(b.Build(), std::make_shared<Material>("Box", color, mode));
    return go;
}

GameObject* RenderFixture::AddGround(float half, const Color& color) {
    MeshBuilder b;
    // A half of 30 spans -30 to 30, 60 units a side.
    b.Quad({-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}, Colors::white);
    auto material = std::make_shared<Material>("Ground", color);
    material->cutByHoles = true;
    GameObject* go = GameObject::Create("Ground");
    go->AddComponent<MeshRenderer>(b.Build(), material)->castShadows = false;
    return go;
}

void RenderFixture::AddSun() {
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({50.0f, 30.0f, 0.0f});
    sun->AddComponent<Light>();
}
