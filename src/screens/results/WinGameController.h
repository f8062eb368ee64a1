#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

#include <string>
#include <vector>

class Button;
class GameObject;
class Text;
class Transform;
struct MatchResult;

// What a result dialog paid, for the report of a headless match.
struct Payout {
    bool paid = false;
    bool bonus = false;      // through the rewarded video
    float multiplier = 1.0f; // the factor under the needle when the video finished
    int amount = 0;          // coins added
};

// The part the two result dialogs share: a needle swinging over a row of multipliers, the plain
// reward ("no thanks"), the rewarded video for the reward times the multiplier under the needle,
// and the return to the home scene. Each mode's controller works out its own reward.
class WinGameController : public Component {
public:
    static constexpr float RETURN_DELAY = 3.0f;
    static constexpr float NEEDLE_LEG_SECONDS = 0.5f;

    Ref<Transform> target; // the needle
    Ref<Button> btnNoThanks;
    Ref<Button> btnBonusReward;
    int reward = 0;
    int bonus = 0;
    Ref<Text> textCoin;
    Ref<Text> textBonusCoin;
    float factor = 0.0f;
    // Needle thresholds in degrees, one more than the multipliers, in falling order.
    std::vector<float> angles;
    std::vector<float> factors{2.0f, 3.0f, 4.0f, 5.0f};
    std::vector<int> rankRewards{1000, 800, 600, 400, 200};
    int baseReward = 1000;
    TweenHandle bonusTween;
    Payout payout;

    void Awake() override;
    void Start() override;
    // After the needle's tween has moved it: the figure on the button is the one under the needle
    // as this frame draws it.
    void LateUpdate() override;

    virtual GameObject* Dialog() const = 0;
    virtual void SetReward() = 0;

    void StartBonus();
    void StopBonus();
    // A finger on the bonus button stops the needle where it is drawn; that multiplier is the one
    // paid. A press that does not end in a click (or a video that does not finish) lets it swing on.
    void HoldNeedle();
    bool IsNeedleHeld() const { return needleHeld; }
    // -1 adds `BonusStep()` coins, any other value replaces the bonus.
    void SetBonus(int value);
    // The "no thanks" button.
    void GetReward();
    // The rewarded-video button.
    void GetBonusReward();
    void ReturnToHome(float timeDelay);

    // Picks the multiplier for a needle at `zDegrees` (0 to 360); an angle past no threshold keeps
    // the last one.
    void UpdateFactor(float zDegrees);
    // `multiplier` × `amount` in single precision, to the nearest whole coin, halves to even.
    static long long Multiplied(float multiplier, int amount);

protected:
    virtual const char* Placement() const = 0;
    virtual int BonusStep() const { return 50; }
    // The match's end as the match took it; an empty one (with an error line) without a match.
    static const MatchResult& Result();
    static std::string CoinText(int coins);

private:
    void Pay(long long amount, bool isBonus, float multiplier);
    void OnVideo(int result);
    Routine returnToHome(float timeDelay);
    void Swing(float fromDegrees);
    void ShowFactor(float value);
    RoutineHandle returnToHomeIE;
    bool waitingForVideo = false;
    bool needleHeld = false;
};
