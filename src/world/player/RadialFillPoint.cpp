/*
 * Eases the arc angle of a material towards the progress last given to SetPoint. SetPoint only
 * stores numbers; Update moves the angle a little each frame, and does nothing if Start found no
 * renderer.
 */
#include "world/player/RadialFillPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

void RadialFillPoint::Start() {
    if (auto* renderer = GetComponent<MeshRenderer>())
        radialFillMat = renderer->GetSharedMaterial();
    currentPoint = 0.0f;
    maxPoint = 0.0f;
}

void RadialFillPoint::Update() {
    Material* mat = radialFillMat.get();
    if (!mat)
        return;
    float a = mat->GetFloat(Material::ARC);
    float dt = Time::deltaTime;
    if (currentPoint < maxPoint) {
        float ratio = currentPoint / maxPoint;
        if (a > ratio) {
            // A quarter-full level, 25 of 100, aims for 0.75 * 360 = 270 degrees.
            float target = (1.0f - ratio) * 360.0f;
            mat->SetFloat(Material::ARC, a + (target - a) * std::clamp(2.0f * dt, 0.0f, 1.0f));
        }
    } else if (a < 360.0f) {
        // A full level, or one not set yet (0 of 0), opens back towards 360. The clamp stops a
        // long frame from overshooting.
        mat->SetFloat(Material::ARC, a + (360.0f - a) * std::clamp(5.0f * dt, 0.0f, 1.0f));
    }
}

void RadialFillPoint::OnDestroy() {
    if (radialFillMat)
        radialFillMat->SetFloat(Material::ARC, 0.0f);
}
