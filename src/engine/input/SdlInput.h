#pragma once

union SDL_Event;

// Forwards one SDL event to the input queue. The window loop calls it for every event it polls,
// with the window's size in the units of its mouse events (points). Positions come out in the
// engine's convention: Screen pixels (the drawable size, larger on high-density screens) with the
// origin at the bottom-left and y up. Game pads are opened when they are plugged in.
// Returns whether the event was an input event.
bool FeedSdlEvent(const SDL_Event& event, int windowWidth, int windowHeight);
