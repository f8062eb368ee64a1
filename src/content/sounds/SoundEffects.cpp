/*
 * Synthesizes each short effect from a few tuned notes and bursts of noise. A function makes a
 * buffer, mixes its layers in at their start times, and passes it to Finish for effects, level and
 * fades. The buffers are longer than the notes in them, which leaves room for releases and reverb.
 * The looping car hum goes its own way, because fades would break its seam.
 */
#include "content/sounds/SoundEffects.h"

#include "content/sounds/Synth.h"

#include <cmath>

namespace SoundEffects {

using namespace Synth;

namespace {

// Struck, bright and quickly dulled: mallets, chimes.
Voice Mallet(float decay = 0.25f) {
    // With no sustain the note dies away by its decay, even while it is still held.
    Voice v{.harmonics = {1.0f, 0.35f, 0.0f, 0.22f, 0.0f, 0.08f},
            .attack = 0.002f,
            .decay = decay,
            .sustain = 0.0f,
            .release = 0.2f,
            .brightDecay = 6.0f};
    return v;
}

// A bell: stretched partials ringing long.
Voice Bell(float decay = 0.6f) {
    Voice v{.harmonics = {1.0f, 0.5f, 0.3f, 0.2f, 0.1f},
            .attack = 0.001f,
            .decay = decay,
            .sustain = 0.0f,
            .release = 0.3f,
            .brightDecay = 3.0f,
            .inharmonic = 0.09f};
    return v;
}

// Soft square-ish lead for jingles: odd harmonics, a touch of vibrato, two detuned copies.
Voice Lead() {
    Voice v{.harmonics = {1.0f, 0.05f, 0.33f, 0.03f, 0.2f, 0.0f, 0.12f},
            .attack = 0.008f,
            .decay = 0.2f,
            .sustain = 0.55f,
            .release = 0.15f,
            .vibrato = 0.12f,
            .detuneCents = 7.0f};
    return v;
}

// Brass-like: many harmonics, a swell.
Voice Brass() {
    Voice v{.harmonics = {1.0f, 0.6f, 0.45f, 0.3f, 0.22f, 0.15f, 0.1f, 0.06f},
            .attack = 0.03f,
            .decay = 0.3f,
            .sustain = 0.7f,
            .release = 0.2f,
            .vibrato = 0.15f,
            .vibratoRate = 5.0f,
            .detuneCents = 6.0f};
    return v;
}

// The order matters. Chorus and reverb change the peak, so the level is set after them, and the
// fades come last so the finished ends don't click. An amount of zero skips its effect.
std::shared_ptr<AudioClip> Finish(const char* name, Buffer& b, float peak, float reverb = 0.0f, float room = 0.5f,
                                  float chorus = 0.0f) {
    if (chorus > 0.0f)
        Chorus(b, chorus);
    if (reverb > 0.0f)
        Reverb(b, reverb, room);
    Normalize(b, peak);
    FadeEnds(b);
    return ToClip(name, b);
}

} // namespace

std::shared_ptr<AudioClip> Pop() {
    Buffer b(0.35f);
    // A glide below 1 makes the pitch fall: 720 Hz times 0.45 ends near 324, which is the pop's
    // quick drop.
    Voice v{.harmonics = {1.0f, 0.15f},
            .attack = 0.002f,
            .decay = 0.05f,
            .sustain = 0.0f,
            .release = 0.06f,
            .glide = 0.45f};
    Note(b, 0.0f, 0.09f, 720.0f, 0.9f, v);
    Noise(b, 0.0f, 0.03f, 0.25f, NoiseShape{5000.0f, 1500.0f, 0.0005f, 0.008f});
    return Finish("pop", b, 0.8f, 0.25f, 0.3f);
}

// The pitch scales the noise band and the gulp but no times, so the bites of all sizes keep the
// same rhythm and length.
std::shared_ptr<AudioClip> Bite(float pitch) {
    Buffer b(0.4f);
    // Two quick crunches over a low gulp.
    for (int chomp = 0; chomp < 2; chomp++) {
        // The second crunch starts 5 milliseconds before the first one's 80 are over, so the two
        // run together.
        float at = chomp * 0.075f;
        NoiseShape crunch{3800.0f * pitch, 900.0f * pitch, 0.002f, 0.03f, 0.5f};
        // Each crunch leans to its own side, first left and then right, to keep them apart by ear.
        crunch.pan = chomp ? 0.15f : -0.15f;
        Noise(b, at, 0.08f, chomp ? 0.6f : 0.8f, crunch, 31u + static_cast<unsigned>(chomp));
    }
    Voice gulp{.harmonics = {1.0f, 0.4f, 0.15f},
               .attack = 0.004f,
               .decay = 0.08f,
               .sustain = 0.0f,
               .release = 0.08f,
               .glide = 0.55f};
    Note(b, 0.02f, 0.12f, 260.0f * pitch, 0.7f, gulp);
    return Finish("eat", b, 0.8f, 0.15f, 0.3f);
}

std::shared_ptr<AudioClip> Coin() {
    Buffer b(0.8f);
    Voice v = Mallet(0.18f);
    v.harmonics = {1.0f, 0.0f, 0.3f, 0.0f, 0.15f};
    Note(b, 0.0f, 0.06f, NoteFrequency(83), 0.6f, v); // B5
    Note(b, 0.07f, 0.3f, NoteFrequency(88), 0.7f, v); // E6
    // An octave above the second note and much quieter, so it adds glitter without being heard as
    // a third note.
    Note(b, 0.07f, 0.3f, NoteFrequency(100), 0.12f, Bell(0.3f));
    return Finish("coin", b, 0.75f, 0.3f, 0.4f);
}

std::shared_ptr<AudioClip> Gem() {
    Buffer b(1.1f);
    // A C major chord climbing to the octave, one note every 60 milliseconds.
    const int notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; i++) {
        Voice v = Bell(0.35f);
        // The notes travel from left to right: -0.4, -0.13, 0.14, 0.41.
        v.pan = -0.4f + 0.27f * static_cast<float>(i);
        Note(b, 0.06f * static_cast<float>(i), 0.2f, NoteFrequency(notes[i]), 0.5f, v);
    }
    Noise(b, 0.0f, 0.5f, 0.08f, NoiseShape{16000.0f, 9000.0f, 0.05f, 0.2f});
    return Finish("gem", b, 0.7f, 0.35f, 0.6f, 0.35f);
}

