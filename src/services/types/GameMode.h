#pragma once

// The two ways a match is played; the value is what the saved state stores.
enum class GameMode {
    Single = 0, // alone in the level; points build the fortress; the robot comes when the clock runs down
    Battle = 1, // against computer-driven holes; leaderboard; holes eat each other
};
