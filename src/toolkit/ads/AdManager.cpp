/*
 * Routes the game's advertisement requests to the interstitial and rewarded systems. An
 * interstitial request passes the subscription check, then the limiter, and ends silently at the
 * first that refuses it. A rewarded request either starts an ad or raises the refusal count. With
 * the automatic setting on, level wins and losses on the event bus enter through the same
 * ShowInterstitialAd, so they are counted and limited like direct requests.
 */
#include "toolkit/ads/AdManager.h"

#include "toolkit/bus/AdEventsNameCreator.h"
#include "toolkit/core/SDKSettings.h"
#include "toolkit/core/ToluGamesLoger.h"
#include "toolkit/offers/SubscriptionsManager.h"

namespace tl {

AdManager::AdManager(std::shared_ptr<IInterstial> interstitialSystem,
                     std::shared_ptr<IRewardedAd> rewardedSystem,
                     std::unique_ptr<AdsLimiter> adsLimiter)
    : _interstitialSystem(std::move(interstitialSystem)),
      _rewardedSystem(std::move(rewardedSystem)),
      _adsLimiter(std::move(adsLimiter)),
      _useAutoInter(SDKSettings::Instance().adsSettings().automaticInterOnComleteLevel) {
  // The setting is read once and kept in _useAutoInter, so the destructor removes handlers exactly
  // when they were registered here. Both handlers capture this, so they must come off the bus
  // before the object goes.
  if (_useAutoInter) {
    _onWin = EventsObserver::SingleSlot::Make(
        [this](const std::string&, const Payload&) { ShowInterstitialAd("OnWinScreen"); });
    _onFail = EventsObserver::SingleSlot::Make(
        [this](const std::string&, const Payload&) { ShowInterstitialAd("OnLoseScreen"); });
    EventsObserver::Instance().RegisterAction(AdEventsNameCreator::GetName(GameLoopEnum::Win),
                                              _onWin);
    EventsObserver::Instance().RegisterAction(AdEventsNameCreator::GetName(GameLoopEnum::Fail),
                                              _onFail);
  }
}

AdManager::~AdManager() {
  if (_useAutoInter) {
    EventsObserver::Instance().RemoveAction(AdEventsNameCreator::GetName(GameLoopEnum::Win),
                                            _onWin);
    EventsObserver::Instance().RemoveAction(AdEventsNameCreator::GetName(GameLoopEnum::Fail),
                                            _onFail);
  }
}

void AdManager::ShowInterstitialAd(const std::string& placementId) {
  // Every request counts, also one that is refused.
  ++_playedLvl;
  // The count already includes this request, so the first one asks with 1. A claimed request never
  // reaches the limiter, yet it still uses up its number.
  if (SubscriptionsManager::CanShowSubscription(_playedLvl)) {
    return;
  }
  if (!_adsLimiter->CanShowInter()) {
    return;
  }
  ToluGamesLoger::DebugLog("Show Interstitial with placement id = " + placementId);
  _interstitialSystem->ShowInterstitial(placementId);
}

void AdManager::ShowRewardedAd(const std::string& placementId, std::function<void()> rwCompleted,
                               std::function<void()> rwClosed) {
  if (_adsLimiter->CanShowRW()) {
    ToluGamesLoger::DebugLog("Show Rewarded with placement id = " + placementId);
    // The callbacks are handed over here; a false result means no ad was started, and falls
    // through to the refusal count just as a closed limiter does.
    if (_rewardedSystem->ShowRewarded(placementId, std::move(rwCompleted), std::move(rwClosed))) {
      return;
    }
  }
  // The press is answered all the same: the overlay says the advertisement is still loading.
  ++_rewardedRefusals;
}

}  // namespace tl
