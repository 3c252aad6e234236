/*
 * Connects the game's ad requests to the local ad service and keeps both formats stocked. Reload
 * handlers are put on the event bus once, at construction, and react to each failed or hidden ad
 * of their format. The reward and close handlers are instead attached when a rewarded ad is shown
 * and detached when it closes. Between those two moments the game's callbacks wait in _rwRewarded
 * and _rwClosed.
 */
#include "toolkit/ads/ApplovingAds.h"

#include "toolkit/bus/AdEventsNameCreator.h"
#include "toolkit/core/SDKSettings.h"
#include "toolkit/core/ToluGamesLoger.h"
#include "toolkit/local/LocalServices.h"

namespace tl {
namespace {

LocalAdService& Sdk() { return LocalServices::Instance().ads(); }

// Built on first use and then shared, so registering and removing the close handler use the same
// event name.
const std::string& RewardedHiden() {
  static const std::string name =
      AdEventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Hiden);
  return name;
}

}  // namespace

ApplovingAds::ApplovingAds()
    : _interstitialKey(SDKSettings::Instance().GetKey("MAX_InterKey")),
      _rewardedKey(SDKSettings::Instance().GetKey("MAX_RewardedKey")) {
  // These two actions are made once and kept, because removal needs the same handle that was
  // added. Each show reuses them, and the callbacks they run are looked up in the members at event
  // time.
  _onAdReward = LocalAdService::AdFailureSlot::Make(
      [this](const std::string& name, const Payload& reward, const Payload& info) {
        OnAdReward(name, reward, info);
      });
  _onAdClose = EventsObserver::SingleSlot::Make(
      [this](const std::string& name, const Payload& info) { OnAdClose(name, info); });

  EventsObserver& bus = EventsObserver::Instance();
  // The constructor loads nothing itself; a load follows a failure or a close. Failure events
  // carry two payloads and so need a PairSlot, while hidden events carry one and use a SingleSlot.
  const auto reloadInterstitial = [this] { Sdk().LoadInterstitial(_interstitialKey); };
  const auto reloadRewarded = [this] { Sdk().LoadRewardedAd(_rewardedKey); };
  bus.RegisterAction(AdEventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Failed),
                     EventsObserver::PairSlot::Make(
                         [reloadInterstitial](const std::string&, const Payload&, const Payload&) {
                           reloadInterstitial();
                         }));
  bus.RegisterAction(
      AdEventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hiden),
      EventsObserver::SingleSlot::Make(
          [reloadInterstitial](const std::string&, const Payload&) { reloadInterstitial(); }));
  bus.RegisterAction(
      AdEventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Failed),
      EventsObserver::PairSlot::Make([reloadRewarded](const std::string&, const Payload&,
                                                      const Payload&) { reloadRewarded(); }));
  bus.RegisterAction(RewardedHiden(), EventsObserver::SingleSlot::Make(
                                          [reloadRewarded](const std::string&, const Payload&) {
                                            reloadRewarded();
                                          }));
}

bool ApplovingAds::IsRewardedVideoReady() const {
  // The initialization test comes first, so the service is not asked about an ad unit before it
  // has started.
  return Sdk().IsInitialized() && Sdk().IsRewardedAdReady(_rewardedKey);
}

bool ApplovingAds::IsInterstitialReady() const {
  return Sdk().IsInitialized() && Sdk().IsInterstitialReady(_interstitialKey);
}

bool ApplovingAds::IsBannerReady() const { return Sdk().IsInitialized(); }

bool ApplovingAds::IsAdAvaliable(AdTypes type) {
  switch (type) {
    case AdTypes::Rewarded:
      return IsRewardedVideoReady();
    case AdTypes::Interstitial:
      return IsInterstitialReady();
    case AdTypes::Banner:
      // Banners are answered as unavailable here, independently of IsBannerReady, which tells only
      // whether the service is initialized.
      return false;
  }
  return false;
}

void ApplovingAds::ShowInterstitial(const std::string& placementID) {
  const bool ready = IsInterstitialReady();
  ToluGamesLoger::DebugLog(std::string("ShownInter ") + (ready ? "True" : "False"));
  if (ready) {
    Sdk().ShowInterstitial(_interstitialKey, placementID);
  }
}

bool ApplovingAds::ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted,
                                std::function<void()> rwClosed) {
  // Refusing before anything is stored leaves the callbacks and handlers of an earlier ad
  // untouched; the caller learns from false that neither new callback will run.
  if (!IsRewardedVideoReady()) {
    return false;
  }
  Sdk().ShowRewardedAd(_rewardedKey, placementId);
  _rwRewarded = std::move(rwCompleted);
  _rwClosed = std::move(rwClosed);
  // The reward arrives through the service's own event and the close through the bus, so the two
  // handlers are attached in different places and OnAdClose has to detach both.
  Sdk().OnRewardedReceivedReward.Add(_onAdReward);
  EventsObserver::Instance().RegisterAction(RewardedHiden(), _onAdClose);
  return true;
}

void ApplovingAds::OnAdReward(const std::string&, const Payload&, const Payload&) {
  if (_rwRewarded) {
    // Cleared before the call, so a reward callback that shows another ad keeps the new one.
    const std::function<void()> rewarded = std::move(_rwRewarded);
    _rwRewarded = nullptr;
    rewarded();
  }
}

void ApplovingAds::OnAdClose(const std::string&, const Payload&) {
  // The handlers come off before the game's callback runs, so a callback that shows the next
  // rewarded ad keeps the handlers of that ad.
  EventsObserver::Instance().RemoveAction(RewardedHiden(), _onAdClose);
  // If no reward was earned, _rwRewarded is still filled at this point; with its handler off it
  // stays idle until the next show overwrites it.
  Sdk().OnRewardedReceivedReward.Remove(_onAdReward);
  if (_rwClosed) {
    const std::function<void()> closed = std::move(_rwClosed);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. That makes
    // the test above reliable and lets the callback store a new one through ShowRewarded without
    // losing it afterwards.
    _rwClosed = nullptr;
    closed();
  }
}

}  // namespace tl