std::shared_ptr<AudioClip> Win() {
    Buffer b(2.4f);
    // The run's last note ends at 0.43 seconds, just ahead of the full chord at 0.48.
    const int run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; i++)
        Note(b, 0.11f * static_cast<float>(i), 0.1f, NoteFrequency(run[i]), 0.5f, Lead());
    // The chord holds the same four keys as the run, each doubled an octave up by a bell that adds
    // the sparkle.
    for (int n : {72, 76, 79, 84}) {
        Note(b, 0.48f, 0.9f, NoteFrequency(n), 0.32f, Brass());
        Note(b, 0.48f, 0.5f, NoteFrequency(n + 12), 0.18f, Bell(0.7f));
    }
    Note(b, 0.48f, 0.9f, NoteFrequency(48), 0.45f, Mallet(0.6f));
    // The drum from Synth, picked by its arguments, not this namespace's own Kick clip.
    Kick(b, 0.48f, 0.5f);
    Noise(b, 0.48f, 1.2f, 0.12f, NoiseShape{15000.0f, 7000.0f, 0.01f, 0.4f}); // cymbal
    return Finish("win", b, 0.8f, 0.3f, 0.7f, 0.25f);
}

std::shared_ptr<AudioClip> Lose() {
    Buffer b(2.2f);
    // Falls by semitones, and the long last note continues the line with key 64. It starts at
    // 0.84, which is three steps of 0.28, so the rhythm holds.
    const int fall[] = {67, 66, 65};
    Voice v = Brass();
    v.harmonics = {1.0f, 0.7f, 0.5f, 0.35f, 0.2f, 0.12f};
    for (int i = 0; i < 3; i++)
        Note(b, 0.28f * static_cast<float>(i), 0.24f, NoteFrequency(fall[i]), 0.5f, v);
    // A copy, so the wide wobble and the sag of about a semitone stay on the final note.
    Voice last = v;
    last.vibrato = 0.5f;
    last.vibratoRate = 6.0f;
    last.glide = 0.94f;
    Note(b, 0.84f, 0.9f, NoteFrequency(64), 0.55f, last);
    Note(b, 0.84f, 0.9f, NoteFrequency(40), 0.35f, Mallet(0.5f));
    return Finish("lose", b, 0.75f, 0.25f, 0.6f);
}

