/*
 * Holds a sound's samples, either given ready or made by a function on first use, and measures
 * their level. Rms and Peak read through Samples, so they too set off the making.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name(std::move(name)), _samples(std::move(samples)) {
    if (_samples.size() % CHANNELS)
        _samples.push_back(0.0f);
    _frames = _samples.size() / CHANNELS;
}

AudioClip::AudioClip(std::string name, size_t frames, Maker make)
    : name(std::move(name)), _frames(frames), _make(std::move(make)) {}

const std::vector<float>& AudioClip::Samples() const {
    if (!_make)
        return _samples;
    // Threads that arrive during the first call wait for it to finish, and later ones pass
    // straight through. If the maker throws, the next call tries again.
    std::call_once(_makeOnce, [this] {
        _samples = _make();
        // The length was promised before the samples were made: hold to it.
        _samples.resize(_frames * CHANNELS, 0.0f);
        _made.store(true, std::memory_order_release);
    });
    return _samples;
}

float AudioClip::Rms() const {
    const std::vector<float>& samples = Samples();
    if (samples.empty())
        return 0.0f;
    // Summed in double, because a float total would lose small squares over a long clip.
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float s : Samples())
        peak = std::max(peak, std::fabs(s));
    return peak;
}
