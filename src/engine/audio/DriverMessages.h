#pragma once

// Silences the sound driver's own complaints while SDL looks for a device (ALSA writes several lines
// on a machine without a card, which say no more than the one line the game writes itself).
void QuietDriverMessages(bool quiet);
