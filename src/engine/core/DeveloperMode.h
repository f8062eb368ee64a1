#pragma once

// The development aids (the F2 panel, the F3 frame rate, the weapon keys 1-8, key C to combine a
// level's meshes) answer only in developer mode: off for players, on with --developer or
// "developer = true" in the configuration file.
class DeveloperMode {
public:
    static bool IsOn() { return on; }
    static void Set(bool enabled) { on = enabled; }

private:
    static inline bool on = false;
};
