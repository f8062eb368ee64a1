/*
 * Samples a curve by linear interpolation, holding the first value before the first key and the
 * last value after the last.
 */
#include "engine/anim/AnimationClip.h"

Vector3 TransformCurve::Evaluate(float time) const {
    if (keys.empty())
        return Vector3(0.0f);
    if (time <= keys.front().first)
        return keys.front().second;
    for (size_t i = 1; i < keys.size(); i++) {
        if (time <= keys[i].first) {
            auto& [t0, v0] = keys[i - 1];
            auto& [t1, v1] = keys[i];
            // Time 1.5 between keys at 1 and 3 gives u = 0.25.
            float u = t1 > t0 ? (time - t0) / (t1 - t0) : 1.0f;
            return v0 + (v1 - v0) * u;
        }
    }
    return keys.back().second;
}
