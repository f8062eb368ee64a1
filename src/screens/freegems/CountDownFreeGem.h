#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/ads/ShowResult.h"

#include <string_view>

class Button;
class GameObject;
class Text;

// The home screen's free-gem button: a rewarded video pays 5 gems, then the button rests for 15
// minutes, and only three claims are allowed a day (the day's counter is restored by DailyTime). The
// rest is anchored to the claim's wall-clock time, so it runs on while the game is closed.
class CountDownFreeGem : public Component {
public:
    static inline Ref<CountDownFreeGem> instance;
    static constexpr int MAX_GEM = 1;
    static constexpr int RECOVER_TIME = 900;
    static constexpr int GEM_PER_TIME = 5;
    static constexpr std::string_view GEM_TIME = "GemTime";
    static constexpr std::string_view GEM_TIME_LEFT = "GemTimeLeft";
    static constexpr const char* FREE_TEXT = "Free gems";
    static constexpr const char* RESET_TEXT = "Reset tomorrow";

    float timeValue = RECOVER_TIME;
    int curHeart = 0;
    Ref<Text> timerText;
    Ref<Button> btnFreeGem;
    // The home screen's panels for a missing network and for a video on its way.
    Ref<GameObject> panelNoInternet;
    Ref<GameObject> panelLoadingAds;

    void Awake() override;
    void OnDestroy() override;
    void Update() override { ShowGem(); }

    // The button's click: a rewarded video, then 5 gems if a claim is left.
    void GetFreeGem();
    // The answer of the video.
    void OnVideo(ShowResult result);
    void SaveGem();
    // Updates the label and the button from the saved claim and the clock.
    void ShowGem();
    static int GetMaxHeart() { return MAX_GEM; }
    static int GetRecoverTime() { return RECOVER_TIME; }

private:
    void SetUsable(bool usable);
    void SetLabel(const std::string& text);
};
