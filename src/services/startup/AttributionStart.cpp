/*
 * Passes its settings on to the attribution service, then marks itself started.
 */
#include "services/startup/AttributionStart.h"

#include "services/analytics/AnalyticsServices.h"

void AttributionStart::Start() {
    AnalyticsPlatform::Attribution().Start(appID, devKey, getConversionData);
    started = true;
}
