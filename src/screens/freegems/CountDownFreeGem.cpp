/*
 * Pays gems for a finished video and works out from saved values whether the next claim is open.
 * GetFreeGem starts the video, and OnVideo pays and records the claim. ShowGem, run every frame,
 * turns the saved claim time and the day's counter into the label and the button's state, so the
 * rest needs no running timer.
 */
#include "screens/freegems/CountDownFreeGem.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/ads/RewardedVideo.h"
#include "screens/freegems/CountdownText.h"
#include "screens/home/HomeCounters.h"
#include "services/save/Balance.h"
#include "services/save/DataGame.h"
#include "services/save/PackedTime.h"

#include <fmt/format.h>

void CountDownFreeGem::Awake() {
    instance = this;
}

void CountDownFreeGem::OnDestroy() {
    // A newer object may have taken over `instance` in its Awake; only the current holder clears
    // it.
    if (instance.Get() == this)
        instance.Reset();
}

void CountDownFreeGem::GetFreeGem() {
    Ref<CountDownFreeGem> self(this);
    RewardedVideo{RewardedVideo::Panel(panelNoInternet), RewardedVideo::Panel(panelLoadingAds)}.Show(
        "FreeGem", [self](ShowResult result) {
            if (self)
                self->OnVideo(result);
        });
}

void CountDownFreeGem::OnVideo(ShowResult result) {
    // The button rests while a claim runs, but a video can still end after the day ran out.
    if (result != ShowResult::Finished || !DataGame::IsFreeGem())
        return;
    SaveGem();
    if (HomeCounters* home = HomeCounters::instance.Get())
        home->SetGem(Balance::AfterReward(DataGame::GetCurrentGem(), GEM_PER_TIME, "gems"));
    else
        Debug::LogError("CountDownFreeGem: no home counters to pay the gems!!!");
    DataGame::SetFreeGem();
}

void CountDownFreeGem::SaveGem() {
    LocalDateTime now = LocalDateTime::Now();
    PlayerPrefs::SetString(GEM_TIME, PackedTime::ToText(now));
    // A positive value marks the rest as begun. ShowGem then works out the true time left from
    // GEM_TIME and overwrites it.
    PlayerPrefs::SetFloat(GEM_TIME_LEFT, timeValue);
    Debug::Log(fmt::format("SaveGem: {}", DateTimeText(now)));
}

void CountDownFreeGem::ShowGem() {
    bool claimLeft = DataGame::IsFreeGem();
    if (PlayerPrefs::GetFloat(GEM_TIME_LEFT, 0.0f) <= 0.0f) {
        SetLabel(claimLeft ? FREE_TEXT : RESET_TEXT);
        SetUsable(claimLeft);
        return;
    }
    // With the day's claims spent the saved rest is left untouched; once the counter is restored,
    // it is worked out from the claim time again.
    if (!claimLeft) {
        SetLabel(RESET_TEXT);
        SetUsable(false);
        return;
    }
    SetUsable(false);
    double left = 0.0;
    // A claim time that cannot be read ends the rest: the day's counter still limits the claims.
    if (auto claimed = PackedTime::FromText(PlayerPrefs::GetString(GEM_TIME)))
        left = RECOVER_TIME + claimed->SecondsSince(LocalDateTime::Now());
    PlayerPrefs::SetFloat(GEM_TIME_LEFT, static_cast<float>(left));
    SetLabel(CountdownText(left));
}

void CountDownFreeGem::SetUsable(bool usable) {
    // ShowGem calls this every frame, so the button is written to only when its state changes.
    if (Button* b = btnFreeGem.Get(); b && b->interactable != usable)
        b->interactable = usable;
}

void CountDownFreeGem::SetLabel(const std::string& text) {
    if (Text* t = timerText.Get())
        t->text = text;
}
