#pragma once

// Screen and application settings the game reads and asks for. The window (or the headless
// runner) keeps the sizes current; the requests are honoured by the window.
struct Screen {
    static inline int width = 720;
    static inline int height = 1280;
    static inline float dpi = 160.0f;
    static constexpr int NEVER_SLEEP = -1;
    static constexpr int SYSTEM_SETTING = -2;
    static inline int sleepTimeout = SYSTEM_SETTING;
};

struct Application {
    static inline int targetFrameRate = -1;
    static inline int vSyncCount = 1;
    static inline bool isFocused = true;
    static inline bool isHeadless = true;
    static inline bool isPlaying = true;
};
