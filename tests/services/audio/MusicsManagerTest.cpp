/*
 * Tests the manager that plays one-shots on a pool of 30 sources and other sounds on sources of
 * their own. A named call is counted, then takes the first idle pooled source or drives its
 * dedicated one, with the saved SOUND and MUSIC switches deciding what is heard. Since the manager
 * reads those switches while it is being built, tests that need one off save it before creating
 * the rig. Time advances only when the harness runs frames, so playback positions can be compared
 * exactly.
 */
#include "AudioFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "services/save/DataGame.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <functional>

TEST(MusicsManager, BuildsItsPoolOnceUnderTheSoundParentAndBecomesTheInstance) {
    Harness h;
    AudioRig rig;
    EXPECT_EQ(MusicsManager::instance.Get(), rig.manager);
    ASSERT_EQ(rig.manager->Sounds.size(), 30u);
    for (const Ref<AudioSource>& s : rig.manager->Sounds)
        EXPECT_EQ(s->GetTransform()->GetParent(), rig.manager->soundParent.Get());
    // A second manager keeps its own pool but callers still reach the first.
    AudioRig second;
    EXPECT_EQ(second.manager->Sounds.size(), 30u);
    // Get and instance must agree on the first manager, or callers would be split between two
    // pools.
    EXPECT_EQ(MusicsManager::instance.Get(), rig.manager);
    EXPECT_EQ(MusicsManager::Get(), rig.manager);
}

TEST(MusicsManager, EachNamedSoundPlaysItsClipOnThePoolAtItsVolume) {
    Harness h;
    AudioRig rig;
    MusicsManager* m = rig.manager;
    struct Case {
        const char* name;
        std::function<void()> play;
        std::shared_ptr<AudioClip> clip;
        float volume;
    };
    // Each row pairs a request with the clip object and volume it must produce. The name is the
    // key under which the manager counts the request, not the name of the clip.
    const Case cases[] = {
        {"Win", [m] { m->PlayWin(); }, m->win, 0.5f},
        {"Lose", [m] { m->PlayLose(); }, m->lose, 0.5f},
        {"Hit", [m] { m->PlayHit(); }, m->hit, 0.75f},
        {"Kick", [m] { m->PlayKick(); }, m->kick, 0.75f},
        {"SizeUp", [m] { m->PlaySizeUp(); }, m->sizeUp, 0.75f},
        {"PearlCollected", [m] { m->PlayPearlCollected(true); }, m->coinCollect, 0.5f},
        {"LightningCharge", [m] { m->PlayLightningCharge(true); }, m->lightningCharge, 0.8f},
        {"LightningStrike", [m] { m->PlayLightningStrike(true); }, m->lightningStrike, 0.8f},
        {"Die", [m] { m->PlayDie(true); }, m->die, 0.8f},
        {"PowerUp", [m] { m->PlayPowerUp(true); }, m->powerUp, 0.8f},
        {"SwordSwing", [m] { m->PlaySwordSwing(true); }, m->swordSwing, 0.8f},
        {"SwordHit", [m] { m->PlaySwordHit(true); }, m->swordHit, 0.8f},
        {"Landing", [m] { m->PlayLanding(true); }, m->landing, 0.8f},
        {"CountDown", [m] { m->PlayCountDown(true); }, m->countDown, 0.8f},
        {"Ticking", [m] { m->PlayTicking(true); }, m->ticking, 0.8f},
        {"Upgrade", [m] { m->PlayUpgrade(true); }, m->upgrade, 0.8f},
        {"Purchased", [m] { m->PlayPurchased(true); }, m->purchased, 0.5f},
    };
    for (const Case& c : cases) {
        // Empties the pool, so each case finds one busy source and the first slot free, whatever
        // the case before it left playing.
        m->PlaySounds(false);
        // Counts add up over the manager's life, so the check is on the increase.
        int before = m->Count(c.name);
        c.play();
        EXPECT_EQ(m->Count(c.name), before + 1) << c.name;
        EXPECT_EQ(m->BusySounds(), 1) << c.name;
        AudioSource* busy = nullptr;
        for (const Ref<AudioSource>& s : m->Sounds)
            if (s->IsPlaying())
                busy = s.Get();
        ASSERT_NE(busy, nullptr) << c.name;
        EXPECT_FLOAT_EQ(busy->GetOutputVolume(), c.volume) << c.name;
        EXPECT_EQ(busy->GetPlayingClip(), c.clip.get()) << c.name << " plays its own clip";
        EXPECT_EQ(busy, m->Sounds.front().Get()) << "the first idle source takes it";
    }
    // A false argument plays nothing, and only the Sound and Bite routings play.
    m->PlaySounds(false);
    m->PlayDie(false);
    m->PlayCountDown(false);
    m->PlayOneShot(m->hit, SourceAudio::Music, 1.0f);
    m->PlayOneShot(m->hit, SourceAudio::Effect, 1.0f);
    m->PlayOneShot(nullptr, SourceAudio::Sound, 1.0f);
    // Stopping the pool first makes zero meaningful: the two false arguments, the Music and Effect
    // routings and the null clip each left it untouched.
    EXPECT_EQ(m->BusySounds(), 0);
}

