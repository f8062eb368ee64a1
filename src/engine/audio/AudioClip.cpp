/*
 * Pads a clip to whole stereo frames when it is built, and measures its loudness across both
 * channels together.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name(std::move(name)), samples(std::move(samples)) {
    // An odd count gains a zero as its last right sample: 5 samples become 6, or 3 frames.
    if (this->samples.size() % CHANNELS)
        this->samples.push_back(0.0f);
}

float AudioClip::Rms() const {
    if (samples.empty())
        return 0.0f;
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}
