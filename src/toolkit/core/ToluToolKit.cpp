/*
 * Owns the single facade and wires the toolkit together. Configure prepares the paths, encryption
 * settings and local services that Initilize then relies on; Initilize builds the backends and
 * hands them to the managers; Shutdown undoes this in a fixed order. The facade lives in a
 * function-local static, while settings, services and bus are separate shared objects that must be
 * released one by one.
 */
#include "toolkit/core/ToluToolKit.h"

#include "toolkit/bus/EventsObserver.h"
#include "toolkit/core/Encryption.h"
#include "toolkit/core/ImplementationsFactory.h"
#include "toolkit/core/SDKSettings.h"
#include "toolkit/core/ToluGamesLoger.h"
#include "toolkit/core/ToolkitResources.h"
#include "toolkit/local/LocalServices.h"

namespace tl {
namespace {

std::unique_ptr<ToluToolKit>& Stored() {
  static std::unique_ptr<ToluToolKit> instance;
  return instance;
}

}  // namespace

ToluToolKit& ToluToolKit::Instance() {
  if (!Stored()) {
    SetInstance(std::make_unique<ToluToolKit>());
  }
  return *Stored();
}

void ToluToolKit::SetInstance(std::unique_ptr<ToluToolKit> value) {
  // The rejected value is destroyed on return. Replacing a facade takes a Shutdown first, which
  // empties the slot.
  if (Stored()) {
    ToluGamesLoger::DebugError("General SDK Instance already exists");
    return;
  }
  Stored() = std::move(value);
}

void ToluToolKit::Configure(const ToolkitEnvironment& environment) {
  // The content root comes first because SDKSettings::Load takes its folder from it. Settings
  // already held are not reloaded here.
  ToolkitResources::UseContentRoot(environment.contentRoot);
  SDKSettings::ForgetReports();
  Encryption::LoadSettings(environment.contentRoot / "toolkit" / "Encryption.json");
  LocalServices::Configure(environment);
}

void ToluToolKit::Update(float unscaledDeltaSeconds) {
  LocalServices::Instance().Update(unscaledDeltaSeconds);
}

void ToluToolKit::Shutdown() {
  // Managers take their listeners off the bus and backends their events before the services
  // and the bus they reach go.
  Stored().reset();
  LocalServices::Destroy();
  EventsObserver::DestroyInstance();
  // Released after the facade and services, so an asset loaded during their teardown is dropped as
  // well.
  SDKSettings::SetInstance(nullptr);
  // A static value outlives the facade, so it is put back by hand; 5 is also the default of
  // showSubscriptionEvery.
  SubscriptionsManager::SubscriptionEvery = 5;
}

void ToluToolKit::Initilize(std::function<void()> onFirstSubscriptionClosed) {
  if (Instance().wasInitialized()) {
    ToluGamesLoger::DebugError("ToluToolKit was already initialized");
    return;
  }
  // Set before any work, so a nested call from the offer's callback only logs.
  _wasInitialized = true;

  std::shared_ptr<ISubscription> subscription =
      ImplementationsFactory::CreateSubscriptionImplementation();
  _inits = ImplementationsFactory::CreateSDKinits();
  for (const std::shared_ptr<ISDKInit>& init : _inits) {
    init->Initilize();
  }
  _remoteConfigs = ImplementationsFactory::GetRemoteConfigHandler();
  std::shared_ptr<IInterstial> interstitial =
      ImplementationsFactory::CreateInterstitialImplementation(nullptr);
  // Both ad backends serve both interfaces, so the cast shares one object instead of creating a
  // second.
  std::shared_ptr<IRewardedAd> rewarded = std::dynamic_pointer_cast<IRewardedAd>(interstitial);
  std::shared_ptr<IAnalytics> analytics =
      ImplementationsFactory::CreateAnalyticEventsImplementation(nullptr);
  // The same sharing: GameAnalyticsEvents implements both analytics interfaces.
  std::shared_ptr<IDesignEvent> designEvents = std::dynamic_pointer_cast<IDesignEvent>(analytics);
  std::shared_ptr<IRateUs> rateUs = ImplementationsFactory::CreateRateUsImplementation();

  // Every event is declared by now; the listeners attach from here on.
  auto limiter = std::make_unique<AdsLimiter>(*_remoteConfigs);
  // _remoteConfigs is declared before _adManager and so is destroyed after it, which keeps the
  // handler given to the limiter alive long enough.
  _adManager = std::make_unique<AdManager>(interstitial, rewarded, std::move(limiter));
  _analytycsManager = std::make_unique<AnalytycsManager>(analytics, designEvents);
  _rateUsManager = std::make_unique<RateUsManager>(rateUs);
  _subscriptionManager = std::make_unique<SubscriptionsManager>(subscription);

  // Runs after all four managers exist, so the callback can reach them. The empty lambda gives
  // FirstSubscription something callable when no callback was passed.
  _subscriptionManager->FirstSubscription(onFirstSubscriptionClosed ? onFirstSubscriptionClosed
                                                                    : [] {});
  SDKSettings::SetInstance(nullptr);
}

}  // namespace tl
