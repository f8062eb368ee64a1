/*
 * Derives an opening's place and size from its transform on each call, so both follow a moving or
 * growing object. Enabling and disabling keep the shared active list up to date.
 */
#include "engine/render/HoleOpening.h"

#include "engine/core/Transform.h"
#include "engine/render/ActiveList.h"

#include <algorithm>
#include <cmath>

// An X scale of -3 with the default factor 0.5 gives 1.5, as mirroring must not make the radius
// negative; without a transform it is 0.
float HoleOpening::GetRadius() const {
    if (fixedRadius > 0.0f)
        return fixedRadius;
    const Transform* t = GetTransform();
    return t ? std::abs(t->GetLossyScale().x) * radiusPerScale : 0.0f;
}

Vector3 HoleOpening::GetCenter() const {
    const Transform* t = GetTransform();
    return t ? t->GetPosition() : Vec3::zero;
}

const std::vector<HoleOpening*>& HoleOpening::All() {
    return ActiveList<HoleOpening>::Items();
}

void HoleOpening::OnEnable() {
    ActiveList<HoleOpening>::Add(this);
}

void HoleOpening::OnDisable() {
    ActiveList<HoleOpening>::Remove(this);
}

HoleOpening::~HoleOpening() {
    ActiveList<HoleOpening>::Remove(this);
}
