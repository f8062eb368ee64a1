/*
 * Copies the ad facade's banner state to the strip each frame, hiding it without a facade or with
 * ads turned off.
 */
#include "screens/home/BannerSlot.h"

#include "engine/core/GameObject.h"
#include "services/ads/AdManager.h"
#include "services/save/DataManager.h"

void BannerSlot::LateUpdate() {
    GameObject* go = banner.Get();
    if (!go)
        return;
    AdManager* ads = AdManager::instance.Get();
    bool shown = ads && ads->bannerVisible && !DataManager::IsNoAds();
    if (go->IsActiveSelf() != shown)
        go->SetActive(shown);
}
