#pragma once

#include "services/ads/ShowResult.h"

#include <functional>
#include <string>

class GameObject;
template <class T> class Ref;

// The rewarded-video flow every screen uses: without a network the no-internet panel opens and
// nothing else happens; with one, the waiting panel shows until the video ends, then closes, a
// skipped or failed video is logged, and the screen hears how it ended. A screen hands in its own
// panels; an empty one is skipped. The panels run when the video ends, so they must look up what
// they open then (through a Ref or an instance), not hold a raw pointer.
class RewardedVideo {
public:
    using Open = std::function<void(bool isOpen)>;

    Open noInternet;
    Open waiting;

    // A panel that is a game object of the screen, looked up when it opens or closes.
    static Open Panel(const Ref<GameObject>& panel);

    // Whether there is a network; without one, NoNetwork.
    bool NetworkReady() const;
    // Opens the no-internet panel and logs why nothing happens.
    void NoNetwork() const;
    // The video itself, behind the waiting panel; `onEnded` hears every result.
    void Play(const std::string& placement, std::function<void(ShowResult)> onEnded) const;
    // NetworkReady, then Play; false when there was no network.
    bool Show(const std::string& placement, std::function<void(ShowResult)> onEnded) const;
};
