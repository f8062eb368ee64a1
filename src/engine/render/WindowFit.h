#pragma once

// The largest window of the 9:16 portrait shape that fits a display's usable area (the screen less
// its task bars and docks), in whole pixels, never above `maxWidth` x `maxHeight`. A usable area
// that is unknown (0 or less) gives the maximum.
struct WindowSize {
    int width = 0;
    int height = 0;
};
WindowSize FitPortrait(int usableWidth, int usableHeight, int maxWidth = 720, int maxHeight = 1280);
