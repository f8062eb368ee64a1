/*
 * Sound requests take one of three paths. Short clips go through Named to PlayOneShot, which
 * borrows an idle source from the pool; dedicated sources go through Drive; music tracks are
 * started and stopped by their index. The named operations record the request before trying to
 * play, so the record shows what was asked for and not what was heard. Awake has to run before the
 * pool can be used, since it creates the sources and reads the saved switches.
 */
#include "services/audio/MusicsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/save/DataGame.h"

#include <algorithm>

void MusicsManager::Awake() {
    // The first manager to wake becomes the shared instance; a later one doesn't replace it but
    // still sets up its own music and pool.
    if (!instance) {
        instance = this;
        if (!GetTransform()->GetParent())
            DontDestroyOnLoad(GetGameObject());
    }
    // The pool is rebuilt from nothing, so sources put into Sounds before this point are dropped
    // from it.
    Sounds.clear();
    InitMusic();
    // Without a saved value the sound is on. The result is exactly 1 or 0, which matters because
    // PlayLoop and Drive compare it with 1.0f.
    soundOn = PlayerPrefs::GetInt(DataGame::SOUND, 1) == 1 ? 1.0f : 0.0f;
    // Without a template the pool stays empty, and PlayOneShot then finds no source and returns
    // quietly.
    if (!soundTemplate)
        return;
    Transform* parent = soundParent ? soundParent.Get() : GetTransform();
    for (int i = 0; i < maxSound; i++) {
        GameObject* copy = Instantiate(soundTemplate, parent);
        // A copy without an AudioSource adds nothing, so the pool can end up smaller than
        // maxSound.
        if (AudioSource* source = copy ? copy->GetComponentInChildren<AudioSource>(true) : nullptr)
            Sounds.emplace_back(source);
    }
}

void MusicsManager::OnDestroy() {
    // The check keeps a second manager's destruction from clearing the registered one.
    if (instance.Get() == this)
        instance.Reset();
}

// Relies on Awake having registered the new component by the time AddComponent returns, since the
// result is read back from `instance`.
MusicsManager* MusicsManager::Get() {
    if (!instance)
        GameObject::Create("MusicsManager")->AddComponent<MusicsManager>();
    return instance.Get();
}

// The switch callbacks run inside the loop, once per entry in Musics, so with no tracks neither of
// them is called.
void MusicsManager::InitMusic() {
    bool on = PlayerPrefs::GetInt(DataGame::MUSIC, 1) == 1;
    for (const Ref<AudioSource>& music : Musics) {
        if (on && TurnOnMusic)
            TurnOnMusic();
        if (!on && TurnOffMusic)
            TurnOffMusic();
        if (AudioSource* source = music.Get())
            source->mute = !on;
    }
}

// Volume is the product of the switch and the scale: 0.75 with sound on gives 0.75, with sound off
// 0.
void MusicsManager::PlayOneShot(const std::shared_ptr<AudioClip>& clip, SourceAudio source, float volumeScale) {
    if (!clip)
        return;
    // The reference is tested before IsPlaying, so an entry whose source is gone is skipped.
    auto idle =
        std::find_if(Sounds.begin(), Sounds.end(), [](const Ref<AudioSource>& s) { return s && !s->IsPlaying(); });
    // With all sources busy the new clip is dropped; none that is playing gets cut off.
    if (idle == Sounds.end())
        return;
    if (source == SourceAudio::Bite || source == SourceAudio::Sound)
        (*idle)->PlayOneShot(clip, soundOn * volumeScale);
}

void MusicsManager::PlayLoop(AudioSource* source, bool isPlay) {
    if (!source)
        return;
    if (!isPlay) {
        source->Stop();
        return;
    }
    // The sound switch only blocks a start: a loop already running goes on until this is called
    // with isPlay false.
    if (!source->IsPlaying() && soundOn == 1.0f) {
        source->loop = true;
        source->Play();
    }
}

void MusicsManager::PlaySounds(bool isTurnOn) {
    for (const Ref<AudioSource>& s : Sounds)
        if (AudioSource* source = s.Get())
            isTurnOn ? source->Play() : source->Stop();
}

void MusicsManager::PlayMusics(bool isTurnOn) {
    for (const Ref<AudioSource>& s : Musics)
        if (AudioSource* source = s.Get())
            isTurnOn ? source->Play() : source->Stop();
}

void MusicsManager::PlayMusic(int i, bool isTurnOn) {
    // Out-of-range indexes are ignored. The negative test must come before the cast to size_t,
    // which would turn -1 into a huge index.
    if (i < 0 || i >= static_cast<int>(Musics.size()))
        return;
    AudioSource* source = Musics[static_cast<size_t>(i)].Get();
    if (!source)
        return;
    // Checking the state first lets callers repeat the same request without restarting a track
    // that is already running.
    if (isTurnOn && !source->IsPlaying())
        source->Play();
    if (!isTurnOn && source->IsPlaying())
        source->Stop();
}

void MusicsManager::PlayBackgroundMusic(bool isTurnOn) {
    // Noted under different names for on and off, so the two are counted apart.
    Note(isTurnOn ? "BackgroundMusic" : "BackgroundMusicOff");
    PlayMusic(0, isTurnOn);
}

// False means "don't start": it neither records the name nor stops a clip already playing on the
// pool.
void MusicsManager::Named(const char* sound, const std::shared_ptr<AudioClip>& clip, SourceAudio routing, float scale,
                          bool isPlay) {
    if (!isPlay)
        return;
    Note(sound);
    PlayOneShot(clip, routing, scale);
}

