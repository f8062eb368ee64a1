#include "services/remoteconfig/HttpRemoteConfigService.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// The remote-config answer comes from the network: any body either gives a set of keys and values or
// is refused with a reason.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string body(reinterpret_cast<const char*>(data), size);
    std::string reason;
    auto values = HttpRemoteConfigService::Parse(body, reason);
    if (!values && reason.empty())
        std::abort();
    return 0;
}
