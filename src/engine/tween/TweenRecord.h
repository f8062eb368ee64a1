#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenCallback.h"
#include "engine/tween/TweenId.h"

#include <cstdint>
#include <memory>
#include <vector>

class Transform;

// What a tween drives.
enum class TweenKind : uint8_t {
    Position,      // world position, the axes in axisMask
    LocalPosition, // local position, the axes in axisMask
    Jump,          // world position along hops
    LocalJump,     // local position along hops
    Scale,         // local scale
    Euler,         // world rotation through Euler angles
    LocalEuler,    // local rotation through Euler angles
    Rotation,      // world rotation, spherical interpolation
    LocalRotation, // local rotation, spherical interpolation
    FloatPointer,  // *floatTarget
    Value,         // getter/setter of a float or vector
    Alpha,         // getter/setter of a colour; only its alpha moves
    Sequence,      // a timeline of other records
};

using ValueGetter = SmallFunction<Vector4()>;
using ValueSetter = SmallFunction<void(const Vector4&)>;

// One entry of a sequence's timeline: a nested tween (or sequence) or a callback at a time.
struct SequenceItem {
    float time = 0.0f;  // where it starts on the sequence's timeline
    uint32_t child = 0; // record index of the nested tween; unused for callbacks
    uint32_t childGeneration = 0;
    bool isCallback = false;
    bool fired = false; // callback already called in this pass
    TweenCallback callback;
};

// The pooled state of one tween or sequence. Plain data: the tween system runs it.
struct TweenRecord {
    enum class State : uint8_t { Free, Alive, Dead };

    // Identity and ownership.
    uint32_t generation = 1;
    State state = State::Free;
    bool sequencePool = false;              // came from the sequence pool (keeps its items' capacity)
    bool hasParent = false;                 // nested in a sequence, which drives it
    uint32_t parent = 0;                    // record index of that sequence
    Object* target = nullptr;               // for kill-by-target; may be null
    std::shared_ptr<ObjectLife> targetLife; // the tween ends quietly once this clears
    int sceneHandle = 0;                    // target-less tweens end with the scene they were made in

    // Playback.
    TweenKind kind = TweenKind::Value;
    float duration = 0.0f;
    float delay = 0.0f;
    float delayElapsed = 0.0f;
    float elapsed = 0.0f; // over all loops, delay excluded
    int loops = 1;        // -1: endless
    LoopType loopType = LoopType::Restart;
    EaseShape ease;
    bool unscaled = false;
    bool paused = false;
    bool started = false;  // start values taken, OnStart called
    bool captured = false; // start values taken early (From)
    bool completed = false;
    bool relative = false;
    bool from = false;

    // Values.
    Transform* transform = nullptr;
    float* floatTarget = nullptr;
    uint8_t axisMask = 0b111;
    Vector4 startValue{0.0f};
    Vector4 endValue{0.0f};
    Quaternion startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Quaternion endRotation{1.0f, 0.0f, 0.0f, 0.0f};
    RotateMode rotateMode = RotateMode::Fast;
    float jumpHeight = 0.0f;
    int jumpCount = 1;
    TweenCallback onUpdate; // checked every frame: kept near the values
    ValueGetter getter;
    ValueSetter setter;

    // Sequences.
    std::vector<SequenceItem> items;
    float lastAppendTime = 0.0f; // where Join places the next tween
    float sequenceTime = 0.0f;   // the timeline position the children were last driven to

    TweenCallback onStart;
    TweenCallback onStepComplete;
    TweenCallback onComplete;
    TweenCallback onKill;

    bool IsAlive() const { return state == State::Alive; }
    bool IsSequence() const { return kind == TweenKind::Sequence; }
    bool TargetLost() const { return targetLife && !targetLife->target; }
    // Length of all loops, delay excluded; endless loops read as one.
    float LoopsDuration() const { return duration * static_cast<float>(loops < 0 ? 1 : loops); }
};
