#include "app/SandboxHole.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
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
    Vector3 move{0.0f};
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    if (keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A])
        move.x -= 1.0f;
    if (keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D])
        move.x += 1.0f;
    if (keys[SDL_SCANCODE_UP] || keys[SDL_SCANCODE_W])
        move.z += 1.0f;
    if (keys[SDL_SCANCODE_DOWN] || keys[SDL_SCANCODE_S])
        move.z -= 1.0f;
    int mx = 0, my = 0;
    Uint32 buttons = SDL_GetMouseState(&mx, &my);
    Camera* camera = Camera::Main();
    if ((buttons & SDL_BUTTON_LMASK) && camera) {
        // Steer towards the ground point under the pointer (window points to pixels, y from the bottom).
        SDL_Window* window = SDL_GetMouseFocus();
        int w = 1, h = 1, pw = 1, ph = 1;
        if (window) {
            SDL_GetWindowSize(window, &w, &h);
            SDL_GL_GetDrawableSize(window, &pw, &ph);
        }
        Vector2 pixel{mx * static_cast<float>(pw) / w, (h - my) * static_cast<float>(ph) / h};
        Camera::Ray ray = camera->ScreenPointToRay(pixel);
        if (ray.direction.y < -1e-3f) {
            Vector3 target = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
            Vector3 to = target - t->GetPosition();
            to.y = 0.0f;
            if (Vec3::Magnitude(to) > 0.5f)
                move = Vec3::Normalized(to);
        }
    }
    if (Vec3::SqrMagnitude(move) > 0.0f)
        t->SetPosition(t->GetPosition() + Vec3::Normalized(move) * speed * Time::deltaTime);
}

void SandboxHole::LateUpdate() {
    if (Camera* camera = Camera::Main()) {
        Transform* c = camera->GetTransform();
        Vector3 want = GetTransform()->GetPosition() + cameraOffset * (GetTransform()->GetLocalScale().x / 3.0f);
        c->SetPosition(Vec3::Lerp(c->GetPosition(), want, 1.0f - std::exp(-6.0f * Time::deltaTime)));
    }
}
