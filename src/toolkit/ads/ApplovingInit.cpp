/*
 * Wires the mediation service to the event bus and starts it. Initilize first connects the
 * notifications and then runs AfterConsentCallback, which passes on the privacy flags and the key,
 * starts the service and requests the first ads. The rest happens when the service reports that it
 * is initialised: the three format methods run, and the banner one ends by showing the banner.
 * Unit ids are read from the settings at each use, so no copy is held here.
 */
#include "toolkit/ads/ApplovingInit.h"

#include "engine/PlayerPrefs.h"
#include "toolkit/bus/AdEventsNameCreator.h"
#include "toolkit/core/SDKSettings.h"
#include "toolkit/core/ToluGamesLoger.h"
#include "toolkit/local/LocalServices.h"

namespace tl {
namespace {

// Publishers and listeners meet on the bus by name alone, so both sides have to build names
// through the same creator.
std::string Name(AdTypes type, AdActionsEnum action) {
  return AdEventsNameCreator::GetName(type, action);
}

std::string Key(const char* name) { return SDKSettings::Instance().GetKey(name); }

}  // namespace

void ApplovingInit::Initilize() {
  EventsObserver& bus = EventsObserver::Instance();
  LocalAdService& sdk = LocalServices::Instance().ads();
  using enum AdActionsEnum;
  // The connections are made before AfterConsentCallback starts the service, so that a
  // notification sent during start-up already reaches the bus.
  sdk.OnInterstitialDisplayed.Add(bus.AddEvent(Name(AdTypes::Interstitial, Shown)));
  sdk.OnInterstitialHidden.Add(bus.AddEvent(Name(AdTypes::Interstitial, Hiden)));
  sdk.OnInterstitialDisplayFailed.Add(bus.AddEvent2(Name(AdTypes::Interstitial, Failed)));
  sdk.OnInterstitialClicked.Add(bus.AddEvent(Name(AdTypes::Interstitial, Clicked)));
  sdk.OnRewardedDisplayed.Add(bus.AddEvent(Name(AdTypes::Rewarded, Shown)));
  sdk.OnRewardedHidden.Add(bus.AddEvent(Name(AdTypes::Rewarded, Hiden)));
  sdk.OnRewardedDisplayFailed.Add(bus.AddEvent2(Name(AdTypes::Rewarded, Failed)));
  // The reward event takes a detour: its bus callback is kept in a field, and OnAdRecievedReward,
  // subscribed below, passes the service's report on to it.
  OnRecievedRewardObserverCallBack = bus.AddEvent2(Name(AdTypes::Rewarded, RewardRecieved));
  sdk.OnRewardedReceivedReward.Add(LocalAdService::AdFailureSlot::Make(
      [this](const std::string& name, const Payload& reward, const Payload& adinfo) {
        OnAdRecievedReward(name, reward, adinfo);
      }));
  sdk.OnRewardedClicked.Add(bus.AddEvent(Name(AdTypes::Rewarded, Clicked)));
  AfterConsentCallback();
}

void ApplovingInit::AfterConsentCallback() {
  LocalAdService& sdk = LocalServices::Instance().ads();
  const AdsSettings& ads = SDKSettings::Instance().adsSettings();
  engine::PlayerPrefs::SetInt(_consentKey, 1);
  // Consent and privacy flags are set ahead of InitializeSdk, so the service has them when it
  // starts.
  sdk.SetHasUserConsent(true);
  sdk.SetIsAgeRestrictedUser(ads.AgeRestrictedUser);
  sdk.SetDoNotSell(ads.DoNotSell);
  // Subscribed before InitializeSdk, so a report that comes during that call is not missed. The
  // lambda captures this, so the object must still exist when the report arrives.
  sdk.OnSdkInitialized.Add(CallbackSlot<const Payload&>::Make([this](const Payload&) {
    ToluGamesLoger::PlatformLog("MAX SDK Initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
  }));
  sdk.SetSdkKey(Key("MAX_SdkKey"));
  sdk.InitializeSdk();
  sdk.LoadRewardedAd(Key("MAX_RewardedKey"));
  sdk.LoadInterstitial(Key("MAX_InterKey"));
  sdk.LoadBanner(Key("MAX_BannerKey"));
}

void ApplovingInit::OnAdRecievedReward(const std::string& name, const Payload& reward,
                                       const Payload& adinfo) {
  // The field is empty until Initilize has run, and this method is public, so an earlier call is
  // ignored.
  if (OnRecievedRewardObserverCallBack) {
    (*OnRecievedRewardObserverCallBack)(name, reward, adinfo);
  }
}

void ApplovingInit::InitializeInterstitialAds() {
  const std::string unit = Key("MAX_InterKey");
  // Ad unit ids come from the key resource, so the log says only whether one is set.
  ToluGamesLoger::DebugLog("Initialize Inter with ad unit = " + ToluGamesLoger::Hidden(unit));
  LocalServices::Instance().ads().LoadInterstitial(unit);
}

void ApplovingInit::InitializeRewardedAds() {
  const std::string unit = Key("MAX_RewardedKey");
  ToluGamesLoger::DebugLog("Initialize Rewarded Ad with ad unit = " + ToluGamesLoger::Hidden(unit));
  LocalServices::Instance().ads().LoadRewardedAd(unit);
}

void ApplovingInit::InitializeBannerAds() {
  const std::string unit = Key("MAX_BannerKey");
  ToluGamesLoger::DebugLog("Initialize Banner with ad unit = " + ToluGamesLoger::Hidden(unit));
  LocalAdService& sdk = LocalServices::Instance().ads();
  // Creation comes first because the colour and show calls address the banner by this unit id.
  sdk.CreateBanner(unit, LocalAdService::BannerPosition::BottomCenter);
  sdk.SetBannerBackgroundColor(unit, 0, 0, 0, 1);
  ShowBanner();
}

void ApplovingInit::ShowBanner() {
  LocalServices::Instance().ads().ShowBanner(Key("MAX_BannerKey"));
}

// Hides the banner under the same key it was created with, so ShowBanner can bring it back without
// creating it again.
void ApplovingInit::HideBanner() {
  LocalServices::Instance().ads().HideBanner(Key("MAX_BannerKey"));
}

}  // namespace tl
