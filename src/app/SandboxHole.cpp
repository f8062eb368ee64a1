#include "app/SandboxHole.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/HoleOpening.h"

#include <SDL2/SDL.h>

void SandboxHole::Install() {
    SceneManager::AddSceneLoaded([](const Scene&, LoadSceneMode) {
        GameObject* hole = GameObject::Create("SandboxHole");
        hole->tag = "Hole";
        hole->GetTransform()->SetLocalScale(Vector3{3.0f});
        hole->AddComponent<HoleOpening>();
        hole->AddComponent<SandboxHole>();
    });
}

void SandboxHole::Update() {
    Transform* t = GetTransform();
    Vector2 stick = Input::GetMoveVector();
    Vector3 move{stick.x, 0.0f, stick.y};
    Camera* camera = Camera::Main();
    if (Input::GetMouseButton(0) && camera) {
        // Steer towards the ground point under the pointer (window points, y from the bottom, to pixels).
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &windowWidth, &windowHeight);
        float scale = windowHeight > 0 ? static_cast<float>(Screen::height) / windowHeight : 1.0f;
        Camera::Ray ray = camera->ScreenPointToRay(Input::MousePosition() * scale);
        if (ray.direction.y < -1e-3f) {
            Vector3 target = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
            Vector3 to = target - t->GetPosition();
            to.y = 0.0f;
            if (Vec3::Magnitude(to) > 0.5f)
                move = Vec3::Normalized(to);
        }
    }
    if (Vec3::SqrMagnitude(move) > 0.0f)
        t->SetPosition(t->GetPosition() + Vec3::ClampMagnitude(move, 1.0f) * speed * Time::deltaTime);
}

void SandboxHole::LateUpdate() {
    if (Camera* camera = Camera::Main()) {
        Transform* c = camera->GetTransform();
        Vector3 want = GetTransform()->GetPosition() + cameraOffset * (GetTransform()->GetLocalScale().x / 3.0f);
        c->SetPosition(Vec3::Lerp(c->GetPosition(), want, 1.0f - std::exp(-6.0f * Time::deltaTime)));
    }
}
