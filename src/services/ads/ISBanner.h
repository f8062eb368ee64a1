/*
 * Declares the banner wrapper, which holds AdManager by reference, so the manager must outlive it,
 * and stores its event connections.
 */
#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

#include <vector>

class AdManager;

// The banner at the bottom of the screen.
class ISBanner {
public:
    explicit ISBanner(AdManager& adsClient);
    void LoadBanner();
    void LoadCustomBanner(int width, int height);
    void ShowBanner();
    void HideBanner();
    Routine ReloadBannerAds(float time);

private:
    AdManager& _adsClient;
    std::vector<Connection> connections;
};
