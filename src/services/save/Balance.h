#pragma once

#include <string_view>

// Coin and gem balances live between 0 and the largest int. Callers work out a new balance here
// before they hand it to a currency counter, so that no sum can wrap and no price can overdraw.
namespace Balance {
// `balance` + `reward`. A sum past the largest int stops there, with an error line naming `what`.
// A negative reward is refused (the balance is returned unchanged), also with an error line.
int AfterReward(int balance, long long reward, std::string_view what = "coins");
// `balance` - `price` into `after`; false, leaving `after` alone, when the price is negative or
// above the balance.
bool AfterPrice(int balance, int price, int& after);
} // namespace Balance
