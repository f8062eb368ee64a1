#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

class GameObject;
class Text;
class Button;

// Draws the local ad network's ads over everything: a rewarded video or an interstitial as a
// full-screen card with its countdown and a close button, an app-open ad as a card of its own, and
// the banner as a strip at the bottom of the home screen. Content builds its widgets.
class AdOverlay : public Component {
public:
    Ref<GameObject> card;
    Ref<Text> cardTitle;
    Ref<Text> cardPlacement;
    Ref<Text> cardCountdown;
    Ref<Button> cardClose;
    Ref<GameObject> banner;
    Ref<GameObject> appOpenCard;
    Ref<Button> appOpenClose;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // Shows what the networks have on screen now.
    void Refresh();

    // "Reward in 3", then "Reward earned"; an interstitial's "Close in 2", then "".
    static std::string CountdownText(bool rewarded, float secondsLeft);

private:
    Connection adsChanged, appOpenChanged;
    bool attached = false;
};