std::shared_ptr<AudioClip> CountDown() {
    Buffer b(0.45f);
    Voice v = Mallet(0.12f);
    v.harmonics = {1.0f, 0.0f, 0.25f, 0.0f, 0.1f};
    Note(b, 0.0f, 0.14f, NoteFrequency(81), 0.7f, v);
    Note(b, 0.0f, 0.14f, NoteFrequency(93), 0.15f, Bell(0.15f));
    return Finish("countDown", b, 0.7f, 0.2f, 0.3f);
}

std::shared_ptr<AudioClip> Ticking() {
    Buffer b(0.25f);
    // Partials pushed off the whole multiples give a knock with little sense of pitch, as of wood.
    Voice wood{.harmonics = {1.0f, 0.0f, 0.3f},
               .attack = 0.001f,
               .decay = 0.03f,
               .sustain = 0.0f,
               .release = 0.03f,
               .inharmonic = 0.2f};
    Note(b, 0.0f, 0.04f, 1750.0f, 0.7f, wood);
    Noise(b, 0.0f, 0.03f, 0.3f, NoiseShape{6000.0f, 2500.0f, 0.0005f, 0.006f});
    return Finish("ticking", b, 0.6f, 0.15f, 0.2f);
}

std::shared_ptr<AudioClip> LightningCharge() {
    Buffer b(1.5f);
    // The attack takes 1.0 of the note's 1.2 seconds, so the sound swells almost to its end while
    // a glide of 7 lifts the pitch from 180 towards 1260 Hz.
    Voice whine{.harmonics = {1.0f, 0.4f, 0.25f, 0.1f},
                .attack = 1.0f,
                .decay = 0.3f,
                .sustain = 0.8f,
                .release = 0.15f,
                .glide = 7.0f,
                .vibrato = 0.4f,
                .vibratoRate = 18.0f,
                .detuneCents = 14.0f};
    Note(b, 0.0f, 1.2f, 180.0f, 0.45f, whine);
    // Shares the whine's one-second attack, so both layers build up together.
    NoiseShape crackle{9000.0f, 2500.0f, 1.0f, 2.0f, 1.0f};
    Noise(b, 0.0f, 1.3f, 0.25f, crackle, 41);
    return Finish("lightningCharge", b, 0.7f, 0.25f, 0.6f, 0.3f);
}

std::shared_ptr<AudioClip> LightningStrike() {
    Buffer b(2.2f);
    // Three layers: a short bright crack, a low rumble that outlasts it by more than a second and
    // a half, and a zap that drops from 900 towards 180 Hz.
    Noise(b, 0.0f, 0.25f, 1.0f, NoiseShape{12000.0f, 800.0f, 0.0005f, 0.05f}, 43);
    Noise(b, 0.02f, 1.9f, 0.9f, NoiseShape{260.0f, 30.0f, 0.02f, 0.55f, 0.6f}, 47); // rumble
    Voice zap{.harmonics = {1.0f, 0.5f, 0.3f}, .attack = 0.001f, .decay = 0.1f, .sustain = 0.0f, .glide = 0.2f};
    Note(b, 0.0f, 0.15f, 900.0f, 0.4f, zap);
    return Finish("lightningStrike", b, 0.85f, 0.35f, 0.85f);
}

std::shared_ptr<AudioClip> SwordSwing() {
    Buffer b(0.5f);
    // The slow attack of 0.12 seconds makes the noise swell like passing air, where the impacts
    // here start within a few milliseconds.
    NoiseShape whoosh{600.0f, 250.0f, 0.12f, 0.08f, 5.0f};
    Noise(b, 0.0f, 0.38f, 0.9f, whoosh, 53);
    return Finish("swordSwing", b, 0.6f, 0.2f, 0.4f);
}

std::shared_ptr<AudioClip> SwordHit() {
    Buffer b(1.2f);
    Voice metal = Bell(0.35f);
    metal.harmonics = {1.0f, 0.8f, 0.6f, 0.5f, 0.3f, 0.2f};
    // Far more stretched than the plain bell's 0.09, which turns the chime into a clang.
    metal.inharmonic = 0.23f;
    Note(b, 0.0f, 0.3f, 620.0f, 0.5f, metal);
    Noise(b, 0.0f, 0.08f, 0.6f, NoiseShape{9000.0f, 2000.0f, 0.0005f, 0.02f}, 59);
    return Finish("swordHit", b, 0.75f, 0.3f, 0.5f);
}

