#pragma once

// A short headless run that shows the runtime at work: objects, routines on game and real time,
// time scale and a deferred destroy. It stands until the game itself can play headless.
int RunRuntimeDemo(int frames);
