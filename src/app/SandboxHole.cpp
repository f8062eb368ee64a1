/*
 * Puts a steerable hole into a scene after it loads and keeps the main camera behind it. Update
 * moves the hole, and LateUpdate then places the camera from the hole's new position.
 */
#include "app/SandboxHole.h"

#include "content/city/CityHoles.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "match/hole/HoleController.h"


void SandboxHole::Install() {
    SceneManager::AddSceneLoaded([](const Scene&, LoadSceneMode) {
        // Static, so the holes outlive this callback; each scene load starts again with a fresh
        // set.
        static CityHoles holes;
        holes = CityHoles{};
        if (!holes.Attach())
            return;
        HoleController* hole = holes.Add({0.0f, 0.0f, -9.0f}, 2.0f, 0, "SandboxHole");
        hole->GetGameObject()->AddComponent<SandboxHole>();
    });
}

void SandboxHole::Update() {
    Transform* t = GetTransform();
    Vector2 stick = Input::GetMoveVector();
    Vector3 move{stick.x, 0.0f, stick.y};
    Camera* camera = Camera::Main();
    if (Input::GetMouseButton(0) && camera) {
        // Steer towards the ground point under the pointer.
        Camera::Ray ray = camera->ScreenPointToRay(Input::MousePosition());
        // Only a ray that points down meets the ground at y = 0, and the test also avoids dividing
        // by zero. From height 20 with direction y of -0.8 the distance is 25.
        if (ray.direction.y < -1e-3f) {
            Vector3 target = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
            Vector3 to = target - t->GetPosition();
            to.y = 0.0f;
            // Close to the pointer the hole is not steered by it, which avoids trembling around
            // the target.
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
        // Pull back as the hole grows, a little less than it grows.
        float growth = std::pow(GetTransform()->GetLocalScale().x / 2.0f, 0.85f);
        Vector3 want = GetTransform()->GetPosition() + cameraOffset * growth;
        // The exponential keeps the follow speed much the same at different frame rates.
        c->SetPosition(Vec3::Lerp(c->GetPosition(), want, 1.0f - std::exp(-6.0f * Time::deltaTime)));
    }
}
