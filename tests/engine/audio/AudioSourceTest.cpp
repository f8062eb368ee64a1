/*
 * Checks audio playback with no device, with a driver that may fail to open, and with a disk
 * driver whose output can be measured, and then the encoding of clips as WAV data. Most tests
 * generate their own sine clip and play it through a source in a harness engine. Without a device
 * only the playback clock and the log can be checked. With the disk driver the test notes the file
 * size at each switch and later measures the loudness between those marks.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFile.h"
#include "support/DiskAudio.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {
// Samples are interleaved, left then right, with the same value in both, so the vector holds two
// floats per frame. The step of 0.0628 radians gives a cycle of about 100 frames.
std::shared_ptr<AudioClip> Tone(float seconds, float level = 0.5f) {
    size_t frames = static_cast<size_t>(seconds * AudioClip::SAMPLE_RATE);
    std::vector<float> samples(frames * 2);
    for (size_t i = 0; i < frames; i++)
        samples[2 * i] = samples[2 * i + 1] = level * std::sin(0.0628f * static_cast<float>(i));
    return std::make_shared<AudioClip>("tone", std::move(samples));
}

AudioSource* NewSource(Harness& h, std::shared_ptr<AudioClip> clip, bool loop = false) {
    auto* s = h.Create("Source")->AddComponent<AudioSource>();
    s->clip = std::move(clip);
    s->loop = loop;
    return s;
}

// Steps the engine in real time until the disk file has grown by `bytes`.
void PlayFor(Harness& h, const DiskAudio& disk, size_t bytes) {
    size_t start = disk.Bytes();
    // The guard ends the wait after 2000 rounds, at least 20 s, if the file stops growing. It
    // returns without failing, so a stall shows up in the caller's checks.
    for (int guard = 0; guard < 2000 && disk.Bytes() < start + bytes; guard++) {
        // Each 0.01 s frame is paired with a 10 ms sleep, to keep game time close to the wall
        // clock the device runs on.
        h.engine.Frame(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
} // namespace

TEST(AudioSource, WithoutADeviceSourcesKeepTimeAndTheGameSaysSoOnce) {
    Harness h; // the tests run with the dummy driver: no device
    auto clip = Tone(0.5f);
    AudioSource* once = NewSource(h, clip);
    AudioSource* looped = NewSource(h, clip, true);
    AudioSource* muted = NewSource(h, clip, true);
    muted->mute = true;
    for (AudioSource* s : {once, looped, muted})
        s->Play();
    AudioSystem* mixer = h.engine.GetSystem<AudioSystem>();
    ASSERT_NE(mixer, nullptr);
    EXPECT_FALSE(mixer->HasDevice());
    h.RunFor(0.3f);
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_NEAR(once->GetTime(), 0.3f, 0.02f);
    // 0.6 s have now passed on a 0.5 s clip: the one-off is over and the loop stands at 0.6 - 0.5
    // = 0.1 s.
    h.RunFor(0.3f);
    EXPECT_FALSE(once->IsPlaying()) << "a one-off clip ends after its length";
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_NEAR(looped->GetTime(), 0.1f, 0.02f) << "a loop wraps round";
    EXPECT_TRUE(muted->IsPlaying()) << "muted sources play on silently";
    EXPECT_EQ(muted->GetOutputVolume(), 0.0f);
    EXPECT_EQ(h.log.Count("Audio: no sound device (the dummy driver); the game plays on silently"), 1);
    // A second engine's system says nothing more.
    Engine other;
    AudioSystem::Install(other);
    EXPECT_EQ(h.log.Count("Audio: no sound device (the dummy driver); the game plays on silently"), 1);
    EXPECT_TRUE(h.log.Errors().empty());
}

TEST(AudioSource, AMachineWithoutASoundCardGetsOneLineAndNoDriverChatter) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    TempFolder folder; // a name of its own: another checkout may run this test at the same time
    std::string errPath = (folder.path / "alsa-stderr.txt").string();
    std::fflush(stderr);
    // Redirects descriptor 2 itself, not just the C++ stream, so that text a C library prints
    // straight to stderr is caught too. The duplicate is kept to put the real stderr back
    // afterwards.
    int saved = dup(2);
    FILE* sink = std::fopen(errPath.c_str(), "w");
    ASSERT_NE(sink, nullptr);
    dup2(fileno(sink), 2);
    bool device = false;
    {
        // The inner block destroys the harness while stderr is still redirected, so anything
        // printed during shutdown lands in the file as well.
        Harness h;
        device = AudioSystem::Install(h.engine)->HasDevice();
        if (!device) {
            auto lines = h.log.Messages();
            // rfind with position 0 matches only at the start of the message, so the driver's
            // reason after the bracket may vary.
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [](const std::string& m) { return m.rfind("Audio: no sound device (", 0) == 0; }),
                      1);
            EXPECT_TRUE(h.log.Errors().empty()) << "no device is no error";
        }
    }
    // Flush before switching back, or text still buffered would go to the real stderr and be
    // missing from the file.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::fclose(sink);
    // The variable belongs to the whole process, so the dummy driver is put back for the tests
    // that follow.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ifstream in(errPath);
    std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The skip comes last because it leaves the test at once: stderr and the driver must already
    // be restored.
    if (device)
        GTEST_SKIP() << "this machine has a sound card";
    EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << written;
}

TEST(AudioSource, ADisabledSourceStopsAndAnEmptyClipPlaysNothing) {
    Harness h;
    AudioSource* s = NewSource(h, Tone(1.0f));
    s->Play();
    s->GetGameObject()->SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
    AudioSource* empty = NewSource(h, nullptr);
    empty->Play();
    // Two kinds of nothing are covered: a source whose clip is null, and a one-shot of a clip
    // without samples.
    empty->PlayOneShot(std::make_shared<AudioClip>());
    EXPECT_FALSE(empty->IsPlaying());
}

TEST(AudioMixer, TheDiskDeviceHearsWhatPlaysAndNothingWhenMuted) {
    // Declared before the harness, so it is set up before the engine opens its device and
    // destroyed after the engine has gone.
    DiskAudio disk;
    Harness h;
    AudioSource* s = NewSource(h, Tone(2.0f, 0.5f), true);
    AudioSystem* mixer = h.engine.GetSystem<AudioSystem>();
    ASSERT_TRUE(mixer->HasDevice()) << "the disk driver opens like a real device";
    EXPECT_EQ(mixer->GetDriver(), "disk");
    const size_t block = 44100; // a quarter of a second of 16-bit stereo
    PlayFor(h, disk, block / 2);
    // Each mark is the file size just before a switch, so the marks cut the recording into silent,
    // loud, muted and loud again.
    size_t silentEnd = disk.Bytes();
    s->Play();
    PlayFor(h, disk, block);
    size_t loudEnd = disk.Bytes();
    s->mute = true;
    PlayFor(h, disk, block);
    size_t mutedEnd = disk.Bytes();
    s->mute = false;
    PlayFor(h, disk, block);
    size_t backEnd = disk.Bytes();
    // Closed before the samples are read back, so the file no longer grows while it is measured.
    mixer->CloseDevice();
    // Two device buffers either side of each switch are left out: the one being mixed when it came and
    // the one still in the file's write buffer may hold either state.
    const size_t edge = 16384;
    float before = DiskAudio::Rms(disk.Samples(0, silentEnd));
    // With the edge removed, about 27,700 of the 44,100 bytes remain, roughly 0.16 s of sound and
    // many cycles of the tone.
    float loud = DiskAudio::Rms(disk.Samples(silentEnd + edge, loudEnd));
    float muted = DiskAudio::Rms(disk.Samples(loudEnd + edge, mutedEnd));
    float back = DiskAudio::Rms(disk.Samples(mutedEnd + edge, backEnd));
    EXPECT_EQ(before, 0.0f);
    // A sine of amplitude 0.5 has an RMS of 0.35.
    EXPECT_NEAR(loud, 0.354f, 0.03f);
    EXPECT_EQ(muted, 0.0f);
    EXPECT_NEAR(back, 0.354f, 0.03f) << "unmuted, the loop is heard again";
    EXPECT_TRUE(s->IsPlaying());
}

TEST(WavFile, EncodesSixteenBitStereoPcm) {
    AudioClip clip("c", {0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -2.0f});
    std::vector<uint8_t> wav = WavFile::Encode(clip);
    // A 44-byte header plus six samples of two bytes each.
    ASSERT_EQ(wav.size(), 44u + 12u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    // Puts the low byte first: -32767 is stored as 01 80, which reads back as 0x8001.
    auto sample = [&](int i) { return static_cast<int16_t>(wav[44 + 2 * i] | (wav[45 + 2 * i] << 8)); };
    EXPECT_EQ(sample(0), 0);
    EXPECT_EQ(sample(1), 32767);
    // Full scale is 32767 in both directions, so -1 does not become -32768.
    EXPECT_EQ(sample(2), -32767);
    EXPECT_EQ(sample(4), 32767) << "out-of-range samples are clamped";
    EXPECT_FALSE(WavFile::Write(clip, "/nonexistent-folder/x.wav"));
}
