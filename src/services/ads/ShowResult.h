#pragma once

// How a rewarded video ended; only Finished grants the reward.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
