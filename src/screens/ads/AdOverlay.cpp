/*
 * Mirrors the state of the two local ad networks in the overlay's widgets and passes close clicks
 * back to them. The overlay keeps no copy of what is showing: Refresh reads the networks afresh,
 * whether a signal, the first setup or the frame update calls it. Attaching at the start and
 * detaching at the end are paired through one flag.
 */
#include "screens/ads/AdOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/ads/LocalAppOpenNetwork.h"
#include "services/types/SceneIndex.h"

#include <cmath>
#include <fmt/format.h>

void AdOverlay::Awake() {
    LocalAdNetwork* ads = LocalAdNetwork::Instance();
    LocalAppOpenNetwork* appOpen = LocalAppOpenNetwork::Instance();
    ads->AttachView();
    appOpen->AttachView();
    attached = true;
    adsChanged = ads->events.presentationChanged.Connect([this] { Refresh(); });
    appOpenChanged = appOpen->presentationChanged.Connect([this] { Refresh(); });
    // The handler looks the network up at the time of the click, so it holds no pointer to it or
    // to this overlay.
    if (cardClose)
        cardClose->onClick.AddListener([] { LocalAdNetwork::Instance()->Close(); });
    if (appOpenClose)
        appOpenClose->onClick.AddListener([] { LocalAppOpenNetwork::Instance()->Close(); });
    // Picks up an ad that was already showing before the signals were connected.
    Refresh();
}

void AdOverlay::OnDestroy() {
    // If Awake never ran, no view was attached and there is none to detach.
    if (!attached)
        return;
    // A network may already be gone by now, so its existence is checked before the instance is
    // used.
    if (LocalAdNetwork::Exists())
        LocalAdNetwork::Instance()->DetachView();
    if (LocalAppOpenNetwork::Exists())
        LocalAppOpenNetwork::Instance()->DetachView();
}

std::string AdOverlay::CountdownText(bool rewarded, float secondsLeft) {
    // Rounding up keeps the count at 1 until the time is used up: 2.1 seconds left shows 3, and
    // 0.1 shows 1.
    int whole = static_cast<int>(std::ceil(secondsLeft));
    if (rewarded)
        return whole > 0 ? fmt::format("Reward in {}", whole) : "Reward earned";
    return whole > 0 ? fmt::format("Close in {}", whole) : "";
}

void AdOverlay::Refresh() {
    LocalAdNetwork* ads = LocalAdNetwork::Instance();
    LocalAdNetwork::Showing showing = ads->Current();
    bool onScreen = showing != LocalAdNetwork::Showing::None;
    if (card)
        card->SetActive(onScreen);
    if (onScreen) {
        bool rewarded = showing == LocalAdNetwork::Showing::Rewarded;
        if (cardTitle)
            cardTitle->text = rewarded ? "Rewarded video" : "Advertisement";
        if (cardPlacement)
            cardPlacement->text = ads->CurrentPlacement();
        if (cardCountdown)
            cardCountdown->text = CountdownText(rewarded, ads->SecondsLeft());
        // The button stays visible but takes no clicks until the network allows closing.
        if (cardClose)
            cardClose->interactable = ads->CanClose();
    }
    if (banner) {
        // The banner belongs to the home screen; a match keeps the bottom of the screen.
        bool home = SceneManager::GetActiveScene().buildIndex == static_cast<int>(SceneIndex::Gameplay);
        // The banner also gives way to a full-screen card from either network.
        banner->SetActive(ads->IsBannerVisible() && home && !onScreen && !LocalAppOpenNetwork::Instance()->Current());
    }
    if (appOpenCard)
        appOpenCard->SetActive(LocalAppOpenNetwork::Instance()->Current() != nullptr);
}

void AdOverlay::Update() {
    // The countdown and the active scene are read each frame, so the display does not depend on a
    // signal for them.
    Refresh();
}