std::shared_ptr<AudioClip> Kick() {
    Buffer b(0.8f);
    Synth::Kick(b, 0.0f, 1.0f, 0.8f);
    // The burst of low noise gives the pure drum tone a body and a sense of contact.
    Noise(b, 0.0f, 0.3f, 0.5f, NoiseShape{900.0f, 60.0f, 0.002f, 0.08f}, 61);
    return Finish("kick", b, 0.85f, 0.2f, 0.4f);
}

std::shared_ptr<AudioClip> Landing() {
    Buffer b(1.0f);
    // The thud sinks from 85 towards 42.5 Hz, and the debris below comes 50 milliseconds after it,
    // once the impact has been heard.
    Voice thud{.harmonics = {1.0f, 0.3f}, .attack = 0.002f, .decay = 0.25f, .sustain = 0.0f, .glide = 0.5f};
    Note(b, 0.0f, 0.4f, 85.0f, 1.0f, thud);
    Noise(b, 0.0f, 0.6f, 0.6f, NoiseShape{500.0f, 40.0f, 0.003f, 0.15f}, 67);
    Noise(b, 0.05f, 0.5f, 0.15f, NoiseShape{4000.0f, 1200.0f, 0.02f, 0.12f}, 71); // debris
    return Finish("landing", b, 0.85f, 0.25f, 0.6f);
}

std::shared_ptr<AudioClip> PowerUp() {
    Buffer b(1.2f);
    Voice v = Lead();
    v.glide = 1.06f;
    // Eight steps of a minor third, from 60 to 81. The bell that follows on 84 at 0.48 seconds is
    // the ninth step, in both pitch and time.
    for (int i = 0; i < 8; i++)
        Note(b, 0.06f * static_cast<float>(i), 0.07f, NoteFrequency(60 + 3 * i), 0.35f, v);
    Note(b, 0.48f, 0.4f, NoteFrequency(84), 0.3f, Bell(0.5f));
    return Finish("powerUp", b, 0.7f, 0.3f, 0.5f, 0.3f);
}

std::shared_ptr<AudioClip> SizeUp() {
    Buffer b(0.9f);
    Voice bloop = Mallet(0.2f);
    bloop.glide = 1.12f;
    // Up a fifth and then to the octave. The bell enters together with the third note, an octave
    // above it.
    const int steps[] = {72, 79, 84};
    for (int i = 0; i < 3; i++)
        Note(b, 0.08f * static_cast<float>(i), 0.12f, NoteFrequency(steps[i]), 0.55f, bloop);
    Note(b, 0.16f, 0.35f, NoteFrequency(96), 0.18f, Bell(0.4f));
    return Finish("sizeUp", b, 0.75f, 0.3f, 0.5f, 0.2f);
}

std::shared_ptr<AudioClip> Purchased() {
    Buffer b(1.2f);
    // A brief tap on the chord's top key comes first, then the E major chord rings out 80
    // milliseconds after the start.
    Note(b, 0.0f, 0.05f, NoteFrequency(88), 0.4f, Mallet(0.1f));
    for (int n : {76, 80, 83, 88})
        Note(b, 0.08f, 0.5f, NoteFrequency(n), 0.25f, Bell(0.45f));
    Noise(b, 0.0f, 0.05f, 0.2f, NoiseShape{8000.0f, 3000.0f, 0.0005f, 0.01f}, 73);
    return Finish("purchased", b, 0.75f, 0.3f, 0.5f, 0.2f);
}

std::shared_ptr<AudioClip> Upgrade() {
    Buffer b(1.3f);
    Note(b, 0.0f, 0.12f, NoteFrequency(67), 0.4f, Brass());
    // The step from 67 up to 72 is a rising fourth, and the 76 added with it makes the arrival
    // sound major.
    Note(b, 0.14f, 0.45f, NoteFrequency(72), 0.45f, Brass());
    Note(b, 0.14f, 0.45f, NoteFrequency(76), 0.3f, Brass());
    // Whole-tone steps from 91 to 99. Each lasts twice the gap to the next, so they blur into a
    // shimmer over the held brass.
    for (int i = 0; i < 5; i++)
        Note(b, 0.2f + 0.05f * static_cast<float>(i), 0.1f, NoteFrequency(91 + 2 * i), 0.12f, Bell(0.2f));
    return Finish("upgrade", b, 0.75f, 0.3f, 0.55f, 0.25f);
}

