#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

// A small synthesizer for the game's own sounds: notes built from harmonics under an envelope,
// filtered noise, drums, and the effects that make them sound finished (reverb, chorus).
namespace Synth {

inline constexpr float RATE = static_cast<float>(AudioClip::SAMPLE_RATE);

// A stereo sketch. With `wrap`, whatever is written past the end comes round to the start, so a
// loop's notes and tails cross its seam the way they would in an endless performance.
// While a MeasureOnly lives on the thread, a buffer only takes its length: it holds no samples
// (Frames() is 0) and every step that would write them is skipped.
struct Buffer {
    explicit Buffer(float seconds, bool wrap = false);
    std::vector<float> left, right;
    bool wrap = false;
    // The frames held (none while only measuring).
    size_t Frames() const { return left.size(); }
    // The sound's length in frames, measured or made.
    size_t Length() const { return length; }
    bool Measuring() const { return measuring; }
    void Add(long frame, float l, float r);

private:
    size_t length = 0;
    bool measuring = false;
};

// Sounds made on this thread while one lives are measured, not made: ToClip gives a clip of the
// right length without samples, at almost no cost.
class MeasureOnly {
public:
    MeasureOnly();
    ~MeasureOnly();
    MeasureOnly(const MeasureOnly&) = delete;
    MeasureOnly& operator=(const MeasureOnly&) = delete;

private:
    bool outer;
};

// How a note sounds. Harmonic k (from 1) has amplitude harmonics[k-1]; higher harmonics fade faster
// by `brightDecay` per second and per harmonic, as a plucked or struck string does.
struct Voice {
    std::vector<float> harmonics{1.0f};
    float attack = 0.005f, decay = 0.15f, sustain = 0.6f, release = 0.12f;
    float glide = 1.0f;       // frequency at the end of the note, as a factor of the start
    float vibrato = 0.0f;     // depth in semitones
    float vibratoRate = 5.5f; // per second
    float brightDecay = 0.0f; // per second per harmonic
    float inharmonic = 0.0f;  // stretches partial k to k * (1 + inharmonic * (k - 1)): bells, metal
    float detuneCents = 0.0f; // a second, detuned copy for width
    float pan = 0.0f;         // -1 left .. 1 right
};

void Note(Buffer& b, float start, float length, float frequency, float amplitude, const Voice& v);

// Noise through a low-pass and a high-pass, with an attack and an exponential fade (time constant
// `fade`); `sweep` moves the low-pass cut-off by that factor over the burst.
struct NoiseShape {
    float lowPass = 8000.0f, highPass = 100.0f;
    float attack = 0.002f, fade = 0.1f;
    float sweep = 1.0f;
    float pan = 0.0f;
};
void Noise(Buffer& b, float start, float length, float amplitude, const NoiseShape& shape, unsigned seed = 1);

void Kick(Buffer& b, float start, float amplitude, float punch = 1.0f);
void Snare(Buffer& b, float start, float amplitude);
void HiHat(Buffer& b, float start, float amplitude, bool open = false);

// A room: dense echoes fading over about `size` (0..1); `mix` of it added to the dry sound.
void Reverb(Buffer& b, float mix, float size = 0.7f, float damping = 0.35f);
// A slowly moving short delay on each side, opposite in phase: width and shimmer.
void Chorus(Buffer& b, float mix, float depthMs = 3.0f, float rate = 0.8f);
// Brings the loudest sample to `peak`.
void Normalize(Buffer& b, float peak);
// Short fades at both ends so a one-shot never clicks.
void FadeEnds(Buffer& b, float seconds = 0.004f);

std::shared_ptr<AudioClip> ToClip(const std::string& name, const Buffer& b);

float NoteFrequency(int midi);

} // namespace Synth
