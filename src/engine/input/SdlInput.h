#pragma once

union SDL_Event;

// Forwards one SDL event to the input queue. The window loop calls it for every event it polls;
// positions are turned into the engine's convention (origin bottom-left, y up) using the window
// size in the same units as the event. Game pads are opened when they are plugged in.
// Returns whether the event was an input event.
bool FeedSdlEvent(const SDL_Event& event, int windowWidth, int windowHeight);
