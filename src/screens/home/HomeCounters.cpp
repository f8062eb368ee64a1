/*
 * Passes coin and gem amounts to the two currency counters and fills them from the saved balances
 * in Start. SetCoin and SetGem log an error when a counter is missing, while the SetText pair
 * skips it silently.
 */
#include "screens/home/HomeCounters.h"

#include "engine/core/Debug.h"
#include "screens/currency/CurrencyCounter.h"
#include "services/save/DataGame.h"

void HomeCounters::Awake() {
    // The first instance keeps the slot; a later duplicate neither replaces it nor clears it in
    // OnDestroy.
    if (!instance)
        instance = this;
}

void HomeCounters::OnDestroy() {
    if (instance.Get() == this)
        instance.Reset();
}

void HomeCounters::Start() {
    SetCoin(DataGame::GetCurrentCoin());
    SetGem(DataGame::GetCurrentGem());
}

void HomeCounters::SetTextCoin(int value) {
    if (CurrencyCounter* c = coinCounter.Get())
        c->SetText(value);
}
void HomeCounters::SetTextGem(int value) {
    if (CurrencyCounter* c = gemCounter.Get())
        c->SetText(value);
}
void HomeCounters::SetCoin(int value) {
    if (CurrencyCounter* c = coinCounter.Get())
        c->Set(value);
    else
        Debug::LogError("Coin counter null!!!");
}
void HomeCounters::SetGem(int value) {
    if (CurrencyCounter* c = gemCounter.Get())
        c->Set(value);
    else
        Debug::LogError("Gem counter null!!!");
}
