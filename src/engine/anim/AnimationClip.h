#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

// A call into the animated object's components at a moment of a clip ("Kick", "Shoot", ...).
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    std::string argument;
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
