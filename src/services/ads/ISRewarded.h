#pragma once

#include "engine/core/Signal.h"
#include "services/ads/IAdsClient.h"

#include <string>
#include <vector>

class AdManager;

// Rewarded videos. The callback of the last request is kept until the next request replaces it.
class ISRewarded {
public:
    explicit ISRewarded(AdManager& adsClient);
    bool IsLoaded() const;
    void ShowRewardedAd(const std::string& placementName, IAdsClient::RewardCallback onRewarded);
    void ShowRewardedAd(const std::string& placement);
    void GiveRewardResult(ShowResult result);

private:
    [[maybe_unused]] AdManager& _adsClient; // kept for the facade's later calls
    IAdsClient::RewardCallback _onRewarded;
    bool answered = true; // the current show has had its result
    std::vector<Connection> connections;
};
