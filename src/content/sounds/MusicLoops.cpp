/*
 * Composes two pieces note by note into a sample buffer and returns them as clips. For each of
 * eight bars a loop adds chords, bass and drums from tables indexed by the bar. Melody then lays
 * the tune over the whole length, and Master adds the effects, sets the level and converts the
 * result. The notes are MIDI key numbers and all times derive from the length of a beat, so a new
 * tempo moves everything together.
 */
#include "content/sounds/MusicLoops.h"

#include "content/sounds/Synth.h"

#include <array>
#include <vector>

namespace MusicLoops {

using namespace Synth;

namespace {

// Bars and eighths count from zero: {1, 4, 69, 3} starts on the fifth eighth of the second bar,
// plays key 69 and lasts three eighths.
struct MelodyNote {
    int bar, eighth, midi, eighths;
};
using Chord = std::array<int, 3>;

Voice ElectricPiano() {
    Voice v{.harmonics = {1.0f, 0.35f, 0.12f, 0.06f},
            .attack = 0.006f,
            .decay = 0.7f,
            .sustain = 0.25f,
            .release = 0.35f,
            .brightDecay = 3.0f,
            .detuneCents = 5.0f};
    return v;
}

// Only the first, fourth and ninth harmonics sound, and the gaps between them give the hollow,
// wooden tone.
Voice Marimba() {
    Voice v{.harmonics = {1.0f, 0.0f, 0.0f, 0.3f, 0.0f, 0.0f, 0.0f, 0.0f, 0.1f},
            .attack = 0.002f,
            .decay = 0.25f,
            .sustain = 0.15f,
            .release = 0.25f,
            .brightDecay = 9.0f};
    return v;
}

Voice RoundBass() {
    Voice v{.harmonics = {1.0f, 0.45f, 0.2f, 0.08f},
            .attack = 0.004f,
            .decay = 0.25f,
            .sustain = 0.5f,
            .release = 0.08f,
            .brightDecay = 4.0f};
    return v;
}

// The harmonics fall off roughly as 1/n, like a sawtooth, which gives more bite than RoundBass.
// The short release lets the quick eighths of the match piece stay apart.
Voice PluckBass() {
    Voice v{.harmonics = {1.0f, 0.5f, 0.33f, 0.25f, 0.2f, 0.16f, 0.12f},
            .attack = 0.003f,
            .decay = 0.12f,
            .sustain = 0.35f,
            .release = 0.05f,
            .brightDecay = 10.0f};
    return v;
}

// The odd harmonics outweigh the even ones, which gives a reedy tone that stands out from the pad
// and the plucked parts.
Voice SoftLead() {
    Voice v{.harmonics = {1.0f, 0.08f, 0.3f, 0.05f, 0.15f, 0.0f, 0.08f},
            .attack = 0.01f,
            .decay = 0.2f,
            .sustain = 0.6f,
            .release = 0.12f,
            .vibrato = 0.1f,
            .vibratoRate = 5.5f,
            .detuneCents = 8.0f};
    return v;
}

// The quarter-second attack hides the start of each chord, and the long release carries it over
// the gap before the next bar.
Voice Pad() {
    Voice v{.harmonics = {1.0f, 0.5f, 0.3f, 0.2f, 0.12f},
            .attack = 0.25f,
            .decay = 0.6f,
            .sustain = 0.7f,
            .release = 0.5f,
            .detuneCents = 10.0f};
    return v;
}

void Melody(Buffer& b, const std::vector<MelodyNote>& notes, float bar, float eighth, float amplitude, Voice v) {
    for (const MelodyNote& n : notes) {
        float at = bar * static_cast<float>(n.bar) + eighth * static_cast<float>(n.eighth);
        // A note is held for nine tenths of its written length, so repeated keys are heard as
        // separate strokes. At Home's tempo {1, 4, 69, 3} starts at 2.4 + 1.2 = 3.6 seconds and is
        // held for 0.81.
        Note(b, at, eighth * static_cast<float>(n.eighths) * 0.9f, NoteFrequency(n.midi), amplitude, v);
    }
}

std::shared_ptr<AudioClip> Master(const char* name, Buffer& b, float chorus, float reverb, float room) {
    Chorus(b, chorus, 2.5f, 0.6f);
    Reverb(b, reverb, room, 0.4f);
    // The level is set last because chorus and reverb both change the peak. The ends are not
    // faded, as that would leave a dip at each turn of the loop.
    Normalize(b, 0.72f);
    return ToClip(name, b);
}

} // namespace

std::shared_ptr<AudioClip> Home() {
    // A beat is 0.6 seconds and a bar 2.4, so the eight bars fill 19.2 seconds.
    const float beat = 60.0f / 100.0f, bar = beat * 4.0f, eighth = beat * 0.5f;
    // One chord per bar: F, Am, Dm, Bb, F, Dm, Gm, C. They are voiced close together so the hands
    // barely move, and the closing C leads back to the opening F.
    const Chord chords[8] = {{65, 69, 72}, {64, 69, 72}, {62, 65, 69}, {62, 65, 70},
                             {65, 69, 72}, {62, 65, 69}, {62, 67, 70}, {64, 67, 72}};
    const int roots[8] = {41, 45, 38, 46, 41, 38, 43, 36};
    const std::vector<MelodyNote> tune = {
        {0, 0, 72, 2}, {0, 2, 69, 1}, {0, 3, 72, 1}, {0, 4, 77, 3}, {0, 7, 76, 1}, {1, 0, 76, 2}, {1, 2, 72, 2},
        {1, 4, 69, 3}, {2, 0, 74, 2}, {2, 2, 72, 1}, {2, 3, 74, 1}, {2, 4, 77, 2}, {2, 6, 74, 2}, {3, 0, 70, 3},
        {3, 4, 72, 2}, {3, 6, 74, 2}, {4, 0, 72, 2}, {4, 2, 69, 1}, {4, 3, 72, 1}, {4, 4, 81, 3}, {4, 7, 79, 1},
        {5, 0, 77, 2}, {5, 2, 74, 2}, {5, 4, 72, 2}, {5, 6, 69, 2}, {6, 0, 70, 2}, {6, 2, 74, 2}, {6, 4, 79, 2},
        {6, 6, 77, 2}, {7, 0, 76, 3}, {7, 4, 72, 2}, {7, 6, 67, 2}};
    Buffer b(bar * 8.0f, true);
    for (int i = 0; i < 8; i++) {
        float start = bar * static_cast<float>(i);
        for (int half = 0; half < 2; half++)
            for (int k = 0; k < 3; k++) {
                Voice piano = ElectricPiano();
                // Spreads the three chord tones over the stereo field at -0.3, 0 and 0.3.
                piano.pan = -0.3f + 0.3f * static_cast<float>(k);
                Note(b, start + beat * 2.0f * static_cast<float>(half), beat * 1.8f, NoteFrequency(chords[i][k]), 0.13f,
                     piano);
            }
        Voice bass = RoundBass();
        Note(b, start, beat * 1.4f, NoteFrequency(roots[i]), 0.42f, bass);
        // The fifth above the root, on the off-beat, then the root again and its octave, make the
        // bass walk within a single chord.
        Note(b, start + beat * 1.5f, beat * 0.45f, NoteFrequency(roots[i] + 7), 0.3f, bass);
        Note(b, start + beat * 2.0f, beat * 0.9f, NoteFrequency(roots[i]), 0.38f, bass);
        Note(b, start + beat * 3.0f, beat * 0.9f, NoteFrequency(roots[i] + 12), 0.3f, bass);
        Kick(b, start, 0.35f, 0.8f);
        Kick(b, start + beat * 2.0f, 0.3f, 0.8f);
        Snare(b, start + beat, 0.08f);
        Snare(b, start + beat * 3.0f, 0.1f);
        for (int e = 0; e < 8; e++)
            HiHat(b, start + eighth * static_cast<float>(e), e % 2 ? 0.1f : 0.05f);
    }
    Melody(b, tune, bar, eighth, 0.26f, Marimba());
    // The tune doubled an octave up, quietly, for sparkle.
    std::vector<MelodyNote> high = tune;
    // Works on a copy, and the table itself stays at its written pitch.
    for (MelodyNote& n : high)
        n.midi += 12;
    Voice shimmer = Marimba();
    shimmer.pan = 0.35f;
    Melody(b, high, bar, eighth, 0.06f, shimmer);
    return Master("homeMusic", b, 0.25f, 0.28f, 0.7f);
}

std::shared_ptr<AudioClip> Match() {
    // A beat is 0.46875 seconds and a bar 1.875, so the loop lasts exactly 15 seconds.
    const float beat = 60.0f / 128.0f, bar = beat * 4.0f, eighth = beat * 0.5f, sixteenth = beat * 0.25f;
    // Am, F, C, G, Am, F, G, E. The G sharp in the last chord, key 56, pulls back to the A minor
    // of the first bar.
    const Chord chords[8] = {{57, 60, 64}, {57, 60, 65}, {55, 60, 64}, {55, 59, 62},
                             {57, 60, 64}, {57, 60, 65}, {55, 59, 62}, {56, 59, 64}};
    const int roots[8] = {45, 41, 36, 43, 45, 41, 43, 40};
    const std::vector<MelodyNote> hook = {
        {0, 0, 76, 1}, {0, 1, 76, 1}, {0, 2, 81, 2}, {0, 4, 79, 1}, {0, 5, 76, 1}, {0, 6, 74, 2}, {1, 0, 72, 2},
        {1, 2, 74, 1}, {1, 3, 76, 3}, {1, 6, 72, 2}, {2, 0, 79, 1}, {2, 1, 79, 1}, {2, 2, 76, 2}, {2, 4, 72, 1},
        {2, 5, 74, 1}, {2, 6, 76, 2}, {3, 0, 74, 3}, {3, 3, 71, 1}, {3, 4, 74, 2}, {3, 6, 79, 2}, {4, 0, 76, 1},
        {4, 1, 76, 1}, {4, 2, 81, 2}, {4, 4, 79, 1}, {4, 5, 76, 1}, {4, 6, 74, 2}, {5, 0, 72, 2}, {5, 2, 74, 1},
        {5, 3, 76, 3}, {5, 6, 77, 2}, {6, 0, 79, 2}, {6, 2, 81, 2}, {6, 4, 83, 2}, {6, 6, 79, 2}, {7, 0, 80, 3},
        {7, 3, 76, 1}, {7, 4, 71, 2}, {7, 6, 68, 2}};
    Buffer b(bar * 8.0f, true);
    for (int i = 0; i < 8; i++) {
        float start = bar * static_cast<float>(i);
        for (int k = 0; k < 3; k++) {
            Voice pad = Pad();
            pad.pan = -0.5f + 0.5f * static_cast<float>(k);
            Note(b, start, bar * 0.92f, NoteFrequency(chords[i][k]), 0.07f, pad);
        }
        for (int e = 0; e < 8; e++) {
            // The fourth and eighth notes of a bar jump up an octave: with root 45 they play 57.
            int note = roots[i] + (e % 4 == 3 ? 12 : 0);
            Note(b, start + eighth * static_cast<float>(e), eighth * 0.7f, NoteFrequency(note), 0.3f, PluckBass());
        }
        // Chord tones climbing in sixteenths, an octave above the pad.
        const int order[4] = {0, 1, 2, 1};
        for (int s = 0; s < 16; s++) {
            Voice arp = Marimba();
            arp.pan = s % 2 ? 0.45f : -0.45f;
            // The order 0, 1, 2, 1 rises and falls within each beat. In the second half of the bar
            // the top tone goes up one more octave, so in the first bar 64 becomes 76 and then 88.
            int note = chords[i][order[s % 4]] + 12 + (s >= 8 && s % 4 == 2 ? 12 : 0);
            Note(b, start + sixteenth * static_cast<float>(s), sixteenth * 0.8f, NoteFrequency(note), 0.09f, arp);
        }
        for (int q = 0; q < 4; q++)
            Kick(b, start + beat * static_cast<float>(q), 0.55f);
        Snare(b, start + beat, 0.3f);
        Snare(b, start + beat * 3.0f, 0.3f);
        for (int e = 0; e < 8; e++)
            HiHat(b, start + eighth * static_cast<float>(e), e % 2 ? 0.16f : 0.08f, e == 7);
    }
    Melody(b, hook, bar, eighth, 0.2f, SoftLead());
    return Master("matchMusic", b, 0.2f, 0.2f, 0.55f);
}

} // namespace MusicLoops
