#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CurrencyCounter;

// The home screen's coin and gem counters: the way prices and home rewards reach the saved
// balances. On its first frame it shows the saved balances.
class HomeCounters : public Component {
public:
    static inline Ref<HomeCounters> instance;

    Ref<CurrencyCounter> coinCounter;
    Ref<CurrencyCounter> gemCounter;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetTextCoin(int value);
    void SetTextGem(int value);
    void SetCoin(int value);
    void SetGem(int value);
};
