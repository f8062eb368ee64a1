#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/audio/SourceAudio.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AudioClip;
class AudioSource;
class Transform;
struct Prefab;

// The game's one audio component: the music tracks, a few dedicated sources, and a pool of `maxSound`
// identical sources on which short clips play one-shot. It applies the saved music switch by muting
// the music (which keeps playing, so switching back on resumes it) and the sound switch through
// `soundOn`. Game code calls one named operation per sound. The sources and clips are set on it by
// whoever builds it (content); a manager made by Get() has none and is silent.
class MusicsManager : public Component {
public:
    static inline Ref<MusicsManager> instance;

    int maxSound = 30;
    Ref<Transform> soundParent;
    std::vector<Ref<AudioSource>> Musics; // 0: background (home), 1: match
    std::vector<Ref<AudioSource>> Sounds; // the pool, built on creation
    Ref<AudioSource> coinIncrease, gemIncrease, eat, fireArm, pop;
    std::shared_ptr<AudioClip> win, lose, coinCollect, lightningCharge, lightningStrike, powerUp, die, hit, kick,
        swordSwing, swordHit, landing, countDown, sizeUp, purchased, ticking, upgrade;
    std::function<void()> TurnOnMusic, TurnOffMusic, TurnOnSound, TurnOffSound;
    const Prefab* soundTemplate = nullptr; // one AudioSource, copied for each pooled source
    Ref<AudioSource> carMove;
    float soundOn = 1.0f;
    // The bite at rising pitch, one clip per hole size step (the eat source plays the one for the
    // player's current size).
    std::vector<std::shared_ptr<AudioClip>> eatBySize;

    // The latest named operations asked for (at most PLAYED_KEPT), oldest first: what the game asked
    // to hear, even when silent. Count() counts every one since the manager was made.
    static constexpr size_t PLAYED_KEPT = 256;
    std::vector<std::string> played;

    void Awake() override;
    void OnDestroy() override;

    // The scene's manager, made bare on first use so that game code can always ask.
    static MusicsManager* Get();

    void InitMusic();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, SourceAudio source, float volumeScale);
    void PlayLoop(AudioSource* source, bool isPlay);
    void PlaySounds(bool isTurnOn);
    void PlayMusics(bool isTurnOn);
    void PlayMusic(int i, bool isTurnOn);
    void PlayBackgroundMusic(bool isTurnOn);

    void PlayWin();
    void PlayLose();
    void PlayHit();
    void PlayKick();
    void PlaySizeUp();
    void PlayPearlCollected(bool isPlay);
    void PlayLightningCharge(bool isPlay);
    void PlayLightningStrike(bool isPlay);
    void PlayDie(bool isPlay);
    void PlayPowerUp(bool isPlay);
    void PlaySwordSwing(bool isPlay);
    void PlaySwordHit(bool isPlay);
    void PlayLanding(bool isPlay);
    void PlayCountDown(bool isPlay);
    void PlayTicking(bool isPlay);
    void PlayUpgrade(bool isPlay);
    void PlayPurchased(bool isPlay);

    void PlayFireArm(bool isPlay);
    void PlayCoinIncrease(bool isPlay);
    void PlayGemIncrease(bool isPlay);
    // Scene 0's loading sound (named only: no clip is authored for it yet).
    void PlayLoading(bool isPlay);
    void PlayPop(bool isPlay);
    void PlayEat(bool isPlay);
    // Which bite the eat source plays next: the hole's size step (0 = smallest).
    void SetEatSize(int step);

    // The shop's purchase: the purchase clip on the pool at half volume.
    void PlayPurchased();
    int Count(const std::string& sound) const;
    // Pooled sources playing now.
    int BusySounds() const;

private:
    void Note(const char* sound);
    std::map<std::string, int, std::less<>> counts;
    void Named(const char* sound, const std::shared_ptr<AudioClip>& clip, SourceAudio routing, float scale,
               bool isPlay = true);
    // A dedicated source: stopped when not wanted or the sound is off; else played, from the start
    // when `restart`, or only if it is not already playing.
    void Drive(AudioSource* source, bool isPlay, bool restart);
};
