#pragma once

// A stand-in for the shop until it arrives: the home screen's shop button opens nothing yet and
// says so in the log. The shop replaces this call.
namespace ShopStandIn {
void OpenShop(bool isOpen);
} // namespace ShopStandIn
