// Decides which backend implements each toolkit service: an object offered by the caller when it
// serves the interface, else the real ad backend when ads are enabled in the settings (read at
// the moment of the call) or the dummy one, and the game analytics backend for analytics.
// Creating a backend runs its constructor, which may declare events on the bus.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/analytics/RemoteConfigsHandler.h"
#include "toolkit/api/IAnalytics.h"
#include "toolkit/api/IDesignEvent.h"
#include "toolkit/api/IInterstial.h"
#include "toolkit/api/IRateUs.h"
#include "toolkit/api/IRewardedAd.h"
#include "toolkit/api/ISDKInit.h"
#include "toolkit/api/ISubscription.h"
#include "toolkit/api/ToolkitBackend.h"

namespace tl {

class ImplementationsFactory {
 public:
  // The ad service (only when ads are enabled), then attribution, then game analytics.
  static std::vector<std::shared_ptr<ISDKInit>> CreateSDKinits();
  static std::shared_ptr<IInterstial> CreateInterstitialImplementation(
      const std::shared_ptr<ToolkitBackend>& possibleImplementation);
  static std::shared_ptr<IRewardedAd> CreateRewardedImplementation(
      const std::shared_ptr<ToolkitBackend>& possibleImplementation);
  static std::shared_ptr<IDesignEvent> CreateDesignEventsImplementation(
      const std::shared_ptr<ToolkitBackend>& possibleImplementation);
  static std::shared_ptr<IAnalytics> CreateAnalyticEventsImplementation(
      const std::shared_ptr<ToolkitBackend>& possibleImplementation);
  static std::shared_ptr<ISubscription> CreateSubscriptionImplementation();
  static std::shared_ptr<IRateUs> CreateRateUsImplementation();
  static std::unique_ptr<RemoteConfigsHandler> GetRemoteConfigHandler();
};

}  // namespace tl
