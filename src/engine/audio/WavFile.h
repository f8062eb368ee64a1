#pragma once

#include <cstdint>
#include <string>
#include <vector>

class AudioClip;

// 16-bit PCM WAV images of clips: what the mixer loads, and what the development option writes.
namespace WavFile {
std::vector<uint8_t> Encode(const AudioClip& clip);
// Writes `clip` to `path`; false (with an error line) when the file cannot be written.
bool Write(const AudioClip& clip, const std::string& path);
} // namespace WavFile
