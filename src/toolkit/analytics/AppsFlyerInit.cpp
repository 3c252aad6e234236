/*
 * Configures and starts the attribution service, provided a developer key is set.
 */
#include "toolkit/analytics/AppsFlyerInit.h"

#include "toolkit/core/SDKSettings.h"
#include "toolkit/core/ToluGamesLoger.h"
#include "toolkit/local/LocalServices.h"

namespace tl {

void AppsFlyerInit::Initilize() {
  const std::string devKey = SDKSettings::Instance().GetKey("AF_SdkKey");
  // An empty key is logged as an error and leaves the service untouched; the rest of the start-up
  // is not interrupted.
  if (devKey.empty()) {
    ToluGamesLoger::DebugError(
        "[SDK] Can't connect to AppsFlyer. Key is empty. Check the initial data");
    return;
  }
  LocalAttribution& attribution = LocalServices::Instance().attribution();
  attribution.InitSDK(devKey, "");
  attribution.StartSDK();
  attribution.SetIsDebug(true);
}

}  // namespace tl
