/*
 * Renders the game's sound bank to WAV files in one pass and prints a level table as it goes, a
 * row for each clip.
 */
#include "content/sounds/SoundExport.h"

#include "content/sounds/SoundBank.h"
#include "engine/audio/WavFile.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {
// Full scale, 1.0, gives 0 dB and 0.5 gives about -6; silence skips the logarithm.
float Decibels(float amplitude) {
    return amplitude > 0.0f ? 20.0f * std::log10(amplitude) : -INFINITY;
}
} // namespace

bool WriteGameSounds(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    std::printf("%-18s %8s %9s %9s\n", "sound", "seconds", "RMS dBFS", "peak dBFS");
    for (const auto& clip : GameSounds().All()) {
        std::string path = (std::filesystem::path(folder) / (clip->name + ".wav")).string();
        // Write stands before `&& ok`, so one failed file does not stop the rest.
        ok = WavFile::Write(*clip, path) && ok;
        std::printf("%s", fmt::format("{:<18} {:8.3f} {:9.1f} {:9.1f}\n", clip->name, clip->GetLength(),
                                      Decibels(clip->Rms()), Decibels(clip->Peak()))
                              .c_str());
    }
    return ok;
}
