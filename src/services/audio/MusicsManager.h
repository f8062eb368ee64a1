#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

// The match's named sounds. Until the audio service arrives this one is silent: it keeps the names
// of the sounds asked for, in order, so the match can be heard in its log of requests.
class MusicsManager : public Component {
public:
    static inline Ref<MusicsManager> instance;

    std::vector<std::string> played;

    void Awake() override;
    void OnDestroy() override;

    // The scene's manager, made on first use so match code can always ask.
    static MusicsManager* Get();

    void PlayBackgroundMusic(bool isPlay);
    void PlayCountDown(bool isPlay);
    void PlayTicking(bool isPlay);
    void PlayEat(bool isPlay);
    void PlaySizeUp();
    void PlayWin();
    void PlayLose();
    // The fortress and the robot fight.
    void PlayPop(bool isPlay) { RequestIf(isPlay, "Pop"); }
    void PlayFireArm(bool isPlay) { RequestIf(isPlay, "FireArm"); }
    void PlayLanding(bool isPlay) { RequestIf(isPlay, "Landing"); }
    void PlaySwordSwing(bool isPlay) { RequestIf(isPlay, "SwordSwing"); }
    void PlaySwordHit(bool isPlay) { RequestIf(isPlay, "SwordHit"); }
    void PlayKick() { Request("Kick"); }
    void PlayLightningCharge(bool isPlay) { RequestIf(isPlay, "LightningCharge"); }
    void PlayLightningStrike(bool isPlay) { RequestIf(isPlay, "LightningStrike"); }
    void PlayPowerUp(bool isPlay) { RequestIf(isPlay, "PowerUp"); }
    void PlayHit() { Request("Hit"); }
    void PlayDie(bool isPlay) { RequestIf(isPlay, "Die"); }
    void PlayCoinIncrease(bool isPlay);
    void PlayGemIncrease(bool isPlay);
    // Scene 0's looping loading sound.
    void PlayLoading(bool isPlay);
    // The one-shot of a bought upgrade level.
    void PlayUpgrade();
    // The shop's purchase, at half volume.
    void PlayPurchased();
    int Count(const std::string& sound) const;

private:
    void Request(std::string sound) { played.push_back(std::move(sound)); }
    void RequestIf(bool isPlay, std::string sound) {
        if (isPlay)
            Request(std::move(sound));
    }
};
