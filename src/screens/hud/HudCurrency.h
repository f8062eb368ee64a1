#pragma once

#include "engine/core/Ref.h"

class CurrencyCounter;
class GameObject;
class PoolingCoin;
class PoolingGem;
class Text;
class Transform;

// The HUD's coin and gem counters: every reward of a match reaches the saved balances through them.
class HudCurrency {
public:
    // The two counters' behaviour, the only writers of the balances during a match.
    Ref<CurrencyCounter> coinCounter;
    Ref<CurrencyCounter> gemCounter;
    // Their parts: groups, numbers, fly-in icons and where they land.
    Ref<GameObject> coin;
    Ref<GameObject> gem;
    Ref<Text> textCoin;
    Ref<Text> textGem;
    Ref<Transform> targetCoin;
    Ref<Transform> targetGem;
    Ref<PoolingCoin> poolingCoin;
    Ref<PoolingGem> poolingGem;

    void SetTextCoin(int value);
    void SetTextGem(int value);
    void SetCoin(int value, bool isShowText, float time);
    void SetGem(int value, bool isShowText, float time);
    // Brings the counters and their icons to the front again, coins first.
    void Raise();
};
