#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/types/Currency.h"

class PoolingObject;
class Text;

// How many icons fly in for an amount added: the HUD's coins, any gems, the home screen's coins.
enum class IconRule { HudCoins, Gems, HomeCoins };
// What each landing icon sounds like.
enum class LandingSound { None, Coin, Gem };

// One balance on one screen, and the only writer of that balance in the saved state. A new balance
// below the saved one is shown and saved at once. One equal or above is saved at once too, while
// the number counts up to it and a burst of icons leaps out of the pool into the counter. Put it on
// an object that stays active for the screen's life: its routines run on it.
class CurrencyCounter : public Component {
public:
    static constexpr float DEFAULT_TIME = 1.5f;
    static constexpr float AFTER_COUNT_SECONDS = 0.5f;

    Currency currency = Currency::Coin;
    IconRule rule = IconRule::HudCoins;
    LandingSound landingSound = LandingSound::None;
    bool hideAfterCount = false; // the HUD's counters go once the count is done
    bool logIconCount = false;   // the HUD's coin counter logs how many icons it starts

    // Layout references: the group holding icon and number, the number, the icons, where they land.
    Ref<GameObject> group;
    Ref<Text> text;
    Ref<PoolingObject> pool;
    Ref<Transform> target;

    // The icons started for an amount added under a rule (at most 20; 0 for nothing added).
    static int IconCount(IconRule rule, long long amount);

    // Shows the saved balance.
    void Start() override;

    // The number in decimal, without separators.
    void SetText(int value);
    // Sets the balance. A negative balance is refused with an error line and changes nothing;
    // callers work out the new total with Balance::AfterReward and Balance::AfterPrice.
    void Set(int value, bool isShowText = true, float time = DEFAULT_TIME);
    int Saved() const;

private:
    void Save(int value);
    Routine count(int value, bool isShowText, float time);
    void AnimAdd(long long amount, float time);
    Routine animAdd(long long amount, float time);
    void Fly(GameObject* icon, float time);
    void Land(GameObject* icon);
    RoutineHandle animAddIE;
};
