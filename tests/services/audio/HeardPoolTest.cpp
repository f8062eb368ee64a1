// The pool and the saved switches heard through SDL's disk driver: what the mixer writes is measured.
#include "AudioFixture.h"
#include "content/settings/SettingsDialog.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "screens/settings/SettingManager.h"
#include "support/DiskAudio.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {
constexpr size_t QUARTER = 44100; // bytes of 16-bit stereo in a quarter of a second
constexpr size_t EDGE = 16384;    // the buffers around a change (being mixed, or not yet written) may hold either state

// Steps the engine in real time until the disk file has grown by `bytes`; returns its size.
size_t PlayFor(Harness& h, const DiskAudio& disk, size_t bytes) {
    size_t start = disk.Bytes();
    for (int guard = 0; guard < 3000 && disk.Bytes() < start + bytes; guard++) {
        h.engine.Frame(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return disk.Bytes();
}
} // namespace

TEST(HeardPool, ThirtyOneOverlappingOneShotsAreMixedAndThePoolIsReusedAfterwards) {
    DiskAudio disk;
    Harness h;
    AudioRig rig;
    ASSERT_TRUE(h.engine.GetSystem<AudioSystem>()->HasDevice());
    // Quiet steady clips, so that thirty of them together stay below full scale and add up the
    // same whichever device buffer each one starts in.
    auto steady = [](float level) {
        return std::make_shared<AudioClip>("steady", std::vector<float>(2 * AudioClip::SAMPLE_RATE, level));
    };
    {
        MixerHold hold; // all thirty in one mixed buffer, however slow the machine
        ASSERT_TRUE(hold.Holds());
        for (int i = 0; i < 31; i++)
            rig.manager->PlayOneShot(steady(0.02f), SourceAudio::Sound, 1.0f);
    }
    EXPECT_EQ(rig.manager->BusySounds(), 30) << "the thirty-first is dropped";
    size_t loud = PlayFor(h, disk, 2 * QUARTER);
    size_t ended = PlayFor(h, disk, 5 * QUARTER); // the one-second clips are over
    EXPECT_EQ(rig.manager->BusySounds(), 0);
    {
        MixerHold hold; // the tone begins where the file ends now, not a slow step later
        ended = disk.Bytes();
        rig.manager->PlayOneShot(ToneClip("again", 0.5f, 0.3f), SourceAudio::Bite, 1.0f);
    }
    EXPECT_EQ(rig.manager->BusySounds(), 1);
    size_t again = PlayFor(h, disk, QUARTER);
    h.engine.GetSystem<AudioSystem>()->CloseDevice();
    // From where the shots begin in the output, a quarter of a second of them together.
    std::vector<int16_t> all = disk.Samples(0, loud);
    size_t onset = 0;
    while (onset < all.size() && all[onset] == 0)
        onset++;
    ASSERT_GT(loud, onset * 2 + EDGE + QUARTER);
    float together = DiskAudio::Rms(disk.Samples(onset * 2 + EDGE, onset * 2 + EDGE + QUARTER));
    // Thirty times 0.02: 0.6 of full scale.
    EXPECT_NEAR(together, 0.6f, 0.06f);
    EXPECT_EQ(DiskAudio::Rms(disk.Samples(ended - QUARTER + EDGE, ended)), 0.0f) << "silence once they end";
    EXPECT_NEAR(DiskAudio::Rms(disk.Samples(ended + EDGE, again)), 0.3f, 0.03f) << "a freed source plays again";
    EXPECT_TRUE(h.log.Errors().empty());
}

TEST(HeardPool, SwitchesTurnedOffAreSilentAfterARestart) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sinkhole-heard-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    std::string path = (std::filesystem::path(pattern) / "prefs.db").string();
    auto launch = [&](bool turnOff) {
        DiskAudio disk;
        Harness h;
        PlayerPrefs::Open(path);
        AudioRig rig;
        if (turnOff) {
            Button* opener = nullptr;
            SettingManager* settings = nullptr;
            {
                BuildScope scope;
                Transform* canvas = UiFactory::CreateCanvas("Canvas")->GetTransform();
                opener = UiFactory::CreateButton(canvas, "Open", "Settings", UiPlace{}, Vector4{1.0f});
                settings = BuildSettingsDialog(canvas, opener);
            }
            opener->onClick.Invoke();
            settings->btnMusicOff->onClick.Invoke();
            settings->btnSoundOff->onClick.Invoke();
        }
        rig.manager->PlayBackgroundMusic(true);
        rig.manager->PlayWin();
        size_t end = PlayFor(h, disk, 2 * QUARTER);
        h.engine.GetSystem<AudioSystem>()->CloseDevice();
        return DiskAudio::Rms(disk.Samples(EDGE, end));
    };
    EXPECT_GT(launch(false), 0.1f) << "music and sound on: heard";
    launch(true);
    EXPECT_EQ(launch(false), 0.0f) << "the next launch remembers both switches off";
    std::filesystem::remove_all(pattern);
}