TEST(MusicsManager, ThirtyOneOverlappingOneShotsDropTheLastAndReuseThePoolOnceFree) {
    Harness h;
    AudioRig rig;
    for (int i = 0; i < 31; i++)
        rig.manager->PlayHit();
    EXPECT_EQ(rig.manager->BusySounds(), 30);
    // Running out of sources is a normal outcome: the extra request is dropped without an error
    // line.
    EXPECT_TRUE(h.log.Errors().empty());
    // Runs past the one-second clips so that all 30 sources come free and the next sound gets the
    // first slot again.
    h.RunFor(1.2f); // the one-second clips end
    EXPECT_EQ(rig.manager->BusySounds(), 0);
    rig.manager->PlayKick();
    EXPECT_EQ(rig.manager->BusySounds(), 1);
    EXPECT_EQ(rig.PlayingOnPool(rig.manager->kick), rig.manager->Sounds.front().Get());
}

TEST(MusicsManager, WithSoundSavedOffClipsPlayAtNothingAndDedicatedSourcesStop) {
    Harness h;
    // Saved before the rig exists, because the manager picks the switch up as it is built.
    h.prefs.SetInt("SOUND", 0);
    AudioRig rig;
    MusicsManager* m = rig.manager;
    EXPECT_EQ(m->soundOn, 0.0f);
    m->PlayWin();
    // The win sound, 0.5 with sound on, comes out at 0 but still runs, so silent sounds use up the
    // pool like audible ones.
    ASSERT_EQ(m->BusySounds(), 1) << "a silent one-shot still holds its source";
    EXPECT_EQ(m->Sounds.front()->GetOutputVolume(), 0.0f);
    // Eat has to be playing before the switch goes off; otherwise the test could not tell stopping
    // from never starting.
    m->soundOn = 1.0f;
    m->PlayEat(true);
    ASSERT_TRUE(m->eat->IsPlaying());
    m->soundOn = 0.0f;
    m->PlayEat(true);
    EXPECT_FALSE(m->eat->IsPlaying()) << "eat stops instead of starting";
    m->PlayLoop(m->carMove.Get(), true);
    EXPECT_FALSE(m->carMove->IsPlaying()) << "loops do not start";
}

TEST(MusicsManager, DedicatedSourcesRestartOrCarryOn) {
    Harness h;
    AudioRig rig;
    MusicsManager* m = rig.manager;
    struct Case {
        const char* name;
        std::function<void(bool)> play;
        AudioSource* source;
        // True when a second play request starts the clip again, false when it leaves a playing
        // clip alone.
        bool restarts;
    };
    const Case cases[] = {
        {"FireArm", [m](bool on) { m->PlayFireArm(on); }, m->fireArm.Get(), true},
        {"CoinIncrease", [m](bool on) { m->PlayCoinIncrease(on); }, m->coinIncrease.Get(), true},
        {"GemIncrease", [m](bool on) { m->PlayGemIncrease(on); }, m->gemIncrease.Get(), false},
        {"Pop", [m](bool on) { m->PlayPop(on); }, m->pop.Get(), false},
        {"Eat", [m](bool on) { m->PlayEat(on); }, m->eat.Get(), false},
    };
    for (const Case& c : cases) {
        c.play(true);
        ASSERT_TRUE(c.source->IsPlaying()) << c.name;
        // Half of a one-second clip, so the source is still playing when the second request comes.
        h.RunFor(0.5f);
        float into = c.source->GetTime();
        ASSERT_GT(into, 0.4f) << c.name;
        // No frame runs between reading the position and asking again, so a source that carries on
        // must show exactly the same time.
        c.play(true);
        if (c.restarts)
            EXPECT_LT(c.source->GetTime(), 0.05f) << c.name << " starts over";
        else
            EXPECT_FLOAT_EQ(c.source->GetTime(), into) << c.name << " carries on";
        c.play(false);
        EXPECT_FALSE(c.source->IsPlaying()) << c.name;
    }
}

