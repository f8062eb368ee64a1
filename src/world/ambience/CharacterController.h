#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Animator;

// A walking person's animation switch: the animator's "Walk" and "Fall" values. The swallowing code
// calls SetFall when a bigger hole passes under the person and SetWalk when it leaves.
class CharacterController : public Component {
public:
    static constexpr const char* WALK = "Walk";
    static constexpr const char* FALL = "Fall";

    Ref<Animator> anim; // the person's own when not set

    void Awake() override;
    void SetWalk();
    void SetFall();
};