std::shared_ptr<AudioClip> Hit() {
    Buffer b(0.6f);
    // Drops from 210 towards 73.5 Hz, so the blow starts sharp and ends heavy.
    Voice punch{.harmonics = {1.0f, 0.5f, 0.2f}, .attack = 0.001f, .decay = 0.08f, .sustain = 0.0f, .glide = 0.35f};
    Note(b, 0.0f, 0.18f, 210.0f, 0.9f, punch);
    Noise(b, 0.0f, 0.2f, 0.7f, NoiseShape{3000.0f, 300.0f, 0.0008f, 0.04f}, 79);
    return Finish("hit", b, 0.8f, 0.2f, 0.35f);
}

std::shared_ptr<AudioClip> Die() {
    Buffer b(1.8f);
    Voice fall = Brass();
    // Drops the pitch from 620 towards 87 Hz over the length of the note. The low noise sets in at
    // 0.6 seconds, under the last part of the fall.
    fall.glide = 0.14f;
    fall.vibrato = 0.6f;
    fall.vibratoRate = 7.0f;
    fall.sustain = 0.8f;
    Note(b, 0.0f, 1.1f, 620.0f, 0.5f, fall);
    Noise(b, 0.6f, 1.0f, 0.5f, NoiseShape{400.0f, 40.0f, 0.05f, 0.35f}, 83);
    return Finish("die", b, 0.8f, 0.3f, 0.7f);
}

std::shared_ptr<AudioClip> Click() {
    // Kept to 0.12 seconds with a low peak and hardly any reverb, since it can sound at every
    // button press.
    Buffer b(0.12f);
    Voice tap = Mallet(0.02f);
    Note(b, 0.0f, 0.02f, 1300.0f, 0.6f, tap);
    Noise(b, 0.0f, 0.015f, 0.3f, NoiseShape{7000.0f, 2000.0f, 0.0003f, 0.004f}, 89);
    return Finish("click", b, 0.55f, 0.1f, 0.2f);
}

std::shared_ptr<AudioClip> FireArm() {
    Buffer b(0.5f);
    // Falls two octaves, from 950 towards 237.5 Hz, which makes the shot's descending zap.
    Voice pew{.harmonics = {1.0f, 0.45f, 0.3f, 0.15f},
              .attack = 0.002f,
              .decay = 0.1f,
              .sustain = 0.0f,
              .release = 0.08f,
              .glide = 0.25f};
    Note(b, 0.0f, 0.2f, 950.0f, 0.6f, pew);
    Noise(b, 0.0f, 0.25f, 0.5f, NoiseShape{5000.0f, 400.0f, 0.001f, 0.05f, 0.2f}, 97);
    return Finish("fireArm", b, 0.75f, 0.2f, 0.4f);
}

std::shared_ptr<AudioClip> CarMove() {
    // Every partial makes a whole number of cycles in the two seconds, and the wobble four: the
    // loop's end runs straight into its start.
    Buffer b(2.0f, true);
    // No attack, no release and full sustain keep the level flat, so there is no swell or gap
    // where the loop turns over.
    Voice hum{.harmonics = {1.0f, 0.5f, 0.4f, 0.25f, 0.2f, 0.1f}, .attack = 0.0f, .sustain = 1.0f, .release = 0.0f};
    // 55 Hz makes 110 cycles in the two seconds and 55.5 Hz makes 111. The half hertz between them
    // gives one slow beat per loop.
    Note(b, 0.0f, 2.0f, 55.0f, 0.5f, hum);
    Note(b, 0.0f, 2.0f, 55.5f, 0.25f, hum); // a slow beat against the first
    for (size_t i = 0; i < b.Frames(); i++) {
        // The gain moves between 0.75 and 1.25, and is the same for both channels so the hum stays
        // centred.
        float wobble = 1.0f + 0.25f * std::sin(2.0f * 3.14159265f * 2.0f * static_cast<float>(i) / RATE);
        b.left[i] *= wobble;
        b.right[i] *= wobble;
    }
    // Done after the wobble, which raises the peak. Finish is bypassed because its fades would be
    // heard as a gap on each pass.
    Normalize(b, 0.5f);
    return ToClip("carMove", b);
}

} // namespace SoundEffects
