// The HUD's coin and gem counters: every reward of a match reaches the saved balances through them.
#include "screens/hud/HudCurrency.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/currency/CurrencyCounter.h"
#include "world/pools/PoolingObject.h"

namespace {
// Looks a counter up for the setters below. A missing one is logged under its name and returned as
// null, so the caller skips its update and the value is dropped.
CurrencyCounter* Counter(const Ref<CurrencyCounter>& counter, const char* name) {
    if (!counter)
        Debug::LogError(std::string(name) + " counter null!!!");
    return counter.Get();
}
} // namespace

void HudCurrency::SetTextCoin(int value) {
    if (CurrencyCounter* c = Counter(coinCounter, "Coin"))
        c->SetText(value);
}
void HudCurrency::SetTextGem(int value) {
    if (CurrencyCounter* c = Counter(gemCounter, "Gem"))
        c->SetText(value);
}
void HudCurrency::SetCoin(int value, bool isShowText, float time) {
    if (CurrencyCounter* c = Counter(coinCounter, "Coin"))
        c->Set(value, isShowText, time);
}
void HudCurrency::SetGem(int value, bool isShowText, float time) {
    if (CurrencyCounter* c = Counter(gemCounter, "Gem"))
        c->Set(value, isShowText, time);
}

void HudCurrency::Raise() {
    // Accepts null, so a counter without a group or a pool needs no check of its own.
    auto raise = [](Component* c) {
        if (c)
            c->GetTransform()->SetAsLastSibling();
    };
    // Among siblings the one raised last ends in front: the coin group, the coin pool, the gem
    // group, then the gem pool. Each pool therefore draws over its own counter.
    for (CurrencyCounter* counter : {coinCounter.Get(), gemCounter.Get()})
        if (counter) {
            raise(counter->group ? counter->group->GetTransform() : nullptr);
            raise(counter->pool.Get());
        }
}
