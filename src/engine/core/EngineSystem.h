#pragma once

// A runtime service that the engine drives at fixed points of each frame: input, physics,
// animation, tweens, audio and rendering are systems. Lower order runs first within a point.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual int Order() const { return 0; }
    virtual void PreFrame() {}                                             // before anything else: input polling
    virtual void FixedStep(float fixedDeltaTime) { (void)fixedDeltaTime; } // after FixedUpdate
    virtual void Update(float deltaTime, float unscaledDeltaTime) {        // after routines, before LateUpdate
        (void)deltaTime;
        (void)unscaledDeltaTime;
    }
    virtual void Render() {}   // windowed or offscreen drawing
    virtual void EndFrame() {} // after deferred destroys
    virtual void OnSceneUnloaded(int sceneHandle) { (void)sceneHandle; }
};
