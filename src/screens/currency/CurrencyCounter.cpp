/*
 * Changes a saved balance and plays the change on screen. Set is the way in: a drop is shown and
 * written directly, while an equal or higher value starts the count routine, which saves first,
 * starts the icon burst and then steps the number. Each icon flies on a tween of its own from Fly
 * to Land, apart from both routines. Since saving comes before the animation, a burst cut short
 * costs icons but no currency.
 */
#include "screens/currency/CurrencyCounter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "services/audio/MusicsManager.h"
#include "services/save/DataGame.h"
#include "world/pools/PoolingObject.h"

#include <fmt/format.h>

namespace {

struct Step {
    long long from; // the smallest amount of the row
    int hudCoins, gems, homeCoins;
};
// Rows from the largest amount down; amounts of 1 to 4 start one icon each (home coins: one).
constexpr Step STEPS[] = {{2000, 20, 20, 20}, {1000, 15, 20, 20}, {500, 10, 20, 20}, {50, 5, 20, 20}, {25, 5, 20, 15},
                          {20, 5, 15, 15},    {15, 5, 15, 10},    {10, 5, 10, 10},   {5, 5, 5, 5}};

const char* Name(Currency currency) {
    return currency == Currency::Gem ? "gem" : "coin";
}

} // namespace

int CurrencyCounter::IconCount(IconRule rule, long long amount) {
    if (amount <= 0)
        return 0;
    // The first row the amount reaches wins, so the rows must stay in descending order: 1200
    // passes over 2000 and stops at 1000, giving 15 icons for HUD coins and 20 under the other two
    // rules.
    for (const Step& s : STEPS)
        if (amount >= s.from)
            return rule == IconRule::HudCoins ? s.hudCoins : rule == IconRule::Gems ? s.gems : s.homeCoins;
    // Only amounts of 1 to 4 get this far, so the narrowing cast loses nothing.
    return rule == IconRule::HomeCoins ? 1 : static_cast<int>(amount);
}

int CurrencyCounter::Saved() const {
    return currency == Currency::Gem ? DataGame::GetCurrentGem() : DataGame::GetCurrentCoin();
}

void CurrencyCounter::Save(int value) {
    if (currency == Currency::Gem)
        DataGame::SetCurrentGem(value);
    else
        DataGame::SetCurrentCoin(value);
}

void CurrencyCounter::Start() {
    SetText(Saved());
}

void CurrencyCounter::SetText(int value) {
    if (Text* t = text.Get())
        t->text = std::to_string(value);
}

void CurrencyCounter::Set(int value, bool isShowText, float time) {
    if (value < 0) {
        Debug::LogError(
            fmt::format("A {} balance of {} is refused: balances are never negative", Name(currency), value));
        return;
    }
    // The comparison uses the saved balance, not the number on screen, which may still be counting
    // up.
    if (value < Saved()) {
        SetText(value);
        Save(value);
        return;
    }
    // An equal value comes here too: no icons start, as IconCount gives 0 for nothing added, but
    // the group can still be shown and hidden again.
    StartCoroutine(count(value, isShowText, time));
}

Routine CurrencyCounter::count(int value, bool isShowText, float time) {
    if (GameObject* g = group.Get(); isShowText && g && !g->IsActiveInHierarchy())
        g->SetActive(true);
    int old = Saved();
    Save(value);
    // Widened before the subtraction, so that no pair of int balances can overflow it.
    long long added = static_cast<long long>(value) - old;
    AnimAdd(added, time);
    // One physics step's share per rendered frame, as the count has always run.
    float shown = static_cast<float>(old);
    // With a fixed step of 0.02 s, adding 150 over 1.5 s gives 2 a frame. A time of zero would
    // divide by zero, so the whole amount goes into one step, and the loop below runs once.
    float step = time > 0.0f ? static_cast<float>(added) * Time::fixedDeltaTime / time : static_cast<float>(added);
    float remaining = time;
    while (remaining >= 0.0f) {
        shown += step;
        SetText(static_cast<int>(shown));
        co_await NextFrame{};
        remaining -= Time::fixedDeltaTime;
    }
    // The steps are floats cut down to whole numbers and need not end on the total, so the exact
    // value is set last.
    SetText(value);
    co_await WaitForSeconds{AFTER_COUNT_SECONDS};
    if (GameObject* g = group.Get(); hideAfterCount && g)
        g->SetActive(false);
}

void CurrencyCounter::AnimAdd(long long amount, float time) {
    // A burst still starting icons gives way; its icons in the air finish their flight.
    StopCoroutine(animAddIE);
    animAddIE = StartCoroutine(animAdd(amount, time));
}

Routine CurrencyCounter::animAdd(long long amount, float time) {
    int icons = IconCount(rule, amount);
    if (logIconCount)
        Debug::LogDebug(std::to_string(icons));
    for (int started = 0; started < icons; started++) {
        PoolingObject* source = pool.Get();
        GameObject* icon = source ? source->GetPooledObject() : nullptr;
        if (!icon)
            co_return; // the pool is spent: fewer icons fly, the balance is already saved
        icon->GetTransform()->SetLocalPosition(Vector3{0.0f});
        icon->SetActive(true);
        Fly(icon, time);
        // Two physics steps lie between starts: at 0.02 s each, 20 icons take about 0.8 s to
        // leave.
        co_await WaitForSeconds{2.0f * Time::fixedDeltaTime};
    }
}

void CurrencyCounter::Fly(GameObject* icon, float time) {
    Transform* t = icon->GetTransform();
    Vector3 leap{Random::Range(-400.0f, 400.0f), Random::Range(-200.0f, 200.0f), 0.0f};
    float height = Random::Range(100.0f, 200.0f);
    // Without a target the icon comes back down where it started.
    Vector3 landing = target ? target->GetPosition() : t->GetPosition();
    Vector3 size = t->GetLocalScale();
    // The tween can outlast the counter or the icon, so it holds Refs, and Land runs only while
    // both exist.
    Ref<GameObject> flying(icon);
    Ref<CurrencyCounter> self(this);
    // The leap takes two thirds of the time and the move to the counter one third: 1 s and 0.5 s
    // of the default 1.5 s. The closing pulse adds 0.03 s, two loops of 0.015 s, and brings the
    // icon back to its own size.
    Tween::Sequence()
        .Append(Tween::LocalJump(t, leap, height, 2, 2.0f * time / 3.0f).SetEase(Ease::Linear))
        .Append(Tween::Move(t, landing, time / 3.0f))
        .Append(Tween::Scale(t, size * 1.2f, 0.015f).SetLoops(2, LoopType::Yoyo))
        .OnComplete([flying, self] {
            if (CurrencyCounter* counter = self.Get(); counter && flying)
                counter->Land(flying.Get());
        });
}

void CurrencyCounter::Land(GameObject* icon) {
    icon->SetActive(false); // back to its pool
    if (landingSound == LandingSound::Coin)
        MusicsManager::Get()->PlayCoinIncrease(true);
    else if (landingSound == LandingSound::Gem)
        MusicsManager::Get()->PlayGemIncrease(true);
}
