/*
 * Switches the development panel by key and keeps its texts current, refreshing them every frame
 * while the panel is open.
 */
#include "screens/dev/DevelopmentPanel.h"

#include "engine/core/DeveloperMode.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "screens/dev/CanvasScalerUI.h"
#include "services/ads/LocalAdNetwork.h"

void DevelopmentPanel::Update() {
    // Developer mode guards only the key; a panel already open goes on refreshing without it.
    if (DeveloperMode::IsOn() && Input::GetKeyDown(TOGGLE_KEY))
        Toggle();
    if (panel && panel->IsActiveSelf())
        Refresh();
}

void DevelopmentPanel::Toggle() {
    if (!panel)
        return;
    panel->SetActive(!panel->IsActiveSelf());
    Refresh();
}

void DevelopmentPanel::ToggleFill() {
    LocalAdNetwork* net = LocalAdNetwork::Instance();
    // A mixed state counts as off: with two formats filling and one not, the first call turns all
    // three on and the next turns all three off. Refresh labels a mixed state by the same test.
    bool fill = !(net->rewardedFill && net->interstitialFill && net->bannerFill);
    net->rewardedFill = net->interstitialFill = net->bannerFill = fill;
    Refresh();
}

void DevelopmentPanel::Refresh() {
    if (auto* scaler = panel ? panel->GetComponent<CanvasScalerUI>() : nullptr)
        scaler->SetText();
    if (fillText) {
        LocalAdNetwork* net = LocalAdNetwork::Instance();
        fillText->text =
            net->rewardedFill && net->interstitialFill && net->bannerFill ? "Ads fill: on" : "Ads fill: off";
    }
}
