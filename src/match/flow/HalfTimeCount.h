#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Text;

// The label that counts down the seconds before the half-time break.
class HalfTimeCount : public Component {
public:
    Ref<Text> textTime;

    void SetTime(float time);
};
