#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The strip at the foot of the home screen where the banner advertisement shows: visible while the
// ad facade shows its banner.
class BannerSlot : public Component {
public:
    Ref<GameObject> banner;
    void LateUpdate() override;
};
