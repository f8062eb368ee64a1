#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "services/types/GameMode.h"

class HoleController;
class Obstacle;
class PlayerController;
class VirtualCamera;

// What the world's objects know of the running match: its mode, whether it plays and lets the holes
// move, its clock, the player's hole and the match camera. The match controller is a MatchState
// and keeps these up to date; the objects read them and tell it what happened through the signals,
// so nothing down here names the match controller.
class MatchState : public Component {
public:
    static inline Ref<MatchState> instance;

    GameMode gameMode = GameMode::Single;
    bool isPlay = false;
    bool isMove = false;
    // The half-time break is on: until play resumes no hole moves, claims, eats or scores.
    bool isBreak = false;
    // The match length and the seconds left on the running clock.
    int time = 120;
    int curTime = 0;
    Ref<VirtualCamera> cam;
    Ref<PlayerController> player;
    float oriCamDis = 0.0f;

    // A hole's score changed (also once when it starts).
    Signal<HoleController*> scoreChanged;
    // An eaten hole has shrunk away and is about to vanish.
    Signal<HoleController*> holeVanished;
    // The player's hole was eaten, and by which hole (none when unknown).
    Signal<PlayerController*, HoleController*> playerEaten;
    // A bottom sensor counted a swallowed object for its hole, just before destroying it.
    Signal<Obstacle*, HoleController*> obstacleCounted;

    // Whether the running match holds every hole still (the half-time break).
    static bool HolesFrozen() {
        MatchState* match = instance.Get();
        return match && match->isBreak;
    }

    // The match camera's framing distance. A camera whose body stage is not a framing transposer
    // reads as 0 and ignores writes.
    float GetOriCamDist() const { return oriCamDis; }
    float GetCamDist() const;
    void SetCamDist(float distance);
    void SetCamDamping(float damping);
};
