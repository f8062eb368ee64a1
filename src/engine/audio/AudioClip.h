#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A sound held in memory: interleaved stereo samples in [-1, 1] at SAMPLE_RATE. Clips are shared
// between sources through shared_ptr; the mixer keeps its own converted copy in `deviceData`.
class AudioClip {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    AudioClip() = default;
    AudioClip(std::string name, std::vector<float> samples);

    std::string name;
    std::vector<float> samples; // left, right, left, right ...

    size_t GetFrames() const { return samples.size() / CHANNELS; }
    float GetLength() const { return static_cast<float>(GetFrames()) / static_cast<float>(SAMPLE_RATE); }
    // Root mean square and largest magnitude of every sample.
    float Rms() const;
    float Peak() const;

    // Owned by the mixer: its copy in the device's format, and the device opening it was made for.
    mutable std::shared_ptr<void> deviceData;
    mutable uint64_t deviceGeneration = 0;
};
