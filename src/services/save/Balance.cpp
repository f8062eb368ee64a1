/*
 * Computes new balances with range checks and stores nothing itself.
 */
#include "services/save/Balance.h"

#include "engine/core/Debug.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Balance {

int AfterReward(int balance, long long reward, std::string_view what) {
    if (reward < 0) {
        Debug::LogError(fmt::format("A reward of {} {} is refused: rewards are never negative", reward, what));
        return balance;
    }
    constexpr long long LARGEST = std::numeric_limits<int>::max();
    // Capping the reward first keeps this sum within long long; a negative balance counts as 0.
    // For example, 2147483000 + 1000 passes 2147483647 and stops there.
    long long sum = static_cast<long long>(std::max(balance, 0)) + std::min(reward, LARGEST);
    if (sum > LARGEST) {
        Debug::LogError(
            fmt::format("The {} balance stops at {}: {} + {} would pass it", what, LARGEST, balance, reward));
        return static_cast<int>(LARGEST);
    }
    return static_cast<int>(sum);
}

bool AfterPrice(int balance, int price, int& after) {
    // With negative prices refused, this also refuses any purchase on a negative balance.
    if (price < 0 || price > balance)
        return false;
    after = balance - price;
    return true;
}

} // namespace Balance
