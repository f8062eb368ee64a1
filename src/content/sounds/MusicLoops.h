#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

// The two background compositions, each eight bars that loop without a seam.
namespace MusicLoops {
// Home screen: an easy-going tune in F major at 100 beats a minute.
std::shared_ptr<AudioClip> Home();
// Matches: a driving tune in A minor at 128 beats a minute.
std::shared_ptr<AudioClip> Match();
} // namespace MusicLoops
