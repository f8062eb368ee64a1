#pragma once

// Frame clock, written by the engine at each frame and physics step. During FixedUpdate and the
// physics step, deltaTime reads the fixed step.
struct Time {
    static inline float deltaTime = 0.0f;         // scaled, clamped frame time
    static inline float unscaledDeltaTime = 0.0f; // clamped frame time, ignoring the time scale
    static inline float fixedDeltaTime = 0.02f;
    static inline float timeScale = 1.0f;
    static inline float maximumDeltaTime = 0.3333f;
    static inline double time = 0.0;         // game seconds since start (scaled)
    static inline double unscaledTime = 0.0; // seconds since start, ignoring the time scale
    static inline double fixedTime = 0.0;    // game time of the last physics step
    static inline double realtimeSinceStartup = 0.0;
    static inline int frameCount = 0;
    static inline int fixedStepCount = 0;
    static inline bool inFixedTimeStep = false;

    static void Reset();
};
