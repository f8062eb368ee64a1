#include "services/ads/AdManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <fmt/format.h>

AdManager* AdManager::Instance() {
    if (!instance) {
        GameObject* go = GameObject::Create("AdManager");
        go->AddComponent<AdManager>();
        DontDestroyOnLoad(go);
    }
    return instance.Get();
}

void AdManager::Awake() {
    if (!instance)
        instance = this;
}

void AdManager::OnDestroy() {
    if (instance.Get() == this)
        instance.Reset();
}

void AdManager::OnApplicationPause(bool isPause) {
    Debug::Log(fmt::format("OnApplicationPause = {}", isPause ? "True" : "False"));
}

void AdManager::ShowRewardedVideo(const std::string& placementName, RewardCallback onRewarded) {
    rewardedRequests.push_back(placementName);
    if (!IsRewardedVideoReady()) {
        Debug::Log("<color=green>ShowRewardedAdFailed</color>");
        if (onRewarded)
            onRewarded(ShowResult::Failed);
        return;
    }
    Debug::Log("<color=green>Show Video Reward</color>");
    StartCoroutine(playRewarded(std::move(onRewarded)));
}

void AdManager::ShowInterstitial(const std::string& placementName) {
    interstitialRequests.push_back(placementName);
}

Routine AdManager::playRewarded(RewardCallback onRewarded) {
    playing = true;
    // Real time: a video plays on while the game is frozen.
    co_await WaitForSecondsRealtime{rewardedSeconds};
    playing = false;
    if (onRewarded)
        onRewarded(rewardedResult);
}