void MusicsManager::PlayWin() {
    Named("Win", win, SourceAudio::Bite, 0.5f);
}
void MusicsManager::PlayLose() {
    Named("Lose", lose, SourceAudio::Bite, 0.5f);
}
void MusicsManager::PlayHit() {
    Named("Hit", hit, SourceAudio::Bite, 0.75f);
}
void MusicsManager::PlayKick() {
    Named("Kick", kick, SourceAudio::Bite, 0.75f);
}
void MusicsManager::PlaySizeUp() {
    Named("SizeUp", sizeUp, SourceAudio::Bite, 0.75f);
}
void MusicsManager::PlayPearlCollected(bool isPlay) {
    Named("PearlCollected", coinCollect, SourceAudio::Sound, 0.5f, isPlay);
}
void MusicsManager::PlayLightningCharge(bool isPlay) {
    Named("LightningCharge", lightningCharge, SourceAudio::Sound, 0.8f, isPlay);
}
void MusicsManager::PlayLightningStrike(bool isPlay) {
    Named("LightningStrike", lightningStrike, SourceAudio::Sound, 0.8f, isPlay);
}
void MusicsManager::PlayDie(bool isPlay) {
    Named("Die", die, SourceAudio::Sound, 0.8f, isPlay);
}
void MusicsManager::PlayPowerUp(bool isPlay) {
    Named("PowerUp", powerUp, SourceAudio::Sound, 0.8f, isPlay);
}
void MusicsManager::PlaySwordSwing(bool isPlay) {
    Named("SwordSwing", swordSwing, SourceAudio::Sound, 0.8f, isPlay);
}
void MusicsManager::PlaySwordHit(bool isPlay) {
    Named("SwordHit", swordHit, SourceAudio::Sound, 0.8f, isPlay);
}
void MusicsManager::PlayLanding(bool isPlay) {
    Named("Landing", landing, SourceAudio::Sound, 0.8f, isPlay);
}
void MusicsManager::PlayCountDown(bool isPlay) {
    Named("CountDown", countDown, SourceAudio::Sound, 0.8f, isPlay);
}
void MusicsManager::PlayTicking(bool isPlay) {
    Named("Ticking", ticking, SourceAudio::Sound, 0.8f, isPlay);
}
void MusicsManager::PlayUpgrade(bool isPlay) {
    Named("Upgrade", upgrade, SourceAudio::Sound, 0.8f, isPlay);
}
void MusicsManager::PlayPurchased(bool isPlay) {
    Named("Purchased", purchased, SourceAudio::Sound, 0.5f, isPlay);
}

// The switch is read on each call, so a source that was playing when the sound went off is stopped
// by the next call for it.
void MusicsManager::Drive(AudioSource* source, bool isPlay, bool restart) {
    if (!source)
        return;
    if (!isPlay || soundOn != 1.0f) {
        source->Stop();
        return;
    }
    if (restart || !source->IsPlaying())
        source->Play();
}

// Restarts on each request, so quick repeats are each begun anew; the gem, pop and eat sounds
// below instead let the current playback finish.
void MusicsManager::PlayFireArm(bool isPlay) {
    if (isPlay)
        Note("FireArm");
    Drive(fireArm.Get(), isPlay, true);
}
void MusicsManager::PlayCoinIncrease(bool isPlay) {
    if (isPlay)
        Note("CoinIncrease");
    Drive(coinIncrease.Get(), isPlay, true);
}
void MusicsManager::PlayGemIncrease(bool isPlay) {
    if (isPlay)
        Note("GemIncrease");
    Drive(gemIncrease.Get(), isPlay, false);
}
void MusicsManager::PlayPop(bool isPlay) {
    if (isPlay)
        Note("Pop");
    Drive(pop.Get(), isPlay, false);
}
void MusicsManager::PlayEat(bool isPlay) {
    if (isPlay)
        Note("Eat");
    Drive(eat.Get(), isPlay, false);
}

void MusicsManager::SetEatSize(int step) {
    AudioSource* source = eat.Get();
    if (!source || eatBySize.empty())
        return;
    // The step is clamped to the clips there are: with 5 clips, 7 picks index 4 and -1 picks 0.
    // The empty check above is needed because the upper bound would otherwise be -1, below the
    // lower one.
    source->clip = eatBySize[static_cast<size_t>(std::clamp(step, 0, static_cast<int>(eatBySize.size()) - 1))];
}

void MusicsManager::Note(const char* sound) {
    // A long session asks for thousands of bites: the record keeps the latest only.
    if (played.size() >= PLAYED_KEPT)
        played.erase(played.begin());
    played.emplace_back(sound);
    // The totals are not trimmed with the list: after 300 bites and nothing else, `played` holds
    // 256 names while Count("Eat") gives 300.
    counts[sound]++;
}

void MusicsManager::PlayLoading(bool isPlay) {
    if (isPlay)
        Note("Loading");
}
void MusicsManager::PlayPurchased() {
    PlayPurchased(true);
}

// Looks up with find, so asking about a sound never requested gives 0 without adding an entry.
int MusicsManager::Count(const std::string& sound) const {
    auto it = counts.find(sound);
    return it == counts.end() ? 0 : it->second;
}

int MusicsManager::BusySounds() const {
    return static_cast<int>(
        std::count_if(Sounds.begin(), Sounds.end(), [](const Ref<AudioSource>& s) { return s && s->IsPlaying(); }));
}
