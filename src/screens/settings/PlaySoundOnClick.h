#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

class AudioClip;
class Button;

// On a UI button: every click plays `sound` on the sound pool.
class PlaySoundOnClick : public Component {
public:
    std::shared_ptr<AudioClip> sound;
    Ref<Button> button;

    void Awake() override;

private:
    bool bound = false;
};
