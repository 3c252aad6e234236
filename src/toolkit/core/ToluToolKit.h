// The toolkit's facade: the game starts it once and reaches the ad, analytics, subscription and
// rate-us managers through it (ToluToolKit::Instance().adManager()->ShowRewardedAd(...)).
//
// Start-up (Initilize) creates every publisher of the bus before any listener: the offer, the
// service initialisers (the ad service first when ads are enabled), the remote configuration,
// the ad and analytics backends and the rate-us prompt; then the limiter and the four managers;
// then runs the start-up offer and releases the settings asset. A second call only logs.
//
// Around it, for the game's start-up and for tests:
//   Configure(environment)  before Initilize: content folder (settings asset, key resource and
//                           its AES settings), data folder (event log, remote configuration),
//                           the local ad service's behaviour;
//   Update(seconds)         once a frame with the unscaled frame time: steps the local services,
//                           which deliver their notifications then (ToolkitDriver does this);
//   Shutdown()              at process end, or between tests: tears everything down so that
//                           the next Instance() and Initilize start afresh.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "toolkit/ads/AdManager.h"
#include "toolkit/analytics/AnalytycsManager.h"
#include "toolkit/analytics/RemoteConfigsHandler.h"
#include "toolkit/api/IRateUs.h"
#include "toolkit/api/ISDKInit.h"
#include "toolkit/api/ISubscription.h"
#include "toolkit/local/ToolkitEnvironment.h"
#include "toolkit/offers/RateUsManager.h"
#include "toolkit/offers/SubscriptionsManager.h"

namespace tl {

class ToluToolKit {
 public:
  // The facade, created on first use.
  static ToluToolKit& Instance();
  // Stores the value only when no facade exists yet; otherwise logs and keeps the old one.
  static void SetInstance(std::unique_ptr<ToluToolKit> value);

  static void Configure(const ToolkitEnvironment& environment);
  static void Update(float unscaledDeltaSeconds);
  static void Shutdown();

  void Initilize(std::function<void()> onFirstSubscriptionClosed = {});

  // Empty until Initilize has run.
  AdManager* adManager() const { return _adManager.get(); }
  AnalytycsManager* analyticsManager() const { return _analytycsManager.get(); }
  SubscriptionsManager* subscriptionManager() const { return _subscriptionManager.get(); }
  RateUsManager* rateUsManager() const { return _rateUsManager.get(); }
  bool wasInitialized() const { return _wasInitialized; }

 private:
  // Backends first, so that the managers, which listen to them through the bus, go first.
  std::vector<std::shared_ptr<ISDKInit>> _inits;
  std::unique_ptr<RemoteConfigsHandler> _remoteConfigs;
  std::unique_ptr<AdManager> _adManager;
  std::unique_ptr<AnalytycsManager> _analytycsManager;
  std::unique_ptr<RateUsManager> _rateUsManager;
  std::unique_ptr<SubscriptionsManager> _subscriptionManager;
  bool _wasInitialized = false;
};

}  // namespace tl
