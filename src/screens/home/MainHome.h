#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "screens/ads/RewardedVideo.h"
#include "services/types/GameMode.h"

class Button;
class HoleMainController;
class RectTransform;
class UpgradeManager;

// The home screen: the world model and the hole, the mode carousel that saves the mode, Play, the
// shop and no-ads buttons, the counters, the upgrade panel (Single only) and the panels of the
// rewarded-video flow.
class MainHome : public Component {
public:
    enum class SnapMode { Left = 0, Right = 1 };

    static inline Ref<MainHome> instance;

    Ref<Button> btnPlay;
    Ref<Button> btnLeft;
    Ref<Button> btnRight;
    Ref<Button> btnShop;
    Ref<Button> btnNoAds;
    Ref<UpgradeManager> upgradeManager;
    Ref<RectTransform> content; // the strip of mode cards, one per mode, side by side
    Ref<GameObject> maps;
    Ref<GameObject> gameButtons;
    Ref<Transform> worldTransform;
    Ref<HoleMainController> holeMain;
    Ref<GameObject> panelNoInternet;
    Ref<GameObject> panelLoadingAds;
    RoutineHandle switchModeIE;

    static constexpr float SLIDE_RATE = 20.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OpenGameButtons(bool isOpen);
    void OpenShop(bool isOpen);
    void OpenMaps(bool isOpen);
    void SetMode(GameMode mode);
    // Ignored while a slide is running.
    void SwitchMode(SnapMode mode);
    void CheckUpgrade();
    void SetWorld();
    void SetTextCoin(int value);
    void SetCoin(int value);
    void SetTextGem(int value);
    void SetGem(int value);
    void OpenNoInternet(bool isOpen);
    void OpenLoadingAds(bool isOpen);
    // The rewarded-video flow behind the home screen's two panels.
    RewardedVideo Video() const;
    void BuyNoAds();
    void UpdateArrows();

private:
    Routine switchMode(SnapMode mode);
};
