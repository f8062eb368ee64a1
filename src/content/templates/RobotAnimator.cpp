// The robot's clips. The curves turn its parts around their joints; the events sit where the
// controller needs them: the landing announces the arrival, the sword lands on the beat of the
// attack, the strike leaves the charged ball, the kick connects and the final attack ends the game.
#include "content/templates/RobotTemplates.h"
#include "world/animation/AnimEvent.h"

#include <string>
#include <vector>

namespace {

using Key = std::pair<float, Vector3>;
using Property = TransformCurve::Property;

// These paths must match the names in the robot's hierarchy. Head and arms sit below the body and
// follow its moves and turns; the legs hang beside it under Model, so a clip that dips or tilts
// the body has to move them itself.
const std::string BODY = "Model/Body";
const std::string HEAD = "Model/Body/Head";
const std::string ARM_L = "Model/Body/ArmL";
const std::string ARM_R = "Model/Body/ArmR";
const std::string LEG_L = "Model/LegL";
const std::string LEG_R = "Model/LegR";
// The body's resting place. Position keys hold full local positions, not offsets, so each one is
// built from this point through Up: Up(-3) puts the body at height 9.
const Vector3 BODY_AT{0.0f, 12.0f, 0.0f};

TransformCurve Turn(const std::string& path, std::vector<Key> keys) {
    return TransformCurve{path, Property::LocalEulerAngles, std::move(keys)};
}
TransformCurve Move(const std::string& path, std::vector<Key> keys) {
    return TransformCurve{path, Property::LocalPosition, std::move(keys)};
}
// All the clips' turns go through this helper, so the parts only ever pitch around their own x
// axis.
Vector3 X(float degrees) {
    return Vector3{degrees, 0.0f, 0.0f};
}
Vector3 Up(float dy) {
    return BODY_AT + Vector3{0.0f, dy, 0.0f};
}

// The clip is handed out as a pointer to const, so states can share it without one of them
// altering it. Event and key times are in the same unit as the length and should stay within it.
std::shared_ptr<const AnimationClip> Clip(std::string name, float length, bool loop, std::vector<TransformCurve> curves,
                                          std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->curves = std::move(curves);
    clip->events = std::move(events);
    return clip;
}

// Every pose names every part, so a state never inherits another's leftovers.
std::vector<TransformCurve> Pose(float body, float armL, float armR, float legL, float legR, float lift = 0.0f) {
    // Each curve has a single key at time 0, which makes a still pose whatever the clip's length.
    // The head is always level here; a clip that needs it tilted lists its curves by hand.
    return {Move(BODY, {{0.0f, Up(lift)}}), Turn(BODY, {{0.0f, X(body)}}),  Turn(HEAD, {{0.0f, X(0)}}),
            Turn(ARM_L, {{0.0f, X(armL)}}), Turn(ARM_R, {{0.0f, X(armR)}}), Turn(LEG_L, {{0.0f, X(legL)}}),
            Turn(LEG_R, {{0.0f, X(legR)}})};
}

// The transitions refer to these states by name, so a renamed state must be renamed there as well.
// Clips written out by hand have to list all seven curves, as Pose does.
std::vector<AnimatorState> States() {
    std::vector<AnimatorState> s;
    s.push_back({"Idle", Clip("Idle", 2.0f, true, Pose(0, 0, 0, 0, 0)), 1.0f});
    // The moving curves end on the values they start with, so the loop has no jump at its seam.
    // The legs sway in opposite directions, between 30 and 40 on one side and 35 and 25 on the
    // other.
    s.push_back({"Flying",
                 Clip("Flying", 1.0f, true,
                      {Move(BODY, {{0.0f, Up(0)}, {0.5f, Up(0.6f)}, {1.0f, Up(0)}}), Turn(BODY, {{0.0f, X(20)}}),
                       Turn(HEAD, {{0.0f, X(-15)}}), Turn(ARM_L, {{0.0f, X(40)}}), Turn(ARM_R, {{0.0f, X(40)}}),
                       Turn(LEG_L, {{0.0f, X(30)}, {0.5f, X(40)}, {1.0f, X(30)}}),
                       Turn(LEG_R, {{0.0f, X(35)}, {0.5f, X(25)}, {1.0f, X(35)}})}),
                 1.0f});
    s.push_back({"Falling", Clip("Falling", 0.6f, true, Pose(-5, -150, -150, 10, -10, 0.5f)), 1.0f});
    // The body sinks by 3 until 0.2 and is upright again at 0.8. "Arrived" comes at 0.6, before
    // the robot has fully straightened, so whatever answers it may cut the rest of the clip short.
    s.push_back({"Landing",
                 Clip("Landing", 1.2f, false,
                      {Move(BODY, {{0.0f, Up(0)}, {0.2f, Up(-3.0f)}, {0.8f, Up(0)}}),
                       Turn(BODY, {{0.0f, X(0)}, {0.2f, X(15)}, {0.8f, X(0)}}), Turn(HEAD, {{0.0f, X(0)}}),
                       Turn(ARM_L, {{0.0f, X(-60)}, {0.8f, X(0)}}), Turn(ARM_R, {{0.0f, X(-60)}, {0.8f, X(0)}}),
                       Turn(LEG_L, {{0.0f, X(0)}, {0.2f, X(-30)}, {0.8f, X(0)}}),
                       Turn(LEG_R, {{0.0f, X(0)}, {0.2f, X(-30)}, {0.8f, X(0)}})},
                      {ClipEvent(0.05f, "PlayLandingSound"), ClipEvent(0.1f, "Shake"), ClipEvent(0.6f, "Arrived")}),
                 1.0f});
    // One cycle holds two steps. Each arm swings against the leg on its own side, and the body is
    // highest at 0.3 and 0.9, halfway between the legs' extremes at 0, 0.6 and 1.2.
    s.push_back({"Walk",
                 Clip("Walk", 1.2f, true,
                      {Move(BODY, {{0.0f, Up(0)}, {0.3f, Up(0.5f)}, {0.6f, Up(0)}, {0.9f, Up(0.5f)}, {1.2f, Up(0)}}),
                       Turn(BODY, {{0.0f, X(5)}}), Turn(HEAD, {{0.0f, X(0)}}),
                       Turn(ARM_L, {{0.0f, X(20)}, {0.6f, X(-20)}, {1.2f, X(20)}}),
                       Turn(ARM_R, {{0.0f, X(-20)}, {0.6f, X(20)}, {1.2f, X(-20)}}),
                       Turn(LEG_L, {{0.0f, X(-25)}, {0.6f, X(25)}, {1.2f, X(-25)}}),
                       Turn(LEG_R, {{0.0f, X(25)}, {0.6f, X(-25)}, {1.2f, X(25)}})}),
                 1.0f});
    // The clip loops, so the blow repeats every 1.4 until "walk" is triggered. The sword arm is
    // raised by 0.5 and down at 0.8, where "SwordHit" sits; moving that key means moving the event
    // too. Leaving the state before 0.8 leaves that swing without its hit.
    s.push_back(
        {"Attack",
         Clip("Attack", 1.4f, true,
              {Move(BODY, {{0.0f, Up(0)}}), Turn(BODY, {{0.0f, X(0)}, {0.5f, X(-10)}, {0.8f, X(15)}, {1.4f, X(0)}}),
               Turn(HEAD, {{0.0f, X(0)}}), Turn(ARM_L, {{0.0f, X(-20)}}),
               Turn(ARM_R, {{0.0f, X(0)}, {0.5f, X(-160)}, {0.8f, X(-10)}, {1.4f, X(0)}}),
               Turn(LEG_L, {{0.0f, X(-15)}}), Turn(LEG_R, {{0.0f, X(15)}})},
              {ClipEvent(0.5f, "SwordSwing"), ClipEvent(0.8f, "SwordHit"), ClipEvent(0.8f, "Shake"),
               ClipEvent(0.85f, "PlaySoundHit")}),
         1.0f});
    // Both arms are up by 0.5. The right one holds until 1.2, the moment of the strike event, and
    // then drops to -60 by 1.4. The repeated keys at 1.2 and 3.0 are what hold the arm still;
    // without the one at 1.2 it would start sinking at 0.5. Event names are matched as text, so
    // keep their spelling in step with the receiver.
    s.push_back({"Casting",
                 Clip("Casting", 3.0f, false,
                      {Move(BODY, {{0.0f, Up(0)}, {0.5f, Up(0.8f)}}), Turn(BODY, {{0.0f, X(0)}, {0.5f, X(-12)}}),
                       Turn(HEAD, {{0.0f, X(0)}, {0.5f, X(-20)}}), Turn(ARM_L, {{0.0f, X(0)}, {0.5f, X(-170)}}),
                       Turn(ARM_R, {{0.0f, X(0)}, {0.5f, X(-170)}, {1.2f, X(-170)}, {1.4f, X(-60)}, {3.0f, X(-60)}}),
                       Turn(LEG_L, {{0.0f, X(-10)}}), Turn(LEG_R, {{0.0f, X(10)}})},
                      {ClipEvent(0.1f, "PowerUp"), ClipEvent(1.2f, "LightningSrike"), ClipEvent(1.25f, "Shake")}),
                 1.0f});
    // The right leg draws back to 40 by 0.25 and whips through to -85 at 0.45, where the "Kick"
    // event fires. The body rocks the opposite way, then with the blow.
    s.push_back(
        {"Kick",
         Clip("Kick", 0.8f, false,
              {Move(BODY, {{0.0f, Up(0)}}), Turn(BODY, {{0.0f, X(0)}, {0.25f, X(-10)}, {0.45f, X(10)}}),
               Turn(HEAD, {{0.0f, X(0)}}), Turn(ARM_L, {{0.0f, X(-30)}}), Turn(ARM_R, {{0.0f, X(30)}}),
               Turn(LEG_L, {{0.0f, X(0)}}), Turn(LEG_R, {{0.0f, X(0)}, {0.25f, X(40)}, {0.45f, X(-85)}, {0.8f, X(0)}})},
              {ClipEvent(0.45f, "Kick"), ClipEvent(0.45f, "Shake")}),
         1.0f});
    // The raised arm comes down at 1.0 together with "SwordHit", and "EndGame" follows at 1.5.
    // That event needs the clip to play nearly to its end at 1.6, so shortening the clip must move
    // the event as well.
    s.push_back({"Final",
                 Clip("Final", 1.6f, false,
                      {Move(BODY, {{0.0f, Up(0)}, {0.4f, Up(2.0f)}}), Turn(BODY, {{0.0f, X(0)}, {0.4f, X(25)}}),
                       Turn(HEAD, {{0.0f, X(0)}, {0.4f, X(-30)}}), Turn(ARM_L, {{0.0f, X(0)}, {0.4f, X(-120)}}),
                       Turn(ARM_R, {{0.0f, X(0)}, {0.4f, X(-170)}, {1.0f, X(-30)}}),
                       Turn(LEG_L, {{0.0f, X(0)}, {0.4f, X(40)}}), Turn(LEG_R, {{0.0f, X(0)}, {0.4f, X(20)}})},
                      {ClipEvent(0.3f, "Shake"), ClipEvent(1.0f, "SwordHit"), ClipEvent(1.5f, "EndGame")}),
                 1.0f});
    // The body sinks by 6, half its resting height, while it tips over. Everything stops at 1.0
    // and the last pose is held, since the clip does not loop and no transition starts from this
    // state by name.
    s.push_back({"Dying",
                 Clip("Dying", 1.5f, false,
                      {Move(BODY, {{0.0f, Up(0)}, {1.0f, Up(-6.0f)}}), Turn(BODY, {{0.0f, X(0)}, {1.0f, X(-80)}}),
                       Turn(HEAD, {{0.0f, X(0)}, {1.0f, X(-30)}}), Turn(ARM_L, {{0.0f, X(0)}, {1.0f, X(-150)}}),
                       Turn(ARM_R, {{0.0f, X(0)}, {1.0f, X(-150)}}), Turn(LEG_L, {{0.0f, X(0)}, {1.0f, X(-60)}}),
                       Turn(LEG_R, {{0.0f, X(0)}, {1.0f, X(-70)}})},
                      {ClipEvent(0.2f, "PlaySoundHit"), ClipEvent(1.0f, "Shake")}),
                 1.0f});
    return s;
}

// Builds a transition fired by one trigger; an empty `from` stands for any state. A negative exit
// time means the trigger alone decides, and the 1.0 stored then is only a filler because
// hasExitTime is false.
AnimatorTransition On(std::string from, std::string to, std::string trigger, float exitTime = -1.0f) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = {{trigger, AnimatorCondition::Mode::If, 0.0f}};
    t.hasExitTime = exitTime >= 0.0f;
    t.exitTime = exitTime >= 0.0f ? exitTime : 1.0f;
    return t;
}

} // namespace

std::shared_ptr<const AnimatorController> RobotAnimatorController() {
    // Built on the first call and shared by every robot afterwards, which is why it is const: a
    // change would reach all of them.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        // Each trigger used by a transition below must be declared here under exactly the same
        // name.
        for (const char* trigger :
             {"flying", "falling", "landing", "walk", "attack", "casting", "kick", "final", "dying"})
            c->parameters.push_back({trigger, AnimatorParameterType::Trigger, 0.0f});
        c->states = States();
        c->defaultState = "Idle";
        // Any-state entries first: dying beats everything, the kick beats walking on.
        c->transitions = {
            On("", "Dying", "dying"),       On("", "Casting", "casting"),       On("", "Kick", "kick"),
            On("Idle", "Flying", "flying"), On("Flying", "Falling", "falling"), On("Falling", "Landing", "landing"),
            On("Landing", "Walk", "walk"),  On("Walk", "Attack", "attack"),     On("Attack", "Walk", "walk"),
            On("Casting", "Walk", "walk"),  On("Kick", "Final", "final", 1.0f)};
        return c;
    }();
    return controller;
}
