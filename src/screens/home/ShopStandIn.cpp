/*
 * Writes one log line per call, picked by the flag, and keeps no state.
 */
#include "screens/home/ShopStandIn.h"

#include "engine/core/Debug.h"

namespace ShopStandIn {
void OpenShop(bool isOpen) {
    Debug::Log(isOpen ? "Shop: not in this build yet" : "Shop closed");
}
} // namespace ShopStandIn
