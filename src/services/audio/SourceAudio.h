#pragma once

// The routing of a one-shot clip: only Sound and Bite play, both on the pool.
enum class SourceAudio { Music = 0, Sound = 1, Effect = 2, Bite = 3 };
