#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

class AsyncOperation;
class Slider;
class Text;

// Scene 0's start-up loader: the looping loading sound, the home scene loaded in the background,
// and a bar filled over `_timeLoad` seconds however fast the load is; the home scene takes over
// half a second after both the bar is full and the load is ready.
class LoadingManager : public Component {
public:
    bool _soundLoading = true; // whether scene 0 has a loading sound
    float _timeLoad = 2.0f;
    Ref<Text> _fillText;
    Ref<Slider> _slider; // 0 to 1
    float _fillValue = 0.0f;

    static constexpr int HOME_SCENE = 1;
    static constexpr float HOLD_SECONDS = 0.5f;

    void Start() override;
    const std::shared_ptr<AsyncOperation>& Operation() const { return operation; }

private:
    Routine open();
    std::shared_ptr<AsyncOperation> operation;
};
