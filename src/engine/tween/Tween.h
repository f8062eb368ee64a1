#pragma once

#include "engine/core/Math.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenValueTraits.h"

#include <concepts>
#include <type_traits>
#include <utility>

class Transform;

// Anything with a colour that tweens can drive: GetColor() and SetColor(Vector4) (materials), or a
// public `color` field (UI images and texts). Engine objects are also tied to the tween (it ends
// when they are destroyed); tie anything else to its owner with SetTarget.
template <class T>
concept ColorAccessors = requires(T& t, const Vector4& colour) {
    { t.GetColor() } -> std::convertible_to<Vector4>;
    t.SetColor(colour);
};
template <class T>
concept ColorField = requires(T& t) {
    { t.color } -> std::convertible_to<Vector4>;
    t.color = Vector4{};
};
template <class T>
concept ColorTarget = ColorAccessors<T> || ColorField<T>;
// A whole group's opacity (canvas groups): a public float `alpha` field.
template <class T>
concept AlphaField = !ColorTarget<T> && requires(T & t) {
    { t.alpha } -> std::convertible_to<float>;
    t.alpha = 0.0f;
};

// Makes tweens. Each factory returns a handle for chained settings:
//   Tween::Move(transform, target, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([this] { Land(); });
// A tween starts playing at the tween system's update of the frame it was made in and takes its
// start value then (after its delay). It runs on game time unless SetUpdate(true) is called. Bad
// arguments are reported with an error line and give an inactive handle.
class Tween {
public:
    // The ease of every new tween that sets none.
    static inline Ease defaultEase = Ease::OutQuad;

    // World and local position; the X/Y/Z variants leave the other axes free.
    static TweenHandle Move(Transform* transform, const Vector3& to, float duration);
    static TweenHandle MoveX(Transform* transform, float to, float duration);
    static TweenHandle MoveY(Transform* transform, float to, float duration);
    static TweenHandle MoveZ(Transform* transform, float to, float duration);
    static TweenHandle LocalMove(Transform* transform, const Vector3& to, float duration);
    static TweenHandle LocalMoveX(Transform* transform, float to, float duration);
    static TweenHandle LocalMoveY(Transform* transform, float to, float duration);
    static TweenHandle LocalMoveZ(Transform* transform, float to, float duration);
    // Hops `jumps` times, each `height` above the straight path, and lands exactly on `to`.
    static TweenHandle Jump(Transform* transform, const Vector3& to, float height, int jumps, float duration);
    static TweenHandle LocalJump(Transform* transform, const Vector3& to, float height, int jumps, float duration);
    // Local scale.
    static TweenHandle Scale(Transform* transform, const Vector3& to, float duration);
    static TweenHandle Scale(Transform* transform, float uniform, float duration);
    // Rotation to Euler angles (degrees), or to a quaternion along the shortest arc.
    static TweenHandle Rotate(Transform* transform, const Vector3& eulerDegrees, float duration,
                              RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotate(Transform* transform, const Vector3& eulerDegrees, float duration,
                                   RotateMode mode = RotateMode::Fast);
    static TweenHandle Rotate(Transform* transform, const Quaternion& to, float duration);
    static TweenHandle LocalRotate(Transform* transform, const Quaternion& to, float duration);

    // Tweens without a target (these value tweens, unless SetTarget ties them to their owner) end
    // quietly with the scene that was active when they were made.
    // A float in place.
    static TweenHandle To(float* value, float to, float duration);
    // Any float or vector through a getter and a setter; the value type is what the getter returns.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
    requires TweenableValue<T> && std::invocable<Setter&, T>
    static TweenHandle To(Getter getter, Setter setter, const std::type_identity_t<T>& to, float duration) {
        return MakeValue(
            "Tween.To", [g = std::move(getter)]() mutable { return TweenValueTraits<T>::Pack(T(g())); },
            [s = std::move(setter)](const Vector4& v) mutable { s(TweenValueTraits<T>::Unpack(v)); },
            TweenValueTraits<T>::Pack(to), duration, false);
    }
    // A colour (RGBA) through a getter and a setter; Fade moves only its alpha.
    template <class Getter, class Setter>
    static TweenHandle Color(Getter getter, Setter setter, const Vector4& to, float duration) {
        return To(std::move(getter), std::move(setter), to, duration);
    }
    template <class Getter, class Setter>
    static TweenHandle Fade(Getter getter, Setter setter, float alpha, float duration) {
        return MakeValue(
            "Tween.Fade", [g = std::move(getter)]() mutable { return Vector4(g()); },
            [s = std::move(setter)](const Vector4& v) mutable { s(v); }, Vector4(0.0f, 0.0f, 0.0f, alpha), duration,
            true);
    }
    template <ColorTarget T> static TweenHandle Color(T* target, const Vector4& to, float duration) {
        if (!target)
            return MissingTarget("Tween.Color");
        return Tied(target, Color([target] { return ReadColor(*target); },
                                  [target](const Vector4& c) { WriteColor(*target, c); }, to, duration));
    }
    template <ColorTarget T> static TweenHandle Fade(T* target, float alpha, float duration) {
        if (!target)
            return MissingTarget("Tween.Fade");
        return Tied(target, Fade([target] { return ReadColor(*target); },
                                 [target](const Vector4& c) { WriteColor(*target, c); }, alpha, duration));
    }
    template <AlphaField T> static TweenHandle Fade(T* target, float alpha, float duration) {
        if (!target)
            return MissingTarget("Tween.Fade");
        return Tied(target, To([target] { return static_cast<float>(target->alpha); },
                               [target](float a) { target->alpha = a; }, alpha, duration));
    }

    // An empty timeline to Append, Join and Insert tweens into.
    static SequenceHandle Sequence();

    // Ends every tween and sequence tied to `target` (with `complete`: at their end, calling
    // OnComplete); returns how many.
    static int Kill(Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(Object* target);
    // Room for this many tweens and sequences running at once, made up front.
    static void SetCapacity(int tweens, int sequences);

private:
    static TweenHandle MakeValue(const char* caller, ValueGetter getter, ValueSetter setter, const Vector4& to,
                                 float duration, bool alphaOnly);
    static TweenHandle MissingTarget(const char* caller);
    template <class T> static Vector4 ReadColor(T& t) {
        if constexpr (ColorAccessors<T>)
            return Vector4(t.GetColor());
        else
            return Vector4(t.color);
    }
    template <class T> static void WriteColor(T& t, const Vector4& c) {
        if constexpr (ColorAccessors<T>)
            t.SetColor(c);
        else
            t.color = c;
    }
    template <class T> static TweenHandle Tied(T* target, TweenHandle handle) {
        if constexpr (std::derived_from<T, Object>)
            handle.SetTarget(target);
        return handle;
    }
};