TEST(MusicsManager, MusicSavedOffPlaysMutedAndTheSwitchUnmutesWithoutRestarting) {
    Harness h;
    h.prefs.SetInt("MUSIC", 0);
    AudioRig rig;
    int offCalls = 0;
    // Set after the rig is built, so only the InitMusic call below is counted: two music sources,
    // two calls.
    rig.manager->TurnOffMusic = [&] { offCalls++; };
    rig.manager->InitMusic();
    EXPECT_EQ(offCalls, 2) << "once per music source";
    rig.manager->PlayBackgroundMusic(true);
    ASSERT_TRUE(rig.music->IsPlaying());
    EXPECT_TRUE(rig.music->mute);
    EXPECT_EQ(rig.music->GetOutputVolume(), 0.0f);
    // A muted track still advances, which gives a position other than zero to compare after
    // unmuting.
    h.RunFor(1.0f);
    float into = rig.music->GetTime();
    h.prefs.SetInt("MUSIC", 1);
    // InitMusic reads the saved switch again and changes only the mute, so the track goes on from
    // where it was.
    rig.manager->InitMusic();
    EXPECT_FALSE(rig.music->mute);
    EXPECT_TRUE(rig.music->IsPlaying());
    EXPECT_FLOAT_EQ(rig.music->GetTime(), into);
    // Out-of-range tracks are ignored; the background track stops.
    rig.manager->PlayMusic(5, true);
    // The rig has two tracks, so 5 and -1 fall on either side of the valid range 0 to 1.
    rig.manager->PlayMusic(-1, true);
    EXPECT_FALSE(rig.manager->Musics[1]->IsPlaying());
    rig.manager->PlayBackgroundMusic(false);
    EXPECT_FALSE(rig.music->IsPlaying());
}

TEST(MusicsManager, AManagerWithoutClipsOrTemplateStaysSilentAndSafe) {
    Harness h;
    // No rig is built here, so Get has to supply a manager with no clips, sources or template.
    MusicsManager* bare = MusicsManager::Get();
    bare->PlayWin();
    bare->PlayEat(true);
    bare->PlayFireArm(true);
    bare->PlayLoop(nullptr, true);
    bare->PlayMusic(0, true);
    bare->SetEatSize(3);
    EXPECT_EQ(bare->BusySounds(), 0);
    // Requests are counted even when there is no clip to play.
    EXPECT_EQ(bare->Count("Win"), 1);
    // The record of requests stays bounded; the counts stay whole.
    for (size_t i = 0; i < MusicsManager::PLAYED_KEPT + 50; i++)
        bare->PlayEat(true);
    EXPECT_EQ(bare->played.size(), MusicsManager::PLAYED_KEPT);
    EXPECT_EQ(bare->played.back(), "Eat");
    // One Eat request above and PLAYED_KEPT + 50 in the loop make PLAYED_KEPT + 51, more than the
    // bounded list can hold.
    EXPECT_EQ(bare->Count("Eat"), static_cast<int>(MusicsManager::PLAYED_KEPT) + 51);
    EXPECT_TRUE(h.log.Errors().empty());
}

TEST(MusicsManager, TheInstanceAndItsPoolSurviveSceneLoads) {
    Harness h;
    // The rig object itself ends with the lambda; the game objects it created stay in the scene.
    SceneManager::RegisterBuildScene(1, "Home", [] { AudioRig again; });
    SceneManager::RegisterBuildScene(2, "Level", [] {});
    SceneManager::LoadScene(1);
    h.Step(2);
    Ref<MusicsManager> first = MusicsManager::instance;
    ASSERT_TRUE(first);
    // A Ref tests false once its object is destroyed, so this one shows whether the pool outlives
    // the next load.
    Ref<AudioSource> pooled = first->Sounds.front();
    SceneManager::LoadScene(2);
    h.Step(2);
    EXPECT_EQ(MusicsManager::instance.Get(), first.Get()) << "kept across the load";
    EXPECT_TRUE(pooled) << "its pool too";
    SceneManager::LoadScene(1); // the home scene builds another manager
    h.Step(2);
    EXPECT_EQ(MusicsManager::instance.Get(), first.Get()) << "which does not replace the first";
    // The first manager, kept through both later loads, and the one built by the second visit to
    // the home scene.
    EXPECT_EQ(FindObjectsOfType<MusicsManager>().size(), 2u);
}
