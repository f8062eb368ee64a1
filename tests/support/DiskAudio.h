#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL_audio.h>

// SDL's disk audio driver for one test: the mixer's output lands in a file, 16-bit stereo at the
// mixer's rate, written as the device plays (in real time). Must be made before the engine's audio
// system opens the device.
class DiskAudio {
public:
    DiskAudio() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sinkhole-mix-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            folder = pattern;
        path = (std::filesystem::path(folder) / "mix.raw").string();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    }
    ~DiskAudio() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::error_code e;
        std::filesystem::remove_all(folder, e);
    }
    size_t Bytes() const {
        std::error_code e;
        auto size = std::filesystem::file_size(path, e);
        return e ? 0 : static_cast<size_t>(size);
    }
    // The samples written between two byte positions of the file.
    std::vector<int16_t> Samples(size_t from = 0, size_t to = SIZE_MAX) const {
        std::ifstream in(path, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        to = std::min(to, bytes.size());
        from = std::min(from, to) & ~size_t{3};
        std::vector<int16_t> out((to - from) / 2);
        std::memcpy(out.data(), bytes.data() + from, out.size() * 2);
        return out;
    }
    static float Rms(const std::vector<int16_t>& s) {
        if (s.empty())
            return 0.0f;
        double sum = 0.0;
        for (int16_t v : s)
            sum += static_cast<double>(v) * v;
        return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())) / 32768.0);
    }
    static int Peak(const std::vector<int16_t>& s) {
        int peak = 0;
        for (int16_t v : s)
            peak = std::max(peak, std::abs(static_cast<int>(v)));
        return peak;
    }

    std::string folder, path;
};

// Holds the open sound device's mixing back while it lives: sounds started meanwhile all begin in the
// same mixed buffer, and the file does not grow, however slowly the test thread runs. The mixer's
// device is the one open device that is playing.
class MixerHold {
public:
    MixerHold() {
        for (SDL_AudioDeviceID id = 1; id < 16 && device == 0; id++)
            if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING)
                device = id;
        if (device)
            SDL_LockAudioDevice(device);
    }
    ~MixerHold() {
        if (device)
            SDL_UnlockAudioDevice(device);
    }
    MixerHold(const MixerHold&) = delete;
    MixerHold& operator=(const MixerHold&) = delete;
    bool Holds() const { return device != 0; }

private:
    SDL_AudioDeviceID device = 0;
};
