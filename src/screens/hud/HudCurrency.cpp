// The HUD's coin and gem counters: every reward of a match reaches the saved balances through them.
#include "engine/core/Debug.h"
#include "screens/currency/CurrencyCounter.h"
#include "screens/hud/CanvasManager.h"

namespace {
// Logs an unset counter by name and returns null, which makes each caller below skip its update.
CurrencyCounter* Counter(const Ref<CurrencyCounter>& counter, const char* name) {
    if (!counter)
        Debug::LogError(std::string(name) + " counter null!!!");
    return counter.Get();
}
} // namespace

void CanvasManager::SetTextCoin(int value) {
    if (CurrencyCounter* c = Counter(coinCounter, "Coin"))
        c->SetText(value);
}
void CanvasManager::SetTextGem(int value) {
    if (CurrencyCounter* c = Counter(gemCounter, "Gem"))
        c->SetText(value);
}
// Short form for the usual case: the text is shown and the counter's default time applies.
void CanvasManager::SetCoin(int value) {
    SetCoin(value, true, CurrencyCounter::DEFAULT_TIME);
}
void CanvasManager::SetCoin(int value, bool isShowText, float time) {
    if (CurrencyCounter* c = Counter(coinCounter, "Coin"))
        c->Set(value, isShowText, time);
}
void CanvasManager::SetGem(int value) {
    SetGem(value, true, CurrencyCounter::DEFAULT_TIME);
}
// The value is the new balance, not the amount to add: for a robot's payment the boss listener
// passes the current gems plus the gems paid.
void CanvasManager::SetGem(int value, bool isShowText, float time) {
    if (CurrencyCounter* c = Counter(gemCounter, "Gem"))
        c->Set(value, isShowText, time);
}
