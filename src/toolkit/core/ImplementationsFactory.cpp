/*
 * Chooses a concrete class for each service interface and hands it back as a smart pointer. The
 * ad, design-event and analytics creators first try the object the caller offers and fall back to
 * a new backend when it does not fit; the subscription, rate-us and remote-configuration creators
 * take no offer. The class keeps no state of its own, but the ad choices depend on the settings
 * asset, which a call may load.
 */
#include "toolkit/core/ImplementationsFactory.h"

#include "toolkit/ads/ApplovingAds.h"
#include "toolkit/ads/ApplovingInit.h"
#include "toolkit/ads/DummyAdsImplementation.h"
#include "toolkit/analytics/AppsFlyerInit.h"
#include "toolkit/analytics/GameAnalyticsEvents.h"
#include "toolkit/analytics/GameAnalyticsInit.h"
#include "toolkit/analytics/GameAnalyticsRemoteConfig.h"
#include "toolkit/core/SDKSettings.h"
#include "toolkit/core/ToluGamesLoger.h"
#include "toolkit/offers/DummyRateUs.h"
#include "toolkit/offers/DummySubscription.h"

namespace tl {
namespace {

// Instance() loads the asset when none is held, so a call made after start-up has released it
// reads the file again.
bool AdsEnabled() { return SDKSettings::Instance().adsSettings().isEnabled; }

// Both ad classes must derive from each Interface used here, because the returned pointers convert
// to it implicitly.
template <typename Interface>
std::shared_ptr<Interface> AdImplementation(const std::shared_ptr<ToolkitBackend>& possible) {
  // The cast gives null for a null offer and for an object that lacks the interface, so both cases
  // fall through to the settings.
  if (auto offered = std::dynamic_pointer_cast<Interface>(possible)) {
    return offered;
  }
  if (AdsEnabled()) {
    return std::make_shared<ApplovingAds>();
  }
  return std::make_shared<DummyAdsImplementation>();
}

}  // namespace

std::vector<std::shared_ptr<ISDKInit>> ImplementationsFactory::CreateSDKinits() {
  std::vector<std::shared_ptr<ISDKInit>> inits;
  // The list order is the order in which start-up calls Initilize on the entries; with ads
  // disabled it holds two entries instead of three.
  if (AdsEnabled()) {
    inits.push_back(std::make_shared<ApplovingInit>());
  }
  inits.push_back(std::make_shared<AppsFlyerInit>());
  inits.push_back(std::make_shared<GameAnalyticsInit>());
  return inits;
}

// Without an offer, this and CreateRewardedImplementation each build a separate backend. Start-up
// therefore calls only this one and casts the result to IRewardedAd.
std::shared_ptr<IInterstial> ImplementationsFactory::CreateInterstitialImplementation(
    const std::shared_ptr<ToolkitBackend>& possibleImplementation) {
  return AdImplementation<IInterstial>(possibleImplementation);
}

std::shared_ptr<IRewardedAd> ImplementationsFactory::CreateRewardedImplementation(
    const std::shared_ptr<ToolkitBackend>& possibleImplementation) {
  return AdImplementation<IRewardedAd>(possibleImplementation);
}

std::shared_ptr<IDesignEvent> ImplementationsFactory::CreateDesignEventsImplementation(
    const std::shared_ptr<ToolkitBackend>& possibleImplementation) {
  if (auto offered = std::dynamic_pointer_cast<IDesignEvent>(possibleImplementation)) {
    // Logged only when the offered object is taken, so the start-up call, which offers null, does
    // not write it.
    ToluGamesLoger::PlatformLog("Done");
    return offered;
  }
  return std::make_shared<GameAnalyticsEvents>();
}

std::shared_ptr<IAnalytics> ImplementationsFactory::CreateAnalyticEventsImplementation(
    const std::shared_ptr<ToolkitBackend>& possibleImplementation) {
  if (auto offered = std::dynamic_pointer_cast<IAnalytics>(possibleImplementation)) {
    return offered;
  }
  // This class also serves IDesignEvent, which lets one object be used for both roles.
  return std::make_shared<GameAnalyticsEvents>();
}

std::shared_ptr<ISubscription> ImplementationsFactory::CreateSubscriptionImplementation() {
  return std::make_shared<DummySubscription>();
}

std::shared_ptr<IRateUs> ImplementationsFactory::CreateRateUsImplementation() {
  return std::make_shared<DummyRateUs>();
}

std::unique_ptr<RemoteConfigsHandler> ImplementationsFactory::GetRemoteConfigHandler() {
  return std::make_unique<GameAnalyticsRemoteConfig>();
}

}  // namespace tl
