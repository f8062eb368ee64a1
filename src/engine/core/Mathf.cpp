/*
 * Eases a value toward a target over repeated calls, carrying its speed between them in the
 * caller's velocity, so each smoothed value needs its own velocity variable.
 */
#include "engine/core/Mathf.h"

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // Critically damped spring, as used for camera damping.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Caps speed by shortening the gap: with maxSpeed 10 and smoothTime 0.5, a gap of 20 counts as
    // 5.
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    if ((original - current > 0.0f) == (output > original)) {
        output = original;
        velocity = deltaTime > 0.0f ? (output - original) / deltaTime : 0.0f;
    }
    return output;
}
