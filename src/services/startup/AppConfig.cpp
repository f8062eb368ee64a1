/*
 * Puts the shared static settings back; these values must match the header's initializers.
 */
#include "services/startup/AppConfig.h"

void AppConfig::Reset() {
    AdmobOpenAppIds = {"local-app-open/1", "local-app-open/2", "local-app-open/3"};
    AppFlyerDevKey.clear();
    AppFlyerAppId = "ENTER_APPFLYERAPPID";
    AppKey.clear();
}
