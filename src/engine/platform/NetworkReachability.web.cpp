#include "engine/platform/NetworkReachability.h"

#include <emscripten.h>

// The page asks the browser, which knows whether the phone is online (and not how).
NetworkReachability Network::GetReachability() {
    if (forced)
        return *forced;
    bool online = EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
    return online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
