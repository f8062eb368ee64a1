/*
 * Builds the record behind each new tween. A factory checks its arguments, has Begin create a
 * record in the running TweenSystem, fills in the target and end value, and returns a handle that
 * holds only the record's id. Transform factories go through TransformTween; the jump, Euler and
 * quaternion ones then resolve the id again to add their own fields. The animated value is not
 * read here: the system captures it when the tween starts, or earlier when From() asks for it.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <fmt/format.h>

namespace {

constexpr uint8_t AXIS_X = 0b001;
constexpr uint8_t AXIS_Y = 0b010;
constexpr uint8_t AXIS_Z = 0b100;
constexpr uint8_t AXES_ALL = 0b111;

// NaN fails the first test and infinity the second, so both become 0 like a negative value. The
// tween is still made, and Locate puts a length of 0 straight at its end.
float CheckedDuration(const char* caller, float duration) {
    if (duration >= 0.0f && std::isfinite(duration))
        return duration;
    Debug::LogError(fmt::format("{}: the duration must be 0 or more seconds, not {}", caller, duration));
    return 0.0f;
}

// A new record with the settings every tween shares; null when no engine runs.
TweenRecord* Begin(const char* caller, TweenKind kind, float duration, TweenId& id) {
    TweenSystem* system = TweenSystem::Require(caller);
    if (!system)
        return nullptr;
    id = system->Create(kind);
    TweenRecord* r = system->Resolve(id);
    r->duration = CheckedDuration(caller, duration);
    // Copied at creation, so a later change of defaultEase does not reach tweens that already
    // exist.
    r->ease.ease = Tween::defaultEase;
    return r;
}

TweenHandle TransformTween(const char* caller, Transform* transform, TweenKind kind, const Vector3& to, float duration,
                           uint8_t mask = AXES_ALL) {
    // Tested before Begin, so a refused call leaves no half-filled record in the system.
    if (!transform) {
        Debug::LogError(fmt::format("{}: no transform to tween", caller));
        return {};
    }
    TweenId id;
    TweenRecord* r = Begin(caller, kind, duration, id);
    if (!r)
        return {};
    r->transform = transform;
    // The transform is both what moves and what the tween is tied to; SetTarget can later replace
    // the tie without changing what moves.
    r->target = transform;
    r->targetLife = transform->Life();
    r->endValue = Vector4(to, 0.0f);
    r->axisMask = mask;
    return TweenHandle(id);
}

// The mask is compared as a whole, so it must be a single bit: OnAxis(AXIS_Y, 3) gives (0, 3, 0).
// Callers pass the same bit on to TransformTween, which marks the zeros as axes to leave alone.
Vector3 OnAxis(uint8_t mask, float value) {
    return Vector3(mask == AXIS_X ? value : 0.0f, mask == AXIS_Y ? value : 0.0f, mask == AXIS_Z ? value : 0.0f);
}

// A negative jump count is reported and replaced by 0; the tween is still made.
TweenHandle JumpTween(const char* caller, Transform* transform, TweenKind kind, const Vector3& to, float height,
                      int jumps, float duration) {
    if (jumps < 0) {
        Debug::LogError(fmt::format("{}: the jump count must not be negative", caller));
        jumps = 0;
    }
    TweenHandle handle = TransformTween(caller, transform, kind, to, duration);
    // A failed TransformTween returns an id whose system is 0, which names no tween, so nothing is
    // resolved here.
    if (TweenSystem* system = TweenSystem::Owner(handle.Id())) {
        TweenRecord* r = system->Resolve(handle.Id());
        r->jumpHeight = height;
        r->jumpCount = jumps;
    }
    return handle;
}

// The end value stays zero because the goal goes into endRotation. It is normalised there, so the
// caller's quaternion need not have unit length.
TweenHandle RotationTween(const char* caller, Transform* transform, TweenKind kind, const Quaternion& to,
                          float duration) {
    TweenHandle handle = TransformTween(caller, transform, kind, Vec3::zero, duration);
    if (TweenSystem* system = TweenSystem::Owner(handle.Id()))
        system->Resolve(handle.Id())->endRotation = glm::normalize(to);
    return handle;
}

TweenHandle EulerTween(const char* caller, Transform* transform, TweenKind kind, const Vector3& to, float duration,
                       RotateMode mode) {
    TweenHandle handle = TransformTween(caller, transform, kind, to, duration);
    if (TweenSystem* system = TweenSystem::Owner(handle.Id()))
        system->Resolve(handle.Id())->rotateMode = mode;
    return handle;
}

} // namespace

TweenHandle Tween::Move(Transform* t, const Vector3& to, float duration) {
    return TransformTween("Tween.Move", t, TweenKind::Position, to, duration);
}
TweenHandle Tween::MoveX(Transform* t, float to, float duration) {
    return TransformTween("Tween.MoveX", t, TweenKind::Position, OnAxis(AXIS_X, to), duration, AXIS_X);
}
TweenHandle Tween::MoveY(Transform* t, float to, float duration) {
    return TransformTween("Tween.MoveY", t, TweenKind::Position, OnAxis(AXIS_Y, to), duration, AXIS_Y);
}
TweenHandle Tween::MoveZ(Transform* t, float to, float duration) {
    return TransformTween("Tween.MoveZ", t, TweenKind::Position, OnAxis(AXIS_Z, to), duration, AXIS_Z);
}
TweenHandle Tween::LocalMove(Transform* t, const Vector3& to, float duration) {
    return TransformTween("Tween.LocalMove", t, TweenKind::LocalPosition, to, duration);
}
TweenHandle Tween::LocalMoveX(Transform* t, float to, float duration) {
    return TransformTween("Tween.LocalMoveX", t, TweenKind::LocalPosition, OnAxis(AXIS_X, to), duration, AXIS_X);
}
TweenHandle Tween::LocalMoveY(Transform* t, float to, float duration) {
    return TransformTween("Tween.LocalMoveY", t, TweenKind::LocalPosition, OnAxis(AXIS_Y, to), duration, AXIS_Y);
}
TweenHandle Tween::LocalMoveZ(Transform* t, float to, float duration) {
    return TransformTween("Tween.LocalMoveZ", t, TweenKind::LocalPosition, OnAxis(AXIS_Z, to), duration, AXIS_Z);
}
TweenHandle Tween::Jump(Transform* t, const Vector3& to, float height, int jumps, float duration) {
    return JumpTween("Tween.Jump", t, TweenKind::Jump, to, height, jumps, duration);
}
TweenHandle Tween::LocalJump(Transform* t, const Vector3& to, float height, int jumps, float duration) {
    return JumpTween("Tween.LocalJump", t, TweenKind::LocalJump, to, height, jumps, duration);
}
TweenHandle Tween::Scale(Transform* t, const Vector3& to, float duration) {
    return TransformTween("Tween.Scale", t, TweenKind::Scale, to, duration);
}
TweenHandle Tween::Scale(Transform* t, float uniform, float duration) {
    return TransformTween("Tween.Scale", t, TweenKind::Scale, Vector3(uniform), duration);
}
TweenHandle Tween::Rotate(Transform* t, const Vector3& euler, float duration, RotateMode mode) {
    return EulerTween("Tween.Rotate", t, TweenKind::Euler, euler, duration, mode);
}
TweenHandle Tween::LocalRotate(Transform* t, const Vector3& euler, float duration, RotateMode mode) {
    return EulerTween("Tween.LocalRotate", t, TweenKind::LocalEuler, euler, duration, mode);
}
TweenHandle Tween::Rotate(Transform* t, const Quaternion& to, float duration) {
    return RotationTween("Tween.Rotate", t, TweenKind::Rotation, to, duration);
}
TweenHandle Tween::LocalRotate(Transform* t, const Quaternion& to, float duration) {
    return RotationTween("Tween.LocalRotate", t, TweenKind::LocalRotation, to, duration);
}

// Only the address is kept, and no target is set, so the float must outlive the tween unless
// SetTarget ties it to the object that owns it.
TweenHandle Tween::To(float* value, float to, float duration) {
    if (!value) {
        Debug::LogError("Tween.To: no float to tween");
        return {};
    }
    TweenId id;
    TweenRecord* r = Begin("Tween.To", TweenKind::FloatPointer, duration, id);
    if (!r)
        return {};
    r->floatTarget = value;
    r->endValue = Vector4(to, 0.0f, 0.0f, 0.0f);
    return TweenHandle(id);
}

// The value factories in the header end here, their getter and setter already wrapped to use
// Vector4. alphaOnly selects the Alpha kind, for which Fade fills only w: 0.5 arrives as (0, 0, 0,
// 0.5).
TweenHandle Tween::MakeValue(const char* caller, ValueGetter getter, ValueSetter setter, const Vector4& to,
                             float duration, bool alphaOnly) {
    TweenId id;
    TweenRecord* r = Begin(caller, alphaOnly ? TweenKind::Alpha : TweenKind::Value, duration, id);
    if (!r)
        return {};
    r->getter = std::move(getter);
    r->setter = std::move(setter);
    r->endValue = to;
    return TweenHandle(id);
}

TweenHandle Tween::MissingTarget(const char* caller) {
    Debug::LogError(fmt::format("{}: no target to tween", caller));
    return {};
}

SequenceHandle Tween::Sequence() {
    TweenId id;
    TweenRecord* r = Begin("Tween.Sequence", TweenKind::Sequence, 0.0f, id);
    if (!r)
        return {};
    // A sequence's ease bends its whole timeline, so the default would shift its parts: with
    // OutQuad, a 4 s sequence would stand at 3 s after 2 s.
    r->ease.ease = Ease::Linear;
    return SequenceHandle(id);
}

// Asks Engine directly instead of through Require: with no system there is nothing to kill, and
// the count is 0.
int Tween::Kill(Object* target, bool complete) {
    auto* system = Engine::System<TweenSystem>();
    return system ? system->KillTarget(target, complete) : 0;
}

int Tween::KillAll(bool complete) {
    auto* system = Engine::System<TweenSystem>();
    return system ? system->KillAll(complete) : 0;
}

bool Tween::IsTweening(Object* target) {
    auto* system = Engine::System<TweenSystem>();
    return system && system->IsTweening(target);
}

void Tween::SetCapacity(int tweens, int sequences) {
    if (TweenSystem* system = TweenSystem::Require("Tween.SetCapacity"))
        system->SetCapacity(tweens, sequences);
}
