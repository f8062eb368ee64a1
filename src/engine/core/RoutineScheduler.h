#pragma once

#include "engine/core/Routine.h"

#include <memory>
#include <vector>

class Component;

struct RoutineState {
    Routine::Handle coroutine;
    Component* owner = nullptr;
    std::shared_ptr<struct ObjectLife> ownerLife;
    double waitStart = 0.0; // game or real time when the wait began
    int waitFrame = 0;
    int waitFixedStep = 0;
    bool running = true;
    bool resuming = false;
};

// Resumes routines at the points of the frame their waits name.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle& handle);
    void StopOwnedBy(const Component* owner);
    // Ends every routine and frees its frame.
    void StopAll();

    void RunFixedStep();  // routines waiting for the physics step
    void RunUpdate();     // next frame, game and real seconds, predicates, other routines
    void RunEndOfFrame(); // end of frame
    size_t Count() const { return states.size(); }

private:
    enum class Phase { FixedStep, Update, EndOfFrame };
    void Run(Phase phase);
    bool Ready(RoutineState& s, Phase phase) const;
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Finish(RoutineState& s);
    void Sweep();

    std::vector<std::shared_ptr<RoutineState>> states;
    int depth = 0;
};
