// The rewarded-video flow of the dialogs' reward buttons ("AddTime", "Bigger").
#include "engine/core/Debug.h"
#include "engine/platform/NetworkReachability.h"
#include "match/flow/GameManager.h"
#include "screens/hud/CanvasManager.h"
#include "services/ads/AdManager.h"
#include "world/player/PlayerController.h"

// Leaves the half-time or time-out dialog open throughout. Without a network, or when the video
// fails or is skipped, nothing is granted and the player can still choose again; GrantReward alone
// closes the dialog.
void CanvasManager::RequestReward(const std::string& placement) {
    if (!Network::IsReachable()) {
        OpenNoInternet(true);
        Debug::Log("Error. Check internet connection!");
        return;
    }
    OpenLoadingAds(true);
    // The callback holds a Ref instead of this, so it can tell that the canvas is gone by the time
    // the video ends.
    Ref<CanvasManager> self(this);
    AdManager::Instance()->ShowRewardedVideo(placement, [self, placement](ShowResult result) {
        CanvasManager* canvas = self.Get();
        if (!canvas)
            return; // the HUD went with its scene while the video played
        canvas->OpenLoadingAds(false);
        if (result == ShowResult::Failed)
            Debug::Log("Ads failed");
        else if (result == ShowResult::Skipped)
            Debug::Log("Ads skipped");
        else
            canvas->GrantReward(placement);
    });
}

// An unknown placement grants nothing.
void CanvasManager::GrantReward(const std::string& placement) {
    GameManager* gm = GameManager::instance.Get();
    if (!gm)
        return;
    if (placement == "AddTime") {
        gm->ContinuePlaying(GameManager::BONUS_TIME);
        ShowJoystick(true);
        OpenTimeOut(false);
    } else if (placement == "Bigger") {
        if (PlayerController* player = GameManager::GetPlayer())
            player->FreeSizeUp(1.5f);
        // Half time is marked as taken before play continues, with 0 seconds added, in the same
        // order as HalfTimeCancel.
        gm->isHalfTime = true;
        gm->ContinuePlaying(0);
        OpenHalfTime(false);
    }
}
