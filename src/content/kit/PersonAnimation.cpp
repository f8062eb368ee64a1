#include "content/kit/PersonAnimation.h"

namespace PersonAnimation {

namespace {
TransformCurve Swing(const char* limb, float from, float to, float length, float sideways = 0.0f) {
    TransformCurve c;
    c.path = limb;
    c.property = TransformCurve::Property::LocalEulerAngles;
    c.keys = {{0.0f, {from, 0.0f, sideways}}, {length * 0.5f, {to, 0.0f, sideways}}, {length, {from, 0.0f, sideways}}};
    return c;
}

// A stride of two 20-degree swings of a 0.8 m leg covers about 0.55 m each 0.4 s: the walking
// pace of 1.3 m/s, so the feet do not slide.
std::shared_ptr<AnimationClip> Walk() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Walk";
    clip->length = 0.8f;
    clip->loop = true;
    clip->curves = {Swing("LegL", 20.0f, -20.0f, 0.8f), Swing("LegR", -20.0f, 20.0f, 0.8f),
                    Swing("ArmL", -18.0f, 18.0f, 0.8f, -4.0f), Swing("ArmR", 18.0f, -18.0f, 0.8f, 4.0f)};
    // Up on each stride, down as the feet pass.
    TransformCurve bob;
    bob.path = "Body";
    bob.keys = {
        {0.0f, {0, 0.0f, 0}}, {0.2f, {0, 0.04f, 0}}, {0.4f, {0, 0.0f, 0}}, {0.6f, {0, 0.04f, 0}}, {0.8f, {0, 0.0f, 0}}};
    clip->curves.push_back(bob);
    return clip;
}

std::shared_ptr<AnimationClip> Fall() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Fall";
    clip->length = 0.36f;
    clip->loop = true;
    // Arms thrown up and waving, legs kicking fast.
    clip->curves = {Swing("ArmL", 0.0f, 20.0f, 0.36f, -150.0f), Swing("ArmR", 20.0f, 0.0f, 0.36f, 150.0f),
                    Swing("LegL", 35.0f, -15.0f, 0.36f, -8.0f), Swing("LegR", -15.0f, 35.0f, 0.36f, 8.0f)};
    return clip;
}
} // namespace

std::shared_ptr<const AnimatorController> Controller() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->parameters = {{"Walk", AnimatorParameterType::Float, 1.0f}, {"Fall", AnimatorParameterType::Float, 0.0f}};
        c->states = {{WALK_STATE, Walk(), 1.0f}, {FALL_STATE, Fall(), 1.0f}};
        c->defaultState = WALK_STATE;
        using Mode = AnimatorCondition::Mode;
        c->transitions = {{WALK_STATE, FALL_STATE, {{"Fall", Mode::Greater, 0.5f}}},
                          {FALL_STATE, WALK_STATE, {{"Walk", Mode::Greater, 0.5f}}}};
        return c;
    }();
    return controller;
}

} // namespace PersonAnimation
