/*
 * Renders notes, filtered noise and drum hits by adding samples into a stereo Buffer, then shapes
 * the mix and turns it into an AudioClip. The drums are built from Note and Noise, which hand
 * their samples to Buffer::Add, where positions past the end wrap or are dropped. Reverb, Chorus,
 * Normalize and FadeEnds rework in place what the buffer already holds, so they belong after the
 * sounds they should affect, with ToClip last. A thread-local flag, set by MeasureOnly and copied
 * by a Buffer when it is built, makes the same calls yield just a length.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Synth {

namespace {
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

float OnePole(float cutoff) {
    return 1.0f - std::exp(-TWO_PI * std::min(cutoff, RATE * 0.45f) / RATE);
}

// The note's loudness, sample by sample: a straight attack, an exponential fall to the sustain level
// while held, then an exponential release.
class Envelope {
public:
    // A release that runs its full time falls to exp(-3), about 5%, of the level it began from.
    // The lower bounds keep zero times from dividing by zero. The voice is held by reference, so
    // it must outlive the envelope.
    Envelope(const Voice& v, float length)
        : v(v), heldFrames(static_cast<long>(length * RATE)),
          attackFrames(std::max(1L, static_cast<long>(v.attack * RATE))),
          decayStep(std::exp(-1.0f / (std::max(v.decay, 1e-4f) * RATE))),
          releaseStep(std::exp(-3.0f / (std::max(v.release, 1e-4f) * RATE))) {}
    float Next() {
        float out;
        // Frame 0 comes here even for a note of no length; it yields 0, so such a note stays
        // silent.
        if (frame < heldFrames || frame == 0) {
            if (frame < attackFrames) {
                out = static_cast<float>(frame) / static_cast<float>(attackFrames);
            } else {
                falling *= decayStep;
                out = v.sustain + (1.0f - v.sustain) * falling;
            }
            last = out;
        } else {
            // The release falls from the last held value, not from the sustain level, so a note
            // let go during its attack or decay does not jump.
            last *= releaseStep;
            out = last;
        }
        frame++;
        return out;
    }
    // True once the value Next just returned lies past the held part. Without this test Note would
    // stop at the 0 that opens the attack.
    bool Releasing() const { return frame > heldFrames; }

private:
    const Voice& v;
    long heldFrames, attackFrames;
    float decayStep, releaseStep;
    float falling = 1.0f, last = 0.0f;
    long frame = 0;
};

// Constant-power panning: the squares of the two gains add up to 2. The centre gives 1 and 1, hard
// right gives 0 and about 1.41.
void Pan(float pan, float& l, float& r) {
    float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
    l = std::cos(angle) * std::numbers::sqrt2_v<float>;
    r = std::sin(angle) * std::numbers::sqrt2_v<float>;
}

// A comb filter with a damped loop, then all-passes: the classic room.
struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float store = 0.0f;
    // The oldest sample is read before its slot is overwritten, so the delay equals the line's
    // length, which must not be zero. `store` is a low-pass inside the loop: the higher the
    // damping, the sooner bright echoes die.
    float Process(float x, float feedback, float damping) {
        float out = line[at];
        store = out * (1.0f - damping) + store * damping;
        line[at] = x + store * feedback;
        if (++at == line.size())
            at = 0;
        return out;
    }
};
struct AllPass {
    std::vector<float> line;
    size_t at = 0;
    // Half of the delayed sample is fed back, which multiplies the combs' echoes into a denser
    // tail.
    float Process(float x) {
        float delayed = line[at];
        float out = -x + delayed;
        line[at] = x + delayed * 0.5f;
        if (++at == line.size())
            at = 0;
        return out;
    }
};

// The combs run side by side on the same input and their sum goes through the all-passes in turn.
// `spread` lengthens the lines, so two sides given different values echo differently.
void ReverbSide(std::vector<float>& side, bool wrap, float mix, float size, float damping, int spread) {
    static constexpr int COMBS[] = {1116, 1188, 1277, 1356, 1422, 1491};
    static constexpr int PASSES[] = {556, 441, 341};
    std::vector<Comb> combs;
    for (int c : COMBS)
        combs.push_back(Comb{std::vector<float>(static_cast<size_t>(c + spread), 0.0f)});
    std::vector<AllPass> passes;
    for (int p : PASSES)
        passes.push_back(AllPass{std::vector<float>(static_cast<size_t>(p + spread), 0.0f)});
    // Lies between 0.7 and 0.98, below 1 so that the echoes die out; a size of 0.7 gives 0.896.
    float feedback = 0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f);
    size_t n = side.size();
    std::vector<float> wet(n, 0.0f);
    // A loop is run through twice so the room has filled when the kept pass begins: the tail at its
    // end then carries on into its start.
    int passesOver = wrap ? 2 : 1;
    for (int pass = 0; pass < passesOver; pass++)
        for (size_t i = 0; i < n; i++) {
            // The side stays dry until the mix at the end, so both passes over a loop hear the
            // same input while `wet` keeps the later one.
            float x = side[i] * 0.015f;
            float sum = 0.0f;
            for (Comb& c : combs)
                sum += c.Process(x, feedback, damping);
            for (AllPass& a : passes)
                sum = a.Process(sum);
            wet[i] = sum;
        }
    for (size_t i = 0; i < n; i++)
        side[i] += wet[i] * mix;
}
} // namespace

namespace {
// One flag per thread, so measuring on one leaves sounds being made on another alone.
thread_local bool measuringOnly = false;
}

MeasureOnly::MeasureOnly() : outer(measuringOnly) {
    measuringOnly = true;
}

MeasureOnly::~MeasureOnly() {
    // Restores the earlier value instead of false, so an inner guard does not end an outer one's
    // measuring.
    measuringOnly = outer;
}

// At least one frame long, even for zero seconds. The measuring mode is fixed here, so a buffer
// keeps it after the guard is gone.
Buffer::Buffer(float seconds, bool wrapAround)
    : wrap(wrapAround), length(static_cast<size_t>(std::max(1.0f, seconds * RATE))), measuring(measuringOnly) {
    if (!measuring) {
        left.assign(length, 0.0f);
        right.assign(length, 0.0f);
    }
}

// Mixes into what is there. In a wrapping buffer of 1000 frames, 1003 lands on 3 and -3 on 997;
// the remainder keeps its sign, hence the correction. Must not be reached by a wrapping buffer
// that is only measuring, since n would be 0.
void Buffer::Add(long frame, float l, float r) {
    long n = static_cast<long>(left.size());
    if (frame < 0 || frame >= n) {
        if (!wrap)
            return;
        frame %= n;
        if (frame < 0)
            frame += n;
    }
    left[static_cast<size_t>(frame)] += l;
    right[static_cast<size_t>(frame)] += r;
}

// Equal temperament: 69 is 440 Hz, and 12 steps up, 81, is 880 Hz.
float NoteFrequency(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

void Note(Buffer& b, float start, float length, float frequency, float amplitude, const Voice& v) {
    if (b.Measuring())
        return;
    // The release comes on top of `length`, and a glide stretches over both.
    float total = length + v.release;
    long first = std::lround(start * RATE);
    long frames = std::lround(total * RATE);
    float gl, gr;
    Pan(v.pan, gl, gr);
    int copies = v.detuneCents != 0.0f ? 2 : 1;
    size_t count = v.harmonics.size();
    std::vector<float> level(count), fade(count);
    bool steady = v.glide == 1.0f && v.vibrato <= 0.0f;
    for (int copy = 0; copy < copies; copy++) {
        float detune = copy == 0 ? 1.0f : std::pow(2.0f, v.detuneCents / 1200.0f);
        float copyGain = copies == 2 ? 0.6f : 1.0f;
        // Copies sit a little apart in the stereo field.
        float cl = gl * (copy == 1 ? 0.7f : 1.0f), cr = gr * (copy == 1 ? 1.0f : 0.7f);
        for (size_t k = 0; k < count; k++) {
            level[k] = v.harmonics[k];
            // The fundamental (k = 0) gets a factor of 1 and keeps its level. With a brightDecay
            // of 3, the third harmonic loses a factor of exp(6) per second.
            fade[k] = std::exp(-v.brightDecay * static_cast<float>(k) / RATE);
        }
        // The fundamental turns as a phasor and its harmonics follow by the Chebyshev recurrence;
        // stretched (bell) partials each turn as a phasor of their own.
        std::vector<double> pc(count, 1.0), ps(count, 0.0), pStepC(count, 1.0), pStepS(count, 0.0);
        double c = 1.0, s = 0.0;
        double stepC = 0.0, stepS = 0.0;
        // Gliding in the logarithm covers equal musical intervals in equal times: a glide of 0.25
        // has reached 0.5 halfway. The factor must be above zero.
        float logGlide = std::log(v.glide);
        float f = frequency * detune;
        Envelope envelope(v, length);
        for (long i = 0; i < frames; i++) {
            float t = static_cast<float>(i) / RATE;
            float env = envelope.Next();
            // Saves work for voices that have already died away, such as those with a sustain of
            // 0.
            if (env < 1e-5f && envelope.Releasing())
                break;
            // Gliding and wavering notes retune every few samples: finer steps are not heard.
            if (!steady && (i & 7) == 0) {
                f = frequency * detune;
                f *= std::exp(logGlide * std::min(t / std::max(total, 1e-3f), 1.0f));
                if (v.vibrato > 0.0f)
                    f *= std::exp2(v.vibrato / 12.0f * std::sin(TWO_PI * v.vibratoRate * t) * std::min(t * 4.0f, 1.0f));
            }
            if ((!steady && (i & 7) == 0) || i == 0) {
                // Only the turn per sample changes on a retune, not the phase, so the wave stays
                // continuous. A steady note sets it once, at i = 0.
                double w = TWO_PI * static_cast<double>(f) / RATE;
                stepC = std::cos(w);
                stepS = std::sin(w);
                if (v.inharmonic != 0.0f)
                    for (size_t k = 0; k < count; k++) {
                        double kk = static_cast<double>(k + 1);
                        double partial = kk * (1.0 + v.inharmonic * (kk - 1.0));
                        pStepC[k] = std::cos(w * partial);
                        pStepS[k] = std::sin(w * partial);
                    }
            }
            float sample = 0.0f;
            if (v.inharmonic != 0.0f) {
                for (size_t k = 0; k < count; k++) {
                    float kk = static_cast<float>(k + 1);
                    float partial = kk * (1.0f + v.inharmonic * (kk - 1.0f));
                    // Partials near half the sample rate are left out, as beyond it they would
                    // fold back as false lower tones.
                    if (partial * f > RATE * 0.45f)
                        break;
                    sample += level[k] * static_cast<float>(ps[k]);
                    double nc = pc[k] * pStepC[k] - ps[k] * pStepS[k];
                    ps[k] = ps[k] * pStepC[k] + pc[k] * pStepS[k];
                    pc[k] = nc;
                }
            } else {
                // Uses sin((n+1)x) = 2 cos(x) sin(nx) - sin((n-1)x), starting from sin(0) = 0 and
                // sin(x) = s, so no sine call is needed per harmonic.
                double previous = 0.0, current = s, twoCos = 2.0 * c;
                for (size_t k = 0; k < count; k++) {
                    if (static_cast<float>(k + 1) * f > RATE * 0.45f)
                        break;
                    sample += level[k] * static_cast<float>(current);
                    double next = twoCos * current - previous;
                    previous = current;
                    current = next;
                }
            }
            for (size_t k = 1; k < count; k++)
                level[k] *= fade[k];
            double nc = c * stepC - s * stepS;
            s = s * stepC + c * stepS;
            c = nc;
            // Rounding slowly changes the phasor's length and with it the loudness, so it is
            // brought back to 1 every 1024 samples.
            if ((i & 1023) == 0) {
                double norm = std::sqrt(c * c + s * s);
                c /= norm;
                s /= norm;
            }
            float out = sample * env * amplitude * copyGain;
            b.Add(first + i, out * cl, out * cr);
        }
    }
}

void Noise(Buffer& b, float start, float length, float amplitude, const NoiseShape& shape, unsigned seed) {
    if (b.Measuring())
        return;
    // The generator is local and seeded by the caller, so repeating a call gives the same burst.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    long first = std::lround(start * RATE);
    long frames = std::lround(length * RATE);
    float gl, gr;
    Pan(shape.pan, gl, gr);
    float lp = 0.0f, lp2 = 0.0f, hp = 0.0f;
    float highA = OnePole(shape.highPass);
    float lowA = OnePole(shape.lowPass);
    float fade = 1.0f, fadeStep = std::exp(-1.0f / (std::max(shape.fade, 1e-4f) * RATE));
    for (long i = 0; i < frames; i++) {
        float t = static_cast<float>(i) / RATE;
        // The cut-off moves exponentially: 4000 Hz with a sweep of 0.25 passes 2000 Hz halfway.
        // Updating every 32 samples saves the costly power.
        if (shape.sweep != 1.0f && (i & 31) == 0)
            lowA = OnePole(shape.lowPass * std::pow(shape.sweep, static_cast<float>(i) / static_cast<float>(frames)));
        float x = white(rng);
        // Two low-passes in series cut the highs more steeply. `hp` then follows what lies below
        // the high-pass cut-off, and subtracting it leaves the band between.
        lp += lowA * (x - lp);
        lp2 += lowA * (lp - lp2);
        hp += highA * (lp2 - hp);
        float filtered = lp2 - hp;
        if (t >= shape.attack)
            fade *= fadeStep;
        float env = (t < shape.attack ? t / std::max(shape.attack, 1e-4f) : 1.0f) * fade;
        // The tail ends in the last few milliseconds instead of being cut.
        float end = std::min(1.0f, (length - t) / 0.004f);
        float out = filtered * env * end * amplitude * 2.0f;
        b.Add(first + i, out * gl, out * gr);
    }
}

// A tone falling from 150 Hz to 45 Hz over 0.33 s at a punch of 1, with a 20 ms burst of noise for
// the beater.
void Kick(Buffer& b, float start, float amplitude, float punch) {
    Voice body{
        .harmonics = {1.0f, 0.08f}, .attack = 0.001f, .decay = 0.16f, .sustain = 0.0f, .release = 0.05f, .glide = 0.3f};
    Note(b, start, 0.28f, 150.0f * punch, amplitude, body);
    NoiseShape click{4000.0f, 1200.0f, 0.0005f, 0.006f};
    Noise(b, start, 0.02f, amplitude * 0.25f, click, 7);
}

// A short tone sinking from 190 Hz towards 152 Hz under a longer band of noise.
void Snare(Buffer& b, float start, float amplitude) {
    Voice tone{.harmonics = {1.0f, 0.3f}, .attack = 0.001f, .decay = 0.06f, .sustain = 0.0f, .glide = 0.8f};
    Note(b, start, 0.1f, 190.0f, amplitude * 0.5f, tone);
    NoiseShape rattle{7000.0f, 900.0f, 0.001f, 0.09f};
    Noise(b, start, 0.25f, amplitude, rattle, 11);
}

// An open hat rings for 0.35 s, a closed one for 0.08 s. A later hit adds to a ringing one and
// does not cut it off.
void HiHat(Buffer& b, float start, float amplitude, bool open) {
    NoiseShape metal{14000.0f, 6500.0f, 0.0005f, open ? 0.12f : 0.025f};
    metal.pan = 0.25f;
    Noise(b, start, open ? 0.35f : 0.08f, amplitude, metal, 23);
}

void Reverb(Buffer& b, float mix, float size, float damping) {
    if (b.Measuring())
        return;
    ReverbSide(b.left, b.wrap, mix, size, damping, 0);
    // The right side's lines are 23 samples longer, so the two tails differ and the room sounds
    // wide.
    ReverbSide(b.right, b.wrap, mix, size, damping, 23);
}

void Chorus(Buffer& b, float mix, float depthMs, float rate) {
    size_t n = b.Frames();
    auto run = [&](std::vector<float>& side, float phase) {
        // Reads come from a copy, as reading the side being written would feed echoes back into
        // themselves.
        std::vector<float> dry = side;
        float base = 0.012f * RATE, depth = depthMs * 0.001f * RATE;
        for (size_t i = 0; i < n; i++) {
            float t = static_cast<float>(i) / RATE;
            // Sweeps between 12 ms and 12 ms plus the depth, so 12 to 15 ms by default.
            float delay = base + depth * (0.5f + 0.5f * std::sin(TWO_PI * rate * t + phase));
            float at = static_cast<float>(i) - delay;
            if (at < 0.0f) {
                if (!b.wrap)
                    continue;
                at += static_cast<float>(n);
            }
            // A position just below zero can round up to exactly n once n is added, hence the
            // limit.
            size_t i0 = std::min(static_cast<size_t>(at), n - 1);
            size_t i1 = i0 + 1 == n ? 0 : i0 + 1;
            float frac = at - std::floor(at);
            side[i] += mix * (dry[i0] * (1.0f - frac) + dry[i1] * frac);
        }
    };
    run(b.left, 0.0f);
    run(b.right, std::numbers::pi_v<float>);
}

void Normalize(Buffer& b, float peak) {
    float top = 0.0f;
    for (size_t i = 0; i < b.Frames(); i++)
        top = std::max({top, std::fabs(b.left[i]), std::fabs(b.right[i])});
    // A silent or measuring buffer has no peak to scale by, and dividing by it must be avoided.
    if (top <= 0.0f)
        return;
    // One gain serves both sides, which keeps the stereo balance.
    float gain = peak / top;
    for (size_t i = 0; i < b.Frames(); i++) {
        b.left[i] *= gain;
        b.right[i] *= gain;
    }
}

void FadeEnds(Buffer& b, float seconds) {
    size_t n = b.Frames();
    // At most half the sound, so the two ramps do not overlap. The first and last frames become 0,
    // which would leave a dip at the seam of a loop.
    size_t fade = std::min(n / 2, static_cast<size_t>(seconds * RATE));
    for (size_t i = 0; i < fade; i++) {
        float g = static_cast<float>(i) / static_cast<float>(fade);
        b.left[i] *= g;
        b.right[i] *= g;
        b.left[n - 1 - i] *= g;
        b.right[n - 1 - i] *= g;
    }
}

std::shared_ptr<AudioClip> ToClip(const std::string& name, const Buffer& b) {
    if (b.Measuring())
        return std::make_shared<AudioClip>(name, b.Length(), nullptr);
    // Interleaved, left before right. The tanh barely touches quiet samples but turns 1.5 into
    // about 0.91, so a peak set by Normalize comes out slightly lower.
    std::vector<float> samples(b.Frames() * 2);
    for (size_t i = 0; i < b.Frames(); i++) {
        // A soft knee keeps sums of voices from clipping hard.
        samples[2 * i] = std::tanh(b.left[i]);
        samples[2 * i + 1] = std::tanh(b.right[i]);
    }
    return std::make_shared<AudioClip>(name, std::move(samples));
}

} // namespace Synth
