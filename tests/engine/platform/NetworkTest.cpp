#include "engine/platform/NetworkReachability.h"

#include <gtest/gtest.h>

TEST(NetworkReachabilityTest, ForcedAnswerWinsUntilCleared) {
    Network::Force(NetworkReachability::NotReachable);
    EXPECT_FALSE(Network::IsReachable());
    Network::Force(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Network::IsReachable());
    Network::Force(std::nullopt);
    // The machine's own answer: whatever it is, it must be one of the two plain states.
    auto real = Network::GetReachability();
    EXPECT_TRUE(real == NetworkReachability::NotReachable || real == NetworkReachability::ReachableViaLocalAreaNetwork);
}
