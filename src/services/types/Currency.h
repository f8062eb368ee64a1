#pragma once

// The two balances of the game, and the price of something free.
enum class Currency { Coin = 0, Gem = 1, None = 2 };
