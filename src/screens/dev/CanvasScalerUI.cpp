/*
 * Sets the canvas match once on waking and turns each button into one call to the remote
 * configuration or the ad facade. FetchNow leaves the labels alone; they change when SetText next
 * runs.
 */
#include "screens/dev/CanvasScalerUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ads/AdManager.h"
#include "services/remoteconfig/MerrowRemoteConfig.h"

void CanvasScalerUI::SetScale() {
    if (!AutoScale)
        return;
    auto* rect = GetComponent<RectTransform>();
    auto* scaler = GetComponentInParent<CanvasScaler>();
    if (!rect || !scaler)
        return;
    Vector2 size = rect->GetSize();
    if (size.y <= 0.0f)
        return;
    // A 2400 x 1080 rect gives 2.22 and matches the height; 1920 x 1080 gives 1.78 and matches the
    // width.
    scaler->matchWidthOrHeight = size.x / size.y >= 2.0f ? 1.0f : 0.0f;
}

void CanvasScalerUI::SetText() {
    if (txt)
        txt->text = MerrowRemoteConfig::GetStringConfig("cappingtimeinter", "xxx");
    if (txt2)
        txt2->text = MerrowRemoteConfig::GetBoolConfig("isturnonads", false) ? "True" : "False";
}

void CanvasScalerUI::FetchNow() {
    MerrowRemoteConfig::FetchDataNow();
}

void CanvasScalerUI::showInter() {
    AdManager::Instance()->ShowInterstitial("Click Show Interstitial");
}

void CanvasScalerUI::showReward() {
    // The result comes through a callback, and the panel may be gone by then, so the component and
    // its label are checked before the write.
    Ref<CanvasScalerUI> self(this);
    AdManager::Instance()->ShowRewardedVideo("adsUniqueBtn", [self](ShowResult result) {
        if (!self || !self->txt3)
            return;
        self->txt3->text = result == ShowResult::Failed    ? "Failed"
                           : result == ShowResult::Skipped ? "Skipped"
                                                           : "Fished";
    });
}

void CanvasScalerUI::showBanner() {
    AdManager::Instance()->ToggleBanner(true);
}
void CanvasScalerUI::HideBanner() {
    AdManager::Instance()->ToggleBanner(false);
}
