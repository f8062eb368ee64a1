#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

class Text;

// The label that counts down the seconds before the half-time break.
class HalfTimeCount : public Component {
public:
    Ref<Text> textTime;

    // Shows the whole seconds of `time`.
    void SetTime(float time);
    static std::string Label(float time);
};
