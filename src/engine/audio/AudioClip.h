#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A sound held in memory: interleaved stereo samples in [-1, 1] at SAMPLE_RATE. Clips are shared
// between sources through shared_ptr; the mixer keeps its own converted copy in `deviceData`.
// A clip may be made before its samples: its length is known at once and the samples are made on
// first use (on any thread, once), so a run that plays nothing aloud never pays for them.
class AudioClip {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;
    using Maker = std::function<std::vector<float>()>;

    AudioClip() = default;
    AudioClip(std::string name, std::vector<float> samples);
    // `frames` long; `make` gives exactly that many frames' samples when they are first asked for.
    AudioClip(std::string name, size_t frames, Maker make);

    std::string name;

    // left, right, left, right ... (made here if they are not yet)
    const std::vector<float>& Samples() const;
    bool SamplesReady() const { return !_make || _made.load(std::memory_order_acquire); }

    size_t GetFrames() const { return _frames; }
    float GetLength() const { return static_cast<float>(GetFrames()) / static_cast<float>(SAMPLE_RATE); }
    // Root mean square and largest magnitude of every sample.
    float Rms() const;
    float Peak() const;

    // Owned by the mixer: its copy in the device's format, and the device opening it was made for.
    mutable std::shared_ptr<void> deviceData;
    mutable uint64_t deviceGeneration = 0;

private:
    mutable std::vector<float> _samples;
    size_t _frames = 0;
    Maker _make;
    mutable std::once_flag _makeOnce;
    mutable std::atomic<bool> _made{false};
};
