/*
 * Runs a rewarded video between two optional panels and reports its end through one callback. Show
 * checks the network and then hands over to Play, which opens the waiting panel and leaves closing
 * it to the callback given to AdManager. Play makes no network check of its own.
 */
#include "screens/ads/RewardedVideo.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/NetworkReachability.h"
#include "services/ads/AdManager.h"

RewardedVideo::Open RewardedVideo::Panel(const Ref<GameObject>& panel) {
    return [panel](bool isOpen) {
        if (GameObject* go = panel.Get())
            go->SetActive(isOpen);
    };
}

bool RewardedVideo::NetworkReady() const {
    if (Network::IsReachable())
        return true;
    NoNetwork();
    return false;
}

void RewardedVideo::NoNetwork() const {
    if (noInternet)
        noInternet(true);
    Debug::Log("Error. Check internet connection!");
}

void RewardedVideo::Play(const std::string& placement, std::function<void(ShowResult)> onEnded) const {
    if (waiting)
        waiting(true);
    // The callback owns its copies of `waiting` and `onEnded`, because this object may be a
    // temporary that is gone before the video ends, as in CountDownFreeGem::GetFreeGem.
    AdManager::Instance()->ShowRewardedVideo(placement,
                                             [close = waiting, onEnded = std::move(onEnded)](ShowResult result) {
                                                 if (close)
                                                     close(false);
                                                 if (result == ShowResult::Skipped)
                                                     Debug::Log("Ads skipped");
                                                 else if (result == ShowResult::Failed)
                                                     Debug::Log("Ads failed");
                                                 if (onEnded)
                                                     onEnded(result);
                                             });
}

// On false `onEnded` is dropped without a call, so a caller that must react to a missing network
// has to use the return value.
bool RewardedVideo::Show(const std::string& placement, std::function<void(ShowResult)> onEnded) const {
    if (!NetworkReady())
        return false;
    Play(placement, std::move(onEnded));
    return true;
}
