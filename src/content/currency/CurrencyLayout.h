#pragma once

#include "engine/core/Math.h"
#include "screens/currency/CurrencyCounter.h"

class Transform;

// The coin and gem counters as every screen lays them out: a rounded group with the icon and the
// number, and beside it a pool of fly-in icons whose origin is where they leap from.
namespace CurrencyLayout {
inline constexpr int ICON_POOL_SIZE = 20;

struct Placement {
    Vector2 groupPosition; // top-right anchored
    Vector2 burstPosition; // where the icons leap from, centre anchored
    IconRule rule;
    LandingSound sound;
    bool hideAfterCount;
    bool logIconCount;
};

// Registers the icon templates ("UI/CoinIcon", "UI/GemIcon"); safe to call again.
void RegisterIconTemplates();
// Builds one counter on `canvas` (which must stay active: the counter's routines run on it).
CurrencyCounter* Build(Transform* canvas, Currency currency, const Placement& placement);
} // namespace CurrencyLayout
