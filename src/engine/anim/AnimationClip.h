#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

// A call into the animated object's components at a moment of a clip. The game numbers its events
// (`code`, its own enum); `name` is the clip's authored name, kept for the log.
struct AnimationEvent {
    float time = 0.0f;
    int code = -1; // no event the game knows
    std::string name;
};

// Keyframes of one transform property of the animated object or of a child given by path ("Arm/Hand").
struct TransformCurve {
    enum class Property { LocalPosition, LocalScale, LocalEulerAngles };
    std::string path;
    Property property = Property::LocalPosition;
    std::vector<std::pair<float, Vector3>> keys; // by time, linear in between
    Vector3 Evaluate(float time) const;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<TransformCurve> curves;
};
