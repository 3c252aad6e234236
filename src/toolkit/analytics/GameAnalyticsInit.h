// Starts the game analytics service with the game key and secret key of the key resource (for
// the Android slot of the service's platform list), asks for tracking authorisation first on
// iOS, and connects the service's ad-revenue integration to the ad service's impressions. With
// either key missing the service is not started; the level events still reach the bus.
#pragma once

#include "toolkit/api/ISDKInit.h"
#include "toolkit/api/ToolkitBackend.h"

namespace tl {

class GameAnalyticsInit : public ToolkitBackend, public ISDKInit {
 public:
  void Initilize() override;

  // The four answers to the tracking-authorisation request; each starts the service.
  void GameAnalyticsATTListenerAuthorized();
  void GameAnalyticsATTListenerDenied();
  void GameAnalyticsATTListenerNotDetermined();
  void GameAnalyticsATTListenerRestricted();
};

}  // namespace tl
