/*
 * Checks that IsReachable follows the latest forced answer.
 */
#include "engine/platform/NetworkReachability.h"

#include <gtest/gtest.h>

TEST(NetworkReachabilityTest, ForcedAnswerWinsUntilCleared) {
    Network::Force(NetworkReachability::NotReachable);
    EXPECT_FALSE(Network::IsReachable());
    Network::Force(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Network::IsReachable());
    // The override is static state and would otherwise reach later tests.
    Network::Force(std::nullopt);
}
