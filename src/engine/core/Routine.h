#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Timed sequences are coroutines returning Routine. Each `co_await` names one wait:
//   co_await WaitForSeconds{1.0f};        game seconds (frozen while the time scale is 0)
//   co_await WaitForSecondsRealtime{1.0f}; real seconds
//   co_await NextFrame{};                  the next frame
//   co_await WaitForFixedUpdate{};         the next physics step
//   co_await WaitForEndOfFrame{};          after this frame's rendering
//   co_await WaitUntil{[&] { return ready; }};
//   co_await WaitWhile{[&] { return busy; }};
//   co_await WaitForRoutine{handle};       until another routine has ended
// Member-function coroutines capture `this` safely: a routine ends with its component.
// Lambda coroutines must not capture by reference anything that dies before them.

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
// GCC 12 destroys temporaries of a co_await expression that have destructors twice. So the waits
// that carry a predicate or a handle hand it over through a per-thread slot at construction and
// hold nothing themselves, and a predicate may only capture what needs no destructor (this,
// pointers, references, numbers): the compiler refuses anything else.
class RoutineHandle;
struct RoutineSlot {
    static std::function<bool()>& Predicate();
    static RoutineHandle& Handle();
};
struct WaitUntil {
    template <class F> explicit WaitUntil(F&& predicate) {
        static_assert(std::is_trivially_destructible_v<std::decay_t<F>>,
                      "capture only this, pointers, references or numbers in a wait predicate");
        RoutineSlot::Predicate() = std::function<bool()>(std::forward<F>(predicate));
    }
};
struct WaitWhile {
    template <class F> explicit WaitWhile(F&& predicate) {
        static_assert(std::is_trivially_destructible_v<std::decay_t<F>>,
                      "capture only this, pointers, references or numbers in a wait predicate");
        RoutineSlot::Predicate() = std::function<bool()>(std::forward<F>(predicate));
    }
};

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, FixedStep, EndOfFrame, Until, While, Routine };

struct RoutineState;

// A handle to a started routine. Empty handles are not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Reset() { state.reset(); }
    const std::shared_ptr<RoutineState>& State() const { return state; }

private:
    std::shared_ptr<RoutineState> state;
};

struct WaitForRoutine {
    explicit WaitForRoutine(const RoutineHandle& routine) { RoutineSlot::Handle() = routine; }
    WaitForRoutine(RoutineHandle&&) = delete; // keep the handle in a variable: see above
};

struct PendingWait {
    WaitKind kind = WaitKind::None;
    double amount = 0.0;
    std::function<bool()> predicate;
    RoutineHandle routine;
};

class Routine {
public:
    struct promise_type {
        PendingWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w) { return Set(WaitKind::GameSeconds, w.seconds); }
        std::suspend_always await_transform(WaitForSecondsRealtime w) { return Set(WaitKind::RealSeconds, w.seconds); }
        std::suspend_always await_transform(NextFrame) { return Set(WaitKind::NextFrame, 0); }
        std::suspend_always await_transform(WaitForFixedUpdate) { return Set(WaitKind::FixedStep, 0); }
        std::suspend_always await_transform(WaitForEndOfFrame) { return Set(WaitKind::EndOfFrame, 0); }
        std::suspend_always await_transform(WaitUntil) {
            wait = {WaitKind::Until, 0, std::exchange(RoutineSlot::Predicate(), {}), {}};
            return {};
        }
        std::suspend_always await_transform(WaitWhile) {
            wait = {WaitKind::While, 0, std::exchange(RoutineSlot::Predicate(), {}), {}};
            return {};
        }
        std::suspend_always await_transform(WaitForRoutine) {
            wait = {WaitKind::Routine, 0, {}, std::exchange(RoutineSlot::Handle(), {})};
            return {};
        }

    private:
        std::suspend_always Set(WaitKind kind, double amount) {
            wait = {kind, amount, {}, {}};
            return {};
        }
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle)
                handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle)
            handle.destroy();
    }

    Handle Release() { return std::exchange(handle, {}); }

private:
    Handle handle;
};
