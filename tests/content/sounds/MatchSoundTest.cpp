// A match heard through SDL's disk driver: the mixed output is measured, not the requests.
#include "content/arena/ArenaLevel.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/tween/TweenSystem.h"
#include "play/Autopilot.h"
#include "screens/settings/SettingManager.h"
#include "services/audio/MusicsManager.h"
#include "support/DiskAudio.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {
constexpr size_t SECOND = 44100 * 4; // bytes of 16-bit stereo
constexpr size_t EDGE = 16384; // the buffers around a switch (being mixed, or not yet written) may hold either state

struct HeardMatch {
    // Declared before the harness, so it is set up before the engine starts and is still there
    // when the engine shuts down.
    DiskAudio disk;
    Harness h;
    explicit HeardMatch(int music, int sound) {
        // The switches are stored before the level is built, so the match starts with them already
        // in effect.
        h.prefs.SetInt("MUSIC", music);
        h.prefs.SetInt("SOUND", sound);
        h.prefs.SetInt("CURRENT_MODE", 1);
        PhysicsWorld::Install(h.engine);
        TweenSystem::Install(h.engine);
        CameraSystem::Install(h.engine);
        Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
        BuildScope scope;
        ArenaLevel::Build(600, 4);
        GameObject::Create("Autopilot")->AddComponent<Autopilot>();
    }
    ~HeardMatch() { Network::Force(std::nullopt); }
    bool HasDevice() {
        AudioSystem* mixer = h.engine.GetSystem<AudioSystem>();
        return mixer && mixer->HasDevice();
    }
    // Plays the match in real time until the device has written `bytes` more.
    size_t Play(size_t bytes) {
        size_t start = disk.Bytes();
        // The guard ends the wait when the device stops writing: 3000 passes of at least 8 ms are
        // 24 seconds or more. In that case fewer bytes than asked for have been added.
        for (int guard = 0; guard < 3000 && disk.Bytes() < start + bytes; guard++) {
            h.engine.Frame(1.0f / 60.0f);
            // The device writes at its own pace, so without this pause the frames would be used up
            // before enough sound was written.
            std::this_thread::sleep_for(std::chrono::milliseconds(8));
        }
        // This is the total position in the output, not the number of bytes added, so the results
        // of two calls in a row mark the start and end of a stretch.
        return disk.Bytes();
    }
    void Close() { h.engine.GetSystem<AudioSystem>()->CloseDevice(); }
};
} // namespace

TEST(MatchSound, AMatchWithSoundOnIsHeardAndWithSoundOffIsSilent) {
    float level[2] = {0.0f, 0.0f};
    int peak[2] = {0, 0};
    for (int on = 0; on < 2; on++) {
        HeardMatch m(on, on);
        ASSERT_TRUE(m.HasDevice());
        m.Play(SECOND / 2); // the match starts: its music
        // A loaded machine plays fewer frames a second: wait for the first swallow in frames, not time.
        for (int guard = 0; guard < 3000 && MusicsManager::instance->Count("Eat") == 0; guard++)
            m.h.engine.Frame(1.0f / 60.0f);
        size_t start = m.disk.Bytes();
        size_t end = m.Play(2 * SECOND);
        m.Close();
        auto samples = m.disk.Samples(start, end);
        level[on] = DiskAudio::Rms(samples);
        peak[on] = DiskAudio::Peak(samples);
        EXPECT_GT(MusicsManager::instance->Count("Eat"), 0) << "the autopilot swallows in the first seconds";
    }
    RecordProperty("RmsOn", std::to_string(level[1]));
    RecordProperty("PeakOn", std::to_string(peak[1]));
    EXPECT_GT(level[1], 0.02f) << "music and swallowing are heard";
    EXPECT_LT(peak[1], 32767) << "nothing clips";
    EXPECT_EQ(level[0], 0.0f) << "everything off writes silence";
    EXPECT_EQ(peak[0], 0);
}

TEST(MatchSound, TheMusicSwitchStopsAndRestartsTheMusic) {
    HeardMatch m(1, 0); // music only: what is heard is the music
    ASSERT_TRUE(m.HasDevice());
    size_t a = m.Play(SECOND / 2);
    size_t b = m.Play(SECOND / 2);
    GameObject* dialog = m.h.Create("Dialog");
    auto* dialogSettings = dialog->AddComponent<SettingManager>();
    dialogSettings->SetMusic(false);
    size_t c = m.Play(SECOND / 2);
    dialogSettings->SetMusic(true);
    size_t d = m.Play(SECOND / 2);
    m.Close();
    AudioSource* music = MusicsManager::instance->Musics[1].Get();
    EXPECT_TRUE(music->IsPlaying()) << "the match music plays on under the switch";
    // EDGE is 4096 stereo frames, about 93 ms, and is cut from the start of each half-second
    // stretch. That leaves 71816 of its 88200 bytes to measure, clear of sound mixed before the
    // switch.
    EXPECT_GT(DiskAudio::Rms(m.disk.Samples(a + EDGE, b)), 0.02f);
    EXPECT_EQ(DiskAudio::Rms(m.disk.Samples(b + EDGE, c)), 0.0f) << "music off";
    EXPECT_GT(DiskAudio::Rms(m.disk.Samples(c + EDGE, d)), 0.02f) << "music back on";
}
