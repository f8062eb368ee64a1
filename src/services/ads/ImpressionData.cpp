/*
 * Builds a one-line text of an impression, printing null for a missing revenue and leaving out
 * country, encryptedCPM and allData.
 */
#include "services/ads/ImpressionData.h"

#include <fmt/format.h>

std::string ImpressionData::ToString() const {
    return fmt::format("ImpressionData{{adNetwork='{}', adUnit='{}', instanceName='{}', placement='{}', revenue={}}}",
                       adNetwork, adUnit, instanceName, placement, revenue ? fmt::format("{}", *revenue) : "null");
}
