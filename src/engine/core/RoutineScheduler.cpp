/*
 * Runs coroutines in step with the game loop. Start takes over a coroutine's frame and runs it at
 * once to its first wait; each later pass names a phase, asks Ready about the listed routines and
 * resumes those whose wait is over, and Resume then stamps the clocks for the next wait. Stopping
 * clears the running flag that handles read and destroys the frame unless it is executing. Ended
 * entries leave the list in Sweep, after the outermost pass, because erasing earlier would shift
 * the indexes Run is walking.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

bool RoutineHandle::IsRunning() const {
    return state && state->running;
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

void RoutineScheduler::StopAll() {
    // Ending a routine may end others from its frame's destructors: work on the list as it was.
    std::vector<std::shared_ptr<RoutineState>> ending;
    ending.swap(states);
    for (auto& s : ending)
        Finish(*s);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto s = std::make_shared<RoutineState>();
    s->coroutine = routine.Release();
    if (!s->coroutine) {
        s->running = false;
        return RoutineHandle(s);
    }
    s->owner = owner;
    s->ownerLife = owner ? owner->Life() : nullptr;
    // Listed before it first runs, so that StopOwnedBy called from inside the routine finds it.
    states.push_back(s);
    Resume(s);
    return RoutineHandle(s);
}

void RoutineScheduler::Stop(RoutineHandle& handle) {
    if (auto& s = handle.State()) {
        if (s->running)
            Finish(*s);
    }
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    for (auto& s : states)
        if (s->running && s->owner == owner)
            Finish(*s);
}

void RoutineScheduler::Finish(RoutineState& s) {
    s.running = false;
    // A routine that stops itself is still on the stack; its frame goes at the next sweep.
    if (s.coroutine && !s.resuming) {
        s.coroutine.destroy();
        s.coroutine = {};
    }
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    s->resuming = true;
    s->coroutine.resume();
    s->resuming = false;
    auto& promise = s->coroutine.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Routine failed: ") + e.what());
        } catch (...) {
            Debug::LogError("Routine failed with an unknown error");
        }
        promise.error = nullptr;
        Finish(*s);
        return;
    }
    // The resuming flag is down again, so a routine that stopped itself loses its frame here.
    if (!s->running || s->coroutine.done()) {
        Finish(*s);
        return;
    }
    auto kind = promise.wait.kind;
    // Waits count from the actual resume, not from when they were due: a 0.5 second wait begun at
    // 2.0 but resumed at 2.6 is followed by one that ends at 3.1.
    s->waitStart = kind == WaitKind::RealSeconds ? Time::realtimeSinceStartup : Time::time;
    s->waitFrame = Time::frameCount;
    s->waitFixedStep = Time::fixedStepCount;
}

bool RoutineScheduler::Ready(RoutineState& s, Phase phase) const {
    auto& w = s.coroutine.promise().wait;
    switch (w.kind) {
    case WaitKind::FixedStep:
        return phase == Phase::FixedStep && Time::fixedStepCount > s.waitFixedStep;
    case WaitKind::EndOfFrame:
        return phase == Phase::EndOfFrame;
    case WaitKind::None:
    case WaitKind::NextFrame:
        return phase == Phase::Update && Time::frameCount > s.waitFrame;
    case WaitKind::GameSeconds:
        return phase == Phase::Update && Time::frameCount > s.waitFrame && Time::time - s.waitStart >= w.amount - 1e-9;
    case WaitKind::RealSeconds:
        return phase == Phase::Update && Time::frameCount > s.waitFrame &&
               Time::realtimeSinceStartup - s.waitStart >= w.amount - 1e-9;
    case WaitKind::Until:
        return phase == Phase::Update && Time::frameCount > s.waitFrame && (!w.predicate || w.predicate());
    case WaitKind::While:
        return phase == Phase::Update && Time::frameCount > s.waitFrame && (!w.predicate || !w.predicate());
    // There is no frame check here, so a waiter listed after the routine it awaits resumes in the
    // same pass that ends it, and one listed before it in the next Update pass. An empty handle
    // counts as ended.
    case WaitKind::Routine:
        return phase == Phase::Update && !w.routine.IsRunning();
    }
    return false;
}

void RoutineScheduler::Run(Phase phase) {
    depth++;
    // Routines started during this pass wait for the next one.
    size_t count = states.size();
    for (size_t i = 0; i < count; i++) {
        // Holds its own pointer, since a resumed routine may start others and make the vector
        // reallocate.
        auto s = states[i];
        if (!s->running)
            continue;
        // The owner's death clears the token; resuming then would run a member coroutine on a dead
        // `this`.
        if (!s->ownerLife || !s->ownerLife->target) {
            Finish(*s);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(*s, phase);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Routine wait failed: ") + e.what());
            Finish(*s);
            continue;
        }
        if (ready)
            Resume(s);
    }
    depth--;
    if (depth == 0)
        Sweep();
}

void RoutineScheduler::Sweep() {
    for (auto& s : states)
        if (!s->running && s->coroutine && !s->resuming) {
            s->coroutine.destroy();
            s->coroutine = {};
        }
    std::erase_if(states, [](const auto& s) { return !s->running && !s->coroutine; });
}

void RoutineScheduler::RunFixedStep() {
    Run(Phase::FixedStep);
}
void RoutineScheduler::RunUpdate() {
    Run(Phase::Update);
}
void RoutineScheduler::RunEndOfFrame() {
    Run(Phase::EndOfFrame);
}

std::function<bool()>& RoutineSlot::Predicate() {
    // Holds one predicate per thread, so build each wait inside its own co_await: of two built
    // beforehand, the first awaited would take the second's predicate.
    thread_local std::function<bool()> slot;
    return slot;
}

RoutineHandle& RoutineSlot::Handle() {
    thread_local RoutineHandle slot;
    return slot;
}
