#pragma once

#include <optional>

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Whether the machine has a network: any interface other than loopback that is up and has an
// address. Tests and the development panel can force an answer.
class Network {
public:
    static NetworkReachability GetReachability();
    static bool IsReachable() { return GetReachability() != NetworkReachability::NotReachable; }
    static void Force(std::optional<NetworkReachability> value) { forced = value; }

private:
    static inline std::optional<NetworkReachability> forced;
};
